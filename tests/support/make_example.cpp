// make_example FILE: a small TR1 level of boxes and beeps, for people who have no game files.
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "platform/staged_files.h"
#include "tests/support/test_level.h"

namespace velkan::test {
namespace {

constexpr int kTextures = 4;

TRMesh Box(int16_t size, uint16_t texture) {
    const auto low = static_cast<int16_t>(-size);
    TRMesh mesh;
    mesh.Radius = 2 * size;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner's number choose its signs: 1 for x, 2 for y and 4 for z. Corner 5
        // is therefore (size, -size, size).
        const auto end = [&](int axis) { return (corner & axis) != 0 ? size : low; };
        mesh.Vertices.push_back({end(1), end(2), end(4)});
        mesh.Shades.push_back(4096);
    }
    // Neighbours in a side differ in one bit, as 0, 1, 3, 2 do, so the corners go round its edge
    // and do not cross it.
    const std::array<std::array<uint16_t, 4>, 6> sides = {
        {{0, 1, 3, 2}, {5, 4, 6, 7}, {4, 0, 2, 6}, {1, 5, 7, 3}, {4, 5, 1, 0}, {2, 3, 7, 6}}};
    for (const auto& side : sides) mesh.TexturedRectangles.push_back({side, texture, 0});
    return mesh;
}

Bytes Beep(int note) {
    std::string sound(2000 + size_t{400} * note, '\0');
    for (int i = 0; i < std::ssize(sound); ++i) {
        // Unsigned 8-bit sound rests at 128, so the wave runs from 68 to 188. Note 0 advances 0.2
        // radians a sample, about 351 Hz at the rate that Wave writes.
        sound[i] = static_cast<char>(std::lround(128 + 60 * std::sin(i * 0.05 * (4 + note))));
    }
    return Wave(sound);
}

void PaintCheckers(TestLevel& level) {
    level.Palette8 = {
        {{0, 0, 0}, {60, 56, 44}, {44, 20, 12}, {14, 36, 22}, {14, 24, 44}, {52, 40, 10}}};
    for (int i = 0; i < kPagePixels; ++i) {
        const int x = i % kPageSide;
        const int y = i / kPageSide;
        // Squares of 16 pixels: one kind has colour 1, the other a colour that changes every 64
        // columns. Columns 64 to 127 give 3, so the texture made from them below differs from its
        // neighbours.
        level.Pixels[i] = (x / 16 + y / 16) % 2 == 0 ? 1 : 2 + x / 64;
    }
    level.Textures.clear();
    level.Meshes.clear();
    for (uint16_t i = 0; i < kTextures; ++i) {
        level.Textures.push_back(Quad(0, 64 * i));
        level.Meshes.push_back(Box(static_cast<int16_t>(128 + 64 * i), i));
    }
}

TestLevel Example() {
    TestLevel level(Game::kTR1);
    PaintCheckers(level);
    for (const int id : {7, 8, 9, 10, 12, 18, 19, 35, 36, 38, 48, 55, 57}) {
        // The remainder picks the first mesh: 7 gives mesh 3, and so texture 3.
        level.Moveables.push_back(MoveableOf(id, 1, kNoAnimation, id % kTextures));
    }
    level.StaticMeshes = {StaticOf(0), StaticOf(10), StaticOf(20)};
    level.SoundMap = {{0, 0}, {2, 1}, {8, 2}};
    // The three details cover the six beeps: samples 0 to 2, sample 3, and samples 4 and 5.
    level.SoundDetails = {DetailOf(0, 3), DetailOf(3, 1), DetailOf(4, 2)};
    level.Samples.clear();
    level.SampleIndices.clear();
    int32_t offset = 0;
    for (int note = 0; note < 6; ++note) {
        // In TR1 an index is a byte offset into the joined waves. Beep 0 has 44 bytes of header
        // and 2000 of sound, so the second index is 2044.
        level.SampleIndices.push_back(offset);
        offset += static_cast<int32_t>(level.Samples.emplace_back(Beep(note)).size());
    }
    return level;
}

}  // namespace
}  // namespace velkan::test

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw std::invalid_argument("usage: make_example FILE");
        velkan::ReplaceFile(argv[1], velkan::test::Example().File());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "make_example: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
