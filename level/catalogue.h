#pragma once

#include <string>

#include "catalogue/object_list.h"
#include "level/game.h"

namespace velkan {

// The names that Velkan gives objects in its lists, its messages and the WAS file.
class Catalogue {
public:
    static constexpr size_t kStaticRows = 90;

    // Throws FatalError when the list is missing or damaged.
    void LoadKalvors(const std::string& fileName);

    // Stores nothing: a rename in Velkan lasts for one run, and the list is Kalvor's to write.
    void SaveKalvors() const {}

    // Null for a game or an ID outside the tables.
    std::string* MoveableName(Game game, int32_t id);
    std::string* StaticName(int32_t id);
    const std::string* MoveableName(Game game, int32_t id) const;
    const std::string* StaticName(int32_t id) const;

private:
    ObjectList list_{kStaticRows};
};

inline std::string NameOrEmpty(const std::string* name) { return name != nullptr ? *name : ""; }

}  // namespace velkan
