/*
 * Loads a project file from front to back into a PRJData. After the signature come the room slots,
 * each either empty or followed by a whole room, then fixed tables, a word and a list of entries.
 * Nothing is found by offset, so even fields of unknown meaning must be read in order and at their
 * exact size. Unknown types become warnings. A read error is shown as one message, and the project
 * keeps what was already stored.
 */
#include "level/project.h"

#include <algorithm>

#include "platform/byte_reader.h"
#include "platform/files.h"
#include "platform/text.h"

namespace velkan {
namespace {

constexpr size_t kSignatureBytes = 8;
constexpr int16_t kEmptySlot = 1;
constexpr int16_t kPlainObject = 0x08;
constexpr int16_t kTrigger = 0x10;

PRJObject ReadObject(ByteReader& in, Warnings& warnings) {
    PRJObject object{};
    in.Fields(object.Type, object.Values);
    // Only a trigger has five more words behind its values. An unknown type is read at the length
    // of a plain object.
    if (object.Type == kTrigger) {
        in.Fields(object.TriggerValues);
    } else if (object.Type != kPlainObject) {
        warnings.push_back("Unknown object found -" + SignedNumber(object.Type));
    }
    return object;
}

PRJLight ReadLight(ByteReader& in, Warnings& warnings) {
    const auto type = in.Read<int16_t>();
    // The type decides how many bytes follow. Three of the bodies are equally long but distinct
    // types, so the variant still tells them apart.
    switch (type) {
        case 0x4000:
        case 0x4020:
        case 0x4100:
        case 0x4200:
        case 0x5000:
        case 0x6000:
            return {type, in.Read<PRJLight::LightBody>()};
        case 0x4040:
        case 0x4080:
        case 0x4800:
        case 0x4864:
            return {type, in.Read<PRJLight::CameraBody>()};
        case 0x4400:
            return {type, in.Read<PRJLight::SinkBody>()};
        case 0x4C00:
            return {type, in.Read<PRJLight::SoundBody>()};
        default:
            warnings.push_back("Unknown object2 -" + SignedNumber(type));
            return {type, {}};
    }
}

// Each list of a room is a count, an identifier for every entry, then the entries.
std::vector<int16_t> ReadIdentifiers(ByteReader& in) {
    return in.Counted<int16_t, int16_t>(Count::kNegativeIsNone);
}

void ReadRoom(ByteReader& in, PRJRoom& room, Warnings& warnings) {
    in.Fields(room.Name, room.BeforeGrid, room.GridSize1, room.GridSize2, room.AfterGrid);
    room.PortalNumbers = ReadIdentifiers(in);
    room.Portals = in.Array<PRJPortal>(room.PortalNumbers.size());
    room.ObjectNumbers = ReadIdentifiers(in);
    // Entries are added one at a time, so those completed before a read error are kept.
    while (room.Objects.size() < room.ObjectNumbers.size()) {
        room.Objects.push_back(ReadObject(in, warnings));
    }
    in.Fields(room.BeforeLights);
    room.LightNumbers = ReadIdentifiers(in);
    while (room.Lights.size() < room.LightNumbers.size()) {
        room.Lights.push_back(ReadLight(in, warnings));
    }
    in.Fields(room.AfterLights);
    // Tested before the multiplication, where a negative size would turn into a huge unsigned one.
    // Sizes of 20 and 10 give 200 blocks.
    if (room.GridSize1 < 1 || room.GridSize2 < 1) throw DataError("a room has no blocks");
    room.Blocks = in.Array<PRJBlock>(static_cast<size_t>(room.GridSize1) * room.GridSize2);
}

void ReadRoomSlots(ByteReader& in, PRJData& project, Warnings& warnings) {
    for (PRJRoomSlot& slot : project.RoomSlots) {
        if (in.Read<int16_t>() == kEmptySlot) continue;
        // The count is taken before the room is added, so it equals the new room's index: after
        // two rooms, the next gets 2.
        slot = {PRJRoomSlot::kDefined, static_cast<int32_t>(project.NumDefinedRooms())};
        ReadRoom(in, project.Rooms.emplace_back(), warnings);
    }
}

// Up to the next blank, which is taken too, or to the end of the file.
std::string ReadWord(ByteReader& in) {
    std::string word;
    while (in.Remaining() > 0) {
        const char letter = in.Read<char>();
        if (letter == ' ') break;
        word += letter;
    }
    return FromAnsi(word);
}

void ReadProject(ByteReader& in, PRJData& project, Dialogs& dialogs) {
    // A file of fewer than eight bytes is cut short here, so it is reported as no project file and
    // not as a read error.
    project.Signature = AsText(in.Take(std::min(kSignatureBytes, in.Remaining())));
    if (!project.IsProject()) {
        dialogs.Show({"Not a project file!"});
        return;
    }
    in.Fields(project.Version);
    // Each slot takes at least its two-byte flag in the file. New slots start out empty, so the
    // loop that follows only has to mark the defined ones.
    project.RoomSlots.resize(in.ReadCount(Count::kOneOrMore, sizeof(kEmptySlot)));
    dialogs.GatherWarnings([&](Warnings& warnings) { ReadRoomSlots(in, project, warnings); });
    in.Fields(project.TrailerValue1, project.TrailerValue2, project.Table2000);
    in.Fields(project.TrailerValue3, project.Table768, project.TrailerValue4, project.Table512);
    project.Word = ReadWord(in);
    project.Entries = in.Counted<PRJEntry, int16_t>(Count::kNegativeIsNone);
}

}  // namespace

PRJData ReadPRJ(const std::string& path, Dialogs& dialogs) {
    PRJData project;
    try {
        const Bytes file = ReadFile(path);
        ByteReader in(file);
        ReadProject(in, project, dialogs);
    } catch (const std::exception&) {
        dialogs.Show({"ReadPRJ -> Error reading PRJ file!"});
    }
    return project;
}

}  // namespace velkan
