// Small level files, written from the formats and not with the readers' code.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "convert/tr_mesh.h"
#include "level/level.h"

namespace velkan::test {

enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

// An object texture in the terms of every game at once.
struct TestTexture {
    int16_t Attribute = 0;
    int16_t Page = 0;
    bool IsTriangle = false;
    std::array<ObjectTextureVertex, 4> Vertices{};
    int32_t Width = 0, Height = 0;
};

// Three or four corners of a square, in the order of the face's vertices.
TestTexture Texture(const std::vector<Corner>& corners, int page = 0, int x = 0, int y = 0,
                    int side = 64);
TestTexture Quad(int page = 0, int x = 0, int y = 0, int side = 64);

// Four vertices and a textured rectangle for each of the given object textures.
TRMesh MeshWith(const std::vector<int>& rectangleTextures);

Animation AnimationAt(int frameWord, int frameSize);
Moveable MoveableOf(int id, int numMeshes, int animIndex, int startingMesh = 0);
StaticMesh StaticOf(int id);
SoundDetail DetailOf(int firstSample, int numSamples);

// A complete wave file, 8-bit mono, of 44 bytes more than its sound.
Bytes Wave(std::string_view sound);

// Starts as the least that every reader accepts, with two records in each block that readers skip:
// one page, a quad and a triangle texture, one mesh that uses both, moveable 0 with one animation,
// static mesh 0, and sound 5 with one sample.
struct TestLevel {
    explicit TestLevel(Game game);

    void SetPages(int pages) { Pixels.resize(static_cast<size_t>(pages) * kPagePixels); }

    // The file is a frame, mostly of pixels, around the level data.
    Bytes File() const { return FileAround(LevelData()); }
    Bytes LevelData() const;
    Bytes FileAround(ByteView levelData) const;

    // With the extension that the game needs.
    std::string FileName() const;

    Game Version;
    std::vector<uint32_t> Pixels;  // Cut to the game's width when written.
    std::array<int16_t, 3> RoomObjectAndBumpPages = {1, 0, 0};
    std::array<Colour3, 256> Palette8{};
    std::array<Colour4, 256> Palette16{};
    int16_t LaraTypeCode = 0, WeatherType = 0;
    int16_t RoomRectangleTexture = 0, RoomTriangleTexture = 1;
    std::vector<TestTexture> Textures;
    std::vector<TRMesh> Meshes;
    std::vector<int> MeshOfPointer;  // Empty for one pointer to each mesh.
    std::vector<Animation> Animations;
    std::vector<StateChange> StateChanges;
    std::vector<AnimDispatch> AnimDispatches;
    std::vector<uint16_t> Frames;
    std::vector<Moveable> Moveables;
    std::vector<StaticMesh> StaticMeshes;
    std::map<int, int16_t> SoundMap;  // The other IDs play nothing.
    std::vector<SoundDetail> SoundDetails;
    std::vector<int32_t> SampleIndices;
    std::vector<Bytes> Samples;
};

inline constexpr std::array kAllGames = {Game::kTR1, Game::kTR1Gold, Game::kTR2,
                                         Game::kTR3, Game::kTR4,     Game::kTR5};

// A TR4 or TR5 chunk.
Bytes Chunk(ByteView content);

}  // namespace velkan::test
