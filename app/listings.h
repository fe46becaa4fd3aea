// What the main window's lists and labels say of the loaded files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/workspace.h"

namespace velkan {

// Null for a code that is not shown.
const char* GameName(Game game);

// The entry of the Lara-type list; nothing for a code without one.
std::optional<int> LaraTypeEntry(int code);

enum class ObjectMode { kMoveables, kStaticMeshes };

struct ListedObject {
    int32_t id;
    std::string* name;  // In the catalogue; null for an ID outside it.

    bool operator==(const ListedObject&) const = default;
};

// The level's objects of one kind, in order.
std::vector<ListedObject> ListObjects(Workspace& work, ObjectMode mode);

std::vector<std::string> ListRooms(const PRJData& project);

}  // namespace velkan
