// The files in Kalvor's program folder.
#pragma once

#include <optional>
#include <string>

#include "catalogue/object_list.h"
#include "platform/dialogs.h"

namespace velkan {

// TR3 has one row more in the window and in "TR3Items.dat" than in the list itself.
inline constexpr int kTR3Game = 3;
inline constexpr size_t kTR3Rows = kWrittenObjects[kTR3Game] + 1;

// A missing or empty list gives empty tables. A damaged one is reported and gives nothing, since
// writing the part that could be read would destroy the rest.
std::optional<ObjectList> LoadList(const std::string& programFolder, Dialogs& dialogs);

// Replaces "TR3Items.dat" and "TR4Objects.dat" together, or reports why not.
void SaveList(const ObjectList& list, const std::string& programFolder, Dialogs& dialogs);

}  // namespace velkan
