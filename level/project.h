// A project file of the level editor. Velkan lists its rooms; the rest is kept as it was read.
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/bytes.h"
#include "platform/dialogs.h"

namespace velkan {

using PRJPortal = std::array<uint8_t, 42>;
using PRJBlock = std::array<uint8_t, 140>;
using PRJEntry = std::array<uint8_t, 8>;

struct PRJObject {
    int16_t Type;
    std::array<uint8_t, 40> Values;
    std::array<int16_t, 5> TriggerValues;  // Zero unless the object is a trigger.
};

// A room's second list of objects, which holds more than lights.
struct PRJLight {
    template <size_t Size>
    struct Raw {
        std::array<uint8_t, Size> Data;
    };
    struct LightBody : Raw<70> {};
    struct CameraBody : Raw<40> {};
    struct SinkBody : Raw<40> {};
    struct SoundBody : Raw<40> {};

    int16_t Type = 0;
    std::variant<std::monostate, LightBody, CameraBody, SinkBody, SoundBody> Body;
};

// What is not understood is named for where it stands.
struct PRJRoom {
    std::array<char, 80> Name{};
    std::array<uint8_t, 22> BeforeGrid{};
    int16_t GridSize1 = 0, GridSize2 = 0;
    std::array<int16_t, 3> AfterGrid{};
    std::vector<int16_t> PortalNumbers;
    std::vector<PRJPortal> Portals;
    std::vector<int16_t> ObjectNumbers;
    std::vector<PRJObject> Objects;
    int32_t BeforeLights = 0;
    std::vector<int16_t> LightNumbers;
    std::vector<PRJLight> Lights;
    std::array<uint8_t, 9> AfterLights{};
    std::vector<PRJBlock> Blocks;  // The first grid index runs fastest.
};

struct PRJRoomSlot {
    static constexpr int16_t kEmpty = 0;
    static constexpr int16_t kDefined = -1;

    int16_t Flag = kEmpty;
    int32_t DefinedIndex = 0;  // Into PRJData::Rooms.
};

struct PRJData {
    std::string Signature;
    int32_t Version = 0;
    std::vector<PRJRoomSlot> RoomSlots;
    std::vector<PRJRoom> Rooms;
    int32_t TrailerValue1 = 0, TrailerValue2 = 0;
    std::array<int32_t, 2000> Table2000{};
    int32_t TrailerValue3 = 0;
    std::array<int32_t, 768> Table768{};
    int32_t TrailerValue4 = 0;
    std::array<int32_t, 512> Table512{};
    std::string Word;
    std::vector<PRJEntry> Entries;

    bool IsProject() const { return Signature == "PROJFILE"; }
    int64_t NumRoomSlots() const { return std::ssize(RoomSlots); }
    int64_t NumDefinedRooms() const { return std::ssize(Rooms); }
};

// Reports what is wrong with the file; the result then holds what came before.
PRJData ReadPRJ(const std::string& path, Dialogs& dialogs);

}  // namespace velkan
