/*
 * Reads the rooms of a TR1 to TR3 level in file order, with one function for the three games.
 * Where TR1 has shorter records, a function fills in the fields it does have; other lists are
 * copied as laid out in room.h. The tests compare with kTR1 itself, so TR1 Gold must be passed as
 * its base game.
 */
#include "level/room.h"

namespace velkan {
namespace {

// The least that each takes in a file, which is its size in TR1.
constexpr size_t kRoomBytes = 52;
// Four 16-bit fields, against six in RoomVertex.
constexpr size_t kVertexBytes = 8;
// Three 32-bit coordinates, a 16-bit intensity and a 32-bit fade: 12 + 2 + 4.
constexpr size_t kLightBytes = 18;
constexpr size_t kStaticBytes = 18;

RoomVertex ReadTR1Vertex(ByteReader& in) {
    // The empty braces zero the fields that TR1 does not store; without them they would be
    // indeterminate.
    RoomVertex vertex{};
    in.Fields(vertex.X, vertex.Y, vertex.Z, vertex.Lighting1);
    return vertex;
}

RoomLight ReadTR1Light(ByteReader& in) {
    RoomLight light{};
    in.Fields(light.X, light.Y, light.Z, light.Intensity1, light.Fade1);
    return light;
}

RoomStatic ReadTR1Static(ByteReader& in) {
    RoomStatic mesh{};
    in.Fields(mesh.X, mesh.Y, mesh.Z, mesh.Rotation, mesh.Intensity1, mesh.MeshID);
    return mesh;
}

template <Record T>
std::vector<T> ReadList(ByteReader& in) {
    return in.Counted<T, int16_t>(Count::kZeroOrMore);
}

// A list whose records are shorter in TR1.
template <Record T>
std::vector<T> ReadList(ByteReader& in, Game game, size_t tr1Bytes, T (*readTR1)(ByteReader&)) {
    if (game != Game::kTR1) return ReadList<T>(in);
    return in.Counted<int16_t>(Count::kZeroOrMore, tr1Bytes, readTR1);
}

Room ReadRoom(ByteReader& in, Game game) {
    Room room;
    in.Fields(room.X, room.Z, room.YBottom, room.YTop, room.NumDataWords);
    room.Geometry.Vertices = ReadList(in, game, kVertexBytes, ReadTR1Vertex);
    room.Geometry.Rectangles = ReadList<RoomRectangle>(in);
    room.Geometry.Triangles = ReadList<RoomTriangle>(in);
    room.Geometry.Sprites = ReadList<RoomSprite>(in);
    room.Portals = ReadList<Portal>(in);

    in.Fields(room.NumZSectors, room.NumXSectors);
    // Both must be positive before they are multiplied as unsigned sizes.
    if (room.NumZSectors < 1 || room.NumXSectors < 1) throw DataError("a room has no sectors");
    room.Sectors = in.Array<Sector>(static_cast<size_t>(room.NumZSectors) * room.NumXSectors);

    in.Fields(room.AmbientIntensity);
    // These extra fields shift all that follows, so each must be read for exactly the games that
    // have it.
    if (game != Game::kTR1) in.Fields(room.AmbientIntensity2);
    if (game == Game::kTR2) in.Fields(room.LightMode);
    room.Lights = ReadList(in, game, kLightBytes, ReadTR1Light);
    room.RoomStatics = ReadList(in, game, kStaticBytes, ReadTR1Static);
    in.Fields(room.AlternateRoom, room.Flags);
    if (game == Game::kTR3) in.Fields(room.WaterScheme, room.ReverbInfo, room.Filler);
    return room;
}

}  // namespace

std::vector<Room> ReadRooms(ByteReader& in, Game game) {
    // A TR1 room with empty lists takes 44 bytes of fields and counts, plus at least one sector of
    // 8, which makes kRoomBytes.
    return in.Counted<int16_t>(Count::kOneOrMore, kRoomBytes,
                               [game](ByteReader& from) { return ReadRoom(from, game); });
}

}  // namespace velkan
