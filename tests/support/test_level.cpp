/*
 * Builds level files for TR1 to TR5 in memory, from a small description that tests can change. The
 * constructor describes a minimal level, LevelData writes its rooms, meshes, objects, textures and
 * sounds, and FileAround puts the version number, pages, palettes and, for the later games, the
 * samples around them. The file does not name its fields: the order and width of the writes are
 * the format, and a change to one shifts everything after it. Much of what the description does
 * not cover is filler behind a true count.
 */
#include "tests/support/test_level.h"

#include <zlib.h>

#include "platform/byte_writer.h"

namespace velkan::test {
namespace {

// A reader that skips the wrong amount takes this for a negative count.
void Filler(ByteWriter& out, size_t bytes) { out.Append(Bytes(bytes, 0xEE)); }

// Width is the type of the count. There are two records and not none, so that a reader with a
// wrong record size loses its place.
template <class Width = int32_t>
void TwoRecords(ByteWriter& out, size_t bytesEach) {
    out.WriteCount<Width>(2);
    Filler(out, 2 * bytesEach);
}

bool IsTR1(const TestLevel& level) { return BaseGame(level.Version) == Game::kTR1; }

void WriteClassicRoom(ByteWriter& out, const TestLevel& level) {
    const bool tr1 = IsTR1(level);
    out.Fields(int16_t{1});
    // The last four of these bytes are the size of the geometry, which is filler here: a reader
    // has to go through the lists that follow instead of skipping them.
    Filler(out, 20);
    TwoRecords<int16_t>(out, tr1 ? 8 : 12);
    // These faces are not filler, so that a test can choose the textures that the room uses.
    out.Counted<int16_t>(std::array{RoomRectangle{{0, 1, 1, 0}, level.RoomRectangleTexture}});
    out.Counted<int16_t>(std::array{RoomTriangle{{0, 1, 1}, level.RoomTriangleTexture}});
    TwoRecords<int16_t>(out, 4);
    TwoRecords<int16_t>(out, 32);
    // A grid of 3 by 2 sectors: the count of the next call is the second dimension, and its 24
    // bytes are three sectors of 8.
    out.Fields(int16_t{3});
    TwoRecords<int16_t>(out, 24);
    // Between the sectors and the lights TR1 has 2 bytes, TR2 has 4 and 2, and TR3 has 4.
    Filler(out, tr1 ? 2 : 4);
    if (level.Version == Game::kTR2) Filler(out, 2);
    TwoRecords<int16_t>(out, tr1 ? 18 : 24);
    TwoRecords<int16_t>(out, tr1 ? 18 : 20);
    Filler(out, level.Version == Game::kTR3 ? 7 : 4);
}

void WriteTR4Room(ByteWriter& out) {
    out.Fields(int16_t{1});
    Filler(out, 16);
    // The geometry is one block counted in 16-bit words here, so two words of filler can stand for
    // it.
    TwoRecords(out, 2);
    TwoRecords<int16_t>(out, 32);
    out.Fields(int16_t{3});
    TwoRecords<int16_t>(out, 24);
    Filler(out, 4);
    TwoRecords<int16_t>(out, 46);
    TwoRecords<int16_t>(out, 20);
    Filler(out, 7);
}

void WriteMesh(ByteWriter& out, const TRMesh& mesh, bool classic) {
    // Later games add a word of effects to each face and, as the return below shows, have no
    // coloured faces.
    const auto faces = [&](const auto& list) {
        out.WriteCount<int16_t>(list.size());
        for (const auto& face : list) {
            out.Fields(face.Vertices, face.Texture);
            if (!classic) out.Fields(face.Effects);
        }
    };
    out.Fields(mesh.CentreX, mesh.CentreY, mesh.CentreZ, mesh.Radius);
    out.Counted<int16_t>(mesh.Vertices);
    out.Fields(mesh.NumNormals());
    out.Array(mesh.Normals);
    out.Array(mesh.Shades);
    faces(mesh.TexturedRectangles);
    faces(mesh.TexturedTriangles);
    if (!classic) return;
    faces(mesh.ColouredRectangles);
    faces(mesh.ColouredTriangles);
}

void WriteMeshes(ByteWriter& out, const TestLevel& level) {
    // The meshes are gathered first, because their size stands before them and the offsets are
    // known only once they are written.
    ByteWriter meshes;
    std::vector<int32_t> offsets;
    for (const TRMesh& mesh : level.Meshes) {
        offsets.push_back(static_cast<int32_t>(meshes.Size()));
        WriteMesh(meshes, mesh, IsClassic(level.Version));
    }
    // The block is counted in 16-bit words, while the offsets into it are in bytes.
    out.WriteCount(meshes.Size() / 2);
    out.Append(meshes.Release());
    std::vector<int32_t> pointers;
    pointers.reserve(level.MeshOfPointer.size());
    for (const int mesh : level.MeshOfPointer) pointers.push_back(offsets.at(mesh));
    // Without a list of its own the level has one pointer for each mesh, in order. With
    // MeshOfPointer {1, 1, 0} the first two pointers share mesh 1; a number that has no mesh
    // throws above.
    out.Counted(pointers.empty() ? offsets : pointers);
}

void WriteObjects(ByteWriter& out, const TestLevel& level) {
    out.WriteCount(level.Animations.size());
    for (const Animation& animation : level.Animations) {
        // The later games store all 40 bytes, as 24 and 16. The classic ones lack bytes 16 to 23,
        // which leaves 32.
        const auto bytes = std::bit_cast<std::array<uint8_t, 40>>(animation);
        out.Append(std::span(bytes).first(IsClassic(level.Version) ? 16 : 24));
        out.Append(std::span(bytes).last(16));
    }
    out.Counted(level.StateChanges);
    out.Counted(level.AnimDispatches);
    TwoRecords(out, 2);  // Commands.
    TwoRecords(out, 4);  // Mesh trees.
    out.Counted(level.Frames);
    out.WriteCount(level.Moveables.size());
    for (const Moveable& m : level.Moveables) {
        out.Fields(m.ID, m.NumMeshes, m.StartingMesh);
        out.Fields(m.MeshTree, m.FrameOffset, m.AnimIndex);
        if (level.Version == Game::kTR5) Filler(out, 2);
    }
    out.Counted(level.StaticMeshes);
}

void WriteTextures(ByteWriter& out, const TestLevel& level) {
    out.WriteCount(level.Textures.size());
    for (const TestTexture& t : level.Textures) {
        if (IsClassic(level.Version)) {
            out.Fields(t.Attribute, t.Page, t.Vertices);
            continue;
        }
        // The top bit of the page marks a triangle: one on page 3 is written as 0x8003.
        out.Fields(t.Attribute, static_cast<uint16_t>(t.Page | (t.IsTriangle ? 0x8000 : 0)),
                   int16_t{0}, t.Vertices);
        Filler(out, level.Version == Game::kTR5 ? 10 : 8);
        out.Fields(t.Width, t.Height);
    }
}

void WriteScenery(ByteWriter& out, const TestLevel& level) {
    TwoRecords(out, 16);  // Sprite textures.
    TwoRecords(out, 8);   // Sprite sequences.
    // TR1Gold has its palette here, TR1 after the light map in WriteClassicData.
    if (level.Version == Game::kTR1Gold) out.Fields(level.Palette8);
    TwoRecords(out, 16);                                 // Cameras.
    if (!IsClassic(level.Version)) TwoRecords(out, 40);  // Flyby cameras.
    TwoRecords(out, 16);                                 // Sound sources.
    TwoRecords(out, IsTR1(level) ? 20 : 8);              // Boxes.
    TwoRecords(out, 2);                                  // Overlaps.
    // The zones have no count of their own. Their size follows from the two boxes: 12 bytes for
    // each in TR1, 20 in the others.
    Filler(out, IsTR1(level) ? 24 : 40);                 // Zones.
    TwoRecords(out, 2);                                  // Animated textures.
}

void WriteSounds(ByteWriter& out, const TestLevel& level) {
    TwoRecords<int16_t>(out, 1);  // Demo data.
    // The map has a fixed length and no count; -1 marks a sound that the level lacks. An id beyond
    // the length throws.
    std::vector<int16_t> map(SoundMapSize(level.Version), -1);
    for (const auto& [id, detail] : level.SoundMap) map.at(id) = detail;
    out.Array(map);
    out.Counted(level.SoundDetails);
    if (IsTR1(level)) {
        // TR1 keeps the waves in the level data as one block with one size, and the indices below
        // are offsets into it.
        ByteWriter waves;
        for (const Bytes& sample : level.Samples) waves.Append(sample);
        out.Counted(waves.Release());
    }
    out.Counted(level.SampleIndices);
}

void WriteSampleList(ByteWriter& out, const TestLevel& level) {
    out.WriteCount(level.Samples.size());
    for (const Bytes& sample : level.Samples) {
        // The size to go by is the second one, which Counted writes; the four bytes before it are
        // filler.
        Filler(out, 4);
        out.Counted(sample);
    }
}

void WriteClassicData(ByteWriter& out, const TestLevel& level) {
    WriteClassicRoom(out, level);
    TwoRecords(out, 2);  // Floor data.
    WriteMeshes(out, level);
    WriteObjects(out, level);
    // TR3 has its textures after the scenery, the other classic games before it.
    if (level.Version != Game::kTR3) WriteTextures(out, level);
    WriteScenery(out, level);
    if (level.Version == Game::kTR3) WriteTextures(out, level);
    TwoRecords(out, IsTR1(level) ? 22 : 24);  // Items.
    Filler(out, 8192);                        // Light map.
    if (level.Version == Game::kTR1) out.Fields(level.Palette8);
    TwoRecords<int16_t>(out, 16);  // Cinematic frames.
}

void WriteLaterData(ByteWriter& out, const TestLevel& level) {
    const bool tr5 = level.Version == Game::kTR5;
    if (tr5) {
        out.Fields(int32_t{1}, std::array{'X', 'E', 'L', 'A'});
        // The room's data is two bytes behind their size, enough for a reader that steps over it.
        TwoRecords(out, 1);
    } else {
        WriteTR4Room(out);
    }
    TwoRecords(out, 2);  // Floor data.
    WriteMeshes(out, level);
    WriteObjects(out, level);
    // Stands for the label before the sprites; like the one before the textures below, it is a
    // byte longer in TR5.
    Filler(out, tr5 ? 4 : 3);
    WriteScenery(out, level);
    Filler(out, tr5 ? 5 : 4);
    WriteTextures(out, level);
    TwoRecords(out, 24);  // Items.
    TwoRecords(out, 24);  // AI objects.
}

template <class Pixel>
Bytes PixelBytes(const TestLevel& level) {
    // The same values serve each pixel width. A value above 255 keeps only its low byte in the
    // 8-bit pages.
    const std::vector<Pixel> pixels(level.Pixels.begin(), level.Pixels.end());
    ByteWriter out;
    out.Array(pixels);
    return out.Release();
}

}  // namespace

TestTexture Texture(const std::vector<Corner>& corners, int page, int x, int y, int side) {
    // The size is stored as one less than the side. Three corners make a triangle, whose fourth
    // vertex stays zero.
    TestTexture texture{0, static_cast<int16_t>(page), corners.size() == 3, {}, side - 1, side - 1};
    for (size_t i = 0; i < corners.size(); ++i) {
        const bool right = corners[i] == kTopRight || corners[i] == kBottomRight;
        const bool bottom = corners[i] == kBottomLeft || corners[i] == kBottomRight;
        // A coordinate is a pair: 1 with the first pixel, or 255 with the last. With x 64 and side
        // 64 the left edge is 1 and 64, the right edge 255 and 127.
        texture.Vertices[i] = {static_cast<uint8_t>(right ? 255 : 1),
                               static_cast<uint8_t>(right ? x + side - 1 : x),
                               static_cast<uint8_t>(bottom ? 255 : 1),
                               static_cast<uint8_t>(bottom ? y + side - 1 : y)};
    }
    return texture;
}

TestTexture Quad(int page, int x, int y, int side) {
    // The corners go round the edge from the top left, and vertex 1 is the top right one.
    return Texture({kTopLeft, kTopRight, kBottomRight, kBottomLeft}, page, x, y, side);
}

TRMesh MeshWith(const std::vector<int>& rectangleTextures) {
    TRMesh mesh;
    mesh.Vertices = {{0, -100, 0}, {100, 0, 0}, {0, 0, 100}, {0, 100, 0}};
    for (const int texture : rectangleTextures) {
        mesh.TexturedRectangles.push_back({{0, 1, 2, 3}, static_cast<uint16_t>(texture), 0});
    }
    return mesh;
}

Animation AnimationAt(int frameWord, int frameSize) {
    Animation animation{};
    // The position is given in 16-bit words but stored in bytes: word 3 becomes 6.
    animation.FrameOffset = 2 * frameWord;
    animation.FrameSize = static_cast<uint8_t>(frameSize);
    return animation;
}

Moveable MoveableOf(int id, int numMeshes, int animIndex, int startingMesh) {
    return {id, static_cast<int16_t>(numMeshes), static_cast<int16_t>(startingMesh), 0,
            0,  static_cast<int16_t>(animIndex)};
}

StaticMesh StaticOf(int id) { return {id, 0, {}, {}, 2}; }

SoundDetail DetailOf(int firstSample, int numSamples) {
    // The number of samples stands above the two lowest bits, so 3 is stored as 12.
    return {static_cast<int16_t>(firstSample), 100, 0, static_cast<int16_t>(numSamples << 2)};
}

Bytes Wave(std::string_view sound) {
    constexpr int32_t kRate = 11025;
    ByteWriter out;
    out.Append(AsBytes("RIFF"));
    // The size leaves out the first 8 bytes of the file; 36 bytes of header remain before the
    // sound.
    out.WriteCount(36 + sound.size());
    out.Append(AsBytes("WAVEfmt "));
    // With one channel of 8 bits a sample is one byte, so the rate in bytes equals the rate in
    // samples.
    out.Fields(int32_t{16}, int16_t{1}, int16_t{1}, kRate, kRate, int16_t{1}, int16_t{8});
    out.Append(AsBytes("data"));
    out.Counted(sound);
    return out.Release();
}

Bytes Chunk(ByteView content) {
    // compressBound gives the largest size the stream can have. compress2 puts the actual size in
    // its place, and the buffer is cut to that.
    uLongf size = compressBound(content.size());
    Bytes stream(size);
    compress2(stream.data(), &size, content.data(), content.size(), Z_BEST_SPEED);
    stream.resize(size);
    ByteWriter out;
    // The size of the content comes first, then the compressed size with the stream.
    out.WriteCount(content.size());
    out.Counted(stream);
    return out.Release();
}

// The parts refer to each other by index: moveable 0 uses mesh 0 and animation 0, and sound 5
// leads to detail 0 and sample 0. A test that removes one has to adjust what points to it.
TestLevel::TestLevel(Game game)
    : Version(game),
      Pixels(kPagePixels),
      Textures{Quad(), Texture({kTopLeft, kTopRight, kBottomLeft}, 0, 64)},
      Meshes{MeshWith({0})},
      StateChanges{{1, 1, 0}},
      AnimDispatches{{0, 1, 0, 0}},
      Frames{1, 2, 3, 4, 5, 6, 7, 8, 9},
      Moveables{MoveableOf(0, 1, 0)},
      StaticMeshes{StaticOf(0)},
      SoundMap{{5, 0}},
      SoundDetails{DetailOf(0, 1)},
      SampleIndices{0},
      Samples{Wave("first")} {
    // The mesh's triangle uses texture 1, its rectangle texture 0, so both textures are in use.
    Meshes[0].TexturedTriangles = {{{0, 1, 2}, 1, 0}};
    // A TR1 frame also needs a number of meshes, 1 here, and two words for the angles, so it has
    // 12 words where the other games have 10.
    if (IsTR1(*this)) Frames.insert(Frames.end(), {1, 0x0AAA});
    Frames.push_back(0x4123);
    // The 10 is the length of Frames in words; TR1 stores 0.
    Animations = {AnimationAt(0, IsTR1(*this) ? 0 : 10)};
    Animations[0].NumStateChanges = 1;
}

Bytes TestLevel::LevelData() const {
    ByteWriter out;
    Filler(out, 4);
    IsClassic(Version) ? WriteClassicData(out, *this) : WriteLaterData(out, *this);
    WriteSounds(out, *this);
    return out.Release();
}

// Takes the level data as an argument, so that a caller can pass altered data in an intact file.
Bytes TestLevel::FileAround(ByteView levelData) const {
    ByteWriter out;
    if (IsClassic(Version)) {
        out.Fields(IsTR1(*this) ? 0x20U : Version == Game::kTR2 ? 0x2DU : 0xFF180038U);
        // TR1 has no palettes here, as its single one is inside the level data, and no 16-bit
        // pages below.
        if (!IsTR1(*this)) out.Fields(Palette8, Palette16);
        // The count is derived from the pixels, so Pixels has to hold whole pages.
        out.WriteCount(Pixels.size() / kPagePixels);
        out.Append(PixelBytes<uint8_t>(*this));
        if (!IsTR1(*this)) out.Append(PixelBytes<uint16_t>(*this));
        out.Append(levelData);
        return out.Release();
    }
    // The page counts come from their own member and not from Pixels, so a test that adds pages
    // has to change both.
    out.Fields(0x00345254U, RoomObjectAndBumpPages);
    out.Append(Chunk(PixelBytes<uint32_t>(*this)));
    // Short texts stand for these two blocks; Pixels is written to the 32-bit pages alone.
    out.Append(Chunk(AsBytes("16-bit pages")));
    out.Append(Chunk(AsBytes("font and sky")));
    if (Version == Game::kTR4) {
        out.Append(Chunk(levelData));
    } else {
        out.Fields(LaraTypeCode, WeatherType);
        Filler(out, 28);
        // TR5 stores the level data uncompressed but still gives two sizes, so the same number is
        // written twice.
        out.WriteCount(levelData.size());
        out.Counted(levelData);
    }
    WriteSampleList(out, *this);
    return out.Release();
}

std::string TestLevel::FileName() const {
    if (IsTR1(*this)) return Version == Game::kTR1 ? "level.phd" : "level.tub";
    if (IsClassic(Version)) return "level.tr2";
    return Version == Game::kTR4 ? "level.tr4" : "level.trc";
}

}  // namespace velkan::test
