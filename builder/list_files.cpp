/*
 * Reads the object list from the program folder and writes it back together with a plain text list
 * of the TR3 objects. Both functions turn exceptions into messages: LoadList then returns nullopt,
 * while SaveList returns nothing to its caller.
 */
#include "builder/list_files.h"

#include "platform/files.h"
#include "platform/staged_files.h"
#include "platform/text.h"

namespace velkan {
namespace {

// Two lines for each row: its number, then its name.
Bytes MakeTR3Items(const ObjectList& list) {
    Bytes text;
    // Runs over 401 rows, 0 to 400, and so makes 802 lines.
    for (int row = 0; row < int{kTR3Rows}; ++row) {
        AppendLine(text, SignedNumber(row));
        AppendLine(text, list.MoveableNames[kTR3Game][row]);
    }
    return text;
}

}  // namespace

std::optional<ObjectList> LoadList(const std::string& programFolder, Dialogs& dialogs) {
    const std::string path = JoinPath(programFolder, kObjectListFile);
    const std::string heading = "Error reading TR4Objects.dat\n";
    try {
        const Bytes file = IsMissing(path) ? Bytes() : ReadFile(path);
        if (file.empty()) return ObjectList(kWrittenStaticNames);
        return ReadObjectList(file, kWrittenStaticNames);
    } catch (const FileError& error) {
        dialogs.Show({heading + error.what()});
    } catch (const std::exception& error) {
        dialogs.Show({heading + path + ": " + error.what()});
    }
    return std::nullopt;
}

void SaveList(const ObjectList& list, const std::string& programFolder, Dialogs& dialogs) {
    try {
        StagedFiles files;
        files.Add(JoinPath(programFolder, "TR3Items.dat"), MakeTR3Items(list));
        files.Add(JoinPath(programFolder, kObjectListFile), WriteObjectList(list));
        // Both contents have been made by now, so an exception while making them comes before
        // anything is replaced.
        files.Commit(Durability::kFlushed);
    } catch (const std::exception& error) {
        dialogs.Show({std::string("Error writing DATA!\n") + error.what()});
    }
}

}  // namespace velkan
