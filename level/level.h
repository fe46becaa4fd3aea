#pragma once

#include <array>
#include <string>
#include <vector>

#include "level/game.h"
#include "level/records.h"
#include "level/room.h"

namespace velkan {

// A texture page is a square of this many pixels; the pages of a level lie one below the other.
inline constexpr int kPageSide = 256;
inline constexpr int kPagePixels = kPageSide * kPageSide;
inline constexpr int kPageBytes24 = 3 * kPagePixels;

// What Velkan keeps of a level file. Its indices are as the file gave them: whoever follows one
// checks it.
struct TRLevel {
    Game Version = Game::kNone;

    std::string ReadError;  // Why the reading stopped early; empty after a complete read.
    bool Saveable = false;  // Whether all that the outputs are made from was read.

    // A level fills the one of these three that its game uses.
    Bytes Textile8;                   // TR1: indices into Palette8.
    std::vector<uint16_t> Textile16;  // TR2, TR3: five bits each of red, green and blue.
    std::vector<uint32_t> Textile32;  // TR4, TR5: alpha, red, green, blue, from the top byte down.
    int64_t Textures24Size = 0;       // The size of all pages at three bytes a pixel.
    int NumRoomTextiles = 0, NumObjTextiles = 0, NumBumpTextiles = 0;
    std::array<Colour3, 256> Palette8{};
    std::array<Colour4, 256> Palette16{};

    std::vector<ObjectTexture> ObjectTextures;        // TR1 to TR3.
    std::vector<ObjectTextureTR4> ObjectTexturesTR4;  // TR4 and TR5.

    // One entry each for every object texture; see object_textures.h.
    std::vector<TextInfo> TextInfos;
    std::vector<int32_t> TexMap;
    std::vector<int32_t> TexFlags;

    int16_t LaraTypeCode = 0, WeatherType = 0;  // TR5.

    // TR1 to TR3.
    std::vector<Room> Rooms;
    std::vector<int16_t> FloorData;
    std::vector<SpriteTexture> SpriteTextures;
    std::vector<SpriteSequence> SpriteSequences;

    Bytes MeshData;
    std::vector<int32_t> MeshPointers;  // Byte offsets into MeshData.
    std::vector<Animation> Animations;
    std::vector<StateChange> StateChanges;
    std::vector<AnimDispatch> AnimDispatches;
    std::vector<int16_t> AnimCommands;
    std::vector<int32_t> MeshTrees;
    std::vector<uint16_t> Frames;  // Always in the layout of the level's own game.
    std::vector<Moveable> Moveables;
    std::vector<StaticMesh> StaticMeshes;

    std::array<int16_t, SoundMapSize(Game::kTR5)> SoundMap{};  // The detail that each ID plays.
    std::vector<SoundDetail> SoundDetails;
    std::vector<int32_t> SampleIndices;  // For TR2 and TR3, sample numbers of "main.sfx".
    std::vector<Sample> Samples;

    int64_t NumTextiles() const { return Textures24Size / kPageBytes24; }
    int64_t NumObjectTextures() const { return std::ssize(TextInfos); }
    int64_t NumAnimations() const { return std::ssize(Animations); }
};

// The first moveable after `model` that has animations, or the number of moveables.
size_t NextAnimatedMoveable(const TRLevel& lvl, size_t model);

// A moveable owns the animations from its own first to the next moveable's first. The count is
// negative where those are out of order.
int64_t GetAnimCount(const TRLevel& lvl, size_t model);

// Throws DataError for a level that was not read far enough to be saved.
void RequireSaveable(const TRLevel& lvl);

}  // namespace velkan
