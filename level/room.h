// The rooms of a TR1 to TR3 level. A field that a game's file lacks stays 0.
#pragma once

#include <array>
#include <vector>

#include "level/game.h"
#include "level/records.h"
#include "platform/byte_reader.h"

namespace velkan {

// TR2 and TR3 store all six fields; TR1 stores the first four.
struct RoomVertex {
    int16_t X, Y, Z;
    int16_t Lighting1, Attributes, Lighting2;
};
// The records here are copied straight from the file, so order and width of the fields are the
// file's. The assertions catch a changed size, but not two swapped fields of equal width.
static_assert(sizeof(RoomVertex) == 12);

struct RoomRectangle {
    std::array<int16_t, 4> Vertices;
    int16_t Texture;
};
static_assert(sizeof(RoomRectangle) == 10);

struct RoomTriangle {
    std::array<int16_t, 3> Vertices;
    int16_t Texture;
};
static_assert(sizeof(RoomTriangle) == 8);

struct RoomSprite {
    int16_t Vertex, Texture;
};
static_assert(sizeof(RoomSprite) == 4);

struct Portal {
    int16_t AdjoiningRoom;
    MeshVector Normal;
    // With the room number and the normal this makes 2 + 6 + 24 bytes.
    std::array<MeshVector, 4> Vertices;
};
static_assert(sizeof(Portal) == 32);

struct Sector {
    int16_t FloorDataIndex, BoxIndex;
    uint8_t RoomBelow, Floor, RoomAbove, Ceiling;
};
static_assert(sizeof(Sector) == 8);

struct RoomLight {
    int32_t X, Y, Z;
    // The two 16-bit fields together fill four bytes, so the fades stay aligned without padding.
    // TR1 has only the first intensity and the first fade.
    int16_t Intensity1, Intensity2;
    int32_t Fade1, Fade2;
};
static_assert(sizeof(RoomLight) == 24);

struct RoomStatic {
    int32_t X, Y, Z;
    // TR1 lacks Intensity2, so there MeshID directly follows Intensity1.
    int16_t Rotation, Intensity1, Intensity2, MeshID;
};
static_assert(sizeof(RoomStatic) == 20);

struct RoomGeometry {
    std::vector<RoomVertex> Vertices;
    std::vector<RoomRectangle> Rectangles;
    std::vector<RoomTriangle> Triangles;
    std::vector<RoomSprite> Sprites;
};

// Filled field by field, never copied from the file as a whole, so its own layout in memory is
// free.
struct Room {
    int32_t X = 0, Z = 0, YBottom = 0, YTop = 0;
    int32_t NumDataWords = 0;  // As the file states it; nothing relies on it.
    RoomGeometry Geometry;
    std::vector<Portal> Portals;
    int16_t NumZSectors = 0, NumXSectors = 0;
    // NumZSectors times NumXSectors entries.
    std::vector<Sector> Sectors;
    // The second intensity is read for TR2 and TR3, the light mode for TR2 alone.
    int16_t AmbientIntensity = 0, AmbientIntensity2 = 0, LightMode = 0;
    std::vector<RoomLight> Lights;
    std::vector<RoomStatic> RoomStatics;
    int16_t AlternateRoom = 0, Flags = 0;
    // Read for TR3 alone.
    uint8_t WaterScheme = 0, ReverbInfo = 0, Filler = 0;
};

// A count and that many rooms.
std::vector<Room> ReadRooms(ByteReader& in, Game game);

}  // namespace velkan
