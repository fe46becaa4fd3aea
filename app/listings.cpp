/*
 * Turns level and project data into the texts and rows that the main window shows. The functions
 * keep no state and build their results anew from their arguments. The rows from ListObjects point
 * at names held by the workspace, so they serve for editing a name as well as for showing it.
 */
#include "app/listings.h"

#include <algorithm>

#include "platform/text.h"

namespace velkan {

const char* GameName(Game game) {
    switch (game) {
        case Game::kNone:
            return "No level loaded";
        case Game::kTR1:
            return "Tomb Raider I level";
        case Game::kTR1Gold:
            return "Tomb Raider I Gold level";
        case Game::kTR2:
            return "Tomb Raider II level";
        case Game::kTR3:
            return "Tomb Raider III level";
        case Game::kTR4:
            return "Tomb Raider IV level";
        case Game::kTR5:
            return "Tomb Raider V level";
        default:
            return nullptr;
    }
}

// The position of a code in the array is its entry, so the order must match the items of the
// LaraType list. Code 3 gives entry 2 and code 6 gives entry 4, while 2 and 5 give nothing.
std::optional<int> LaraTypeEntry(int code) {
    constexpr std::array kCodeOfEntry = {0, 1, 3, 4, 6};
    const auto* found = std::ranges::find(kCodeOfEntry, code);
    if (found == kCodeOfEntry.end()) return std::nullopt;
    return static_cast<int>(found - kCodeOfEntry.begin());
}

std::vector<ListedObject> ListObjects(Workspace& work, ObjectMode mode) {
    std::vector<ListedObject> objects;
    if (mode == ObjectMode::kMoveables) {
        for (const Moveable& moveable : work.Level.Moveables) {
            objects.push_back(
                {moveable.ID, work.Names.MoveableName(work.Level.Version, moveable.ID)});
        }
    } else {
        for (const StaticMesh& mesh : work.Level.StaticMeshes) {
            objects.push_back({mesh.ID, work.Names.StaticName(mesh.ID)});
        }
    }
    return objects;
}

std::vector<std::string> ListRooms(const PRJData& project) {
    std::vector<std::string> lines;
    for (int64_t i = 0; i < project.NumRoomSlots(); ++i) {
        // An undefined slot still gets a line, so that line i stands for slot i.
        const bool defined = project.RoomSlots[i].Flag == PRJRoomSlot::kDefined;
        lines.push_back(defined ? "Room" + SignedNumber(i) : "Empty room");
    }
    return lines;
}

}  // namespace velkan
