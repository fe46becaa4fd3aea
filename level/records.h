// The elements of a level. A record whose size is pinned is copied to and from files as it stands.
#pragma once

#include <array>
#include <cstdint>

#include "platform/bytes.h"

namespace velkan {

struct MeshVector {
    int16_t X, Y, Z;
};
static_assert(sizeof(MeshVector) == 6);

// TR1 to TR3 files lack the two lateral fields.
struct Animation {
    int32_t FrameOffset;  // In bytes.
    uint8_t FrameRate;
    uint8_t FrameSize;  // In 16-bit words.
    int16_t StateID;
    int32_t Speed, Accel;
    int32_t SpeedLateral, AccelLateral;
    int16_t FrameStart, FrameEnd;
    int16_t NextAnimation, NextFrame;
    int16_t NumStateChanges, StateChangeOffset;
    int16_t NumAnimCommands, AnimCommand;
};
static_assert(sizeof(Animation) == 40);

struct StateChange {
    int16_t StateID;
    int16_t NumAnimDispatches, AnimDispatch;
};
static_assert(sizeof(StateChange) == 6);

struct AnimDispatch {
    int16_t Low, High;
    int16_t NextAnimation, NextFrame;
};
static_assert(sizeof(AnimDispatch) == 8);

inline constexpr int16_t kNoAnimation = -1;

// 18 bytes in files and padded in memory, so it is read and written field by field.
struct Moveable {
    int32_t ID;
    int16_t NumMeshes, StartingMesh;
    int32_t MeshTree;
    int32_t FrameOffset;
    int16_t AnimIndex;  // Its first animation, or kNoAnimation.
};

struct StaticMesh {
    int32_t ID;
    int16_t Mesh;
    std::array<MeshVector, 2> VisibilityBox, CollisionBox;
    int16_t Flags;
};
static_assert(sizeof(StaticMesh) == 32);

// A rectangle of a texture page, as the level editor stores it.
struct TextInfo {
    uint8_t X, Y;
    int16_t Tile;
    uint8_t FlipX;
    uint8_t XSize;  // The width less 1.
    uint8_t FlipY;
    uint8_t YSize;  // The height less 1.
};
static_assert(sizeof(TextInfo) == 8);

struct ObjectTextureVertex {
    uint8_t Xcoordinate, Xpixel;
    uint8_t Ycoordinate, Ypixel;

    bool operator==(const ObjectTextureVertex&) const = default;
};

struct ObjectTexture {
    int16_t Attribute;
    int16_t Tile;
    std::array<ObjectTextureVertex, 4> Vertices;  // A triangle's fourth is all zero.
};
static_assert(sizeof(ObjectTexture) == 20);

// As in TR5 files; TR4 files lack Extra. TR5's sizes really are at bytes 32 to 39, although
// descriptions of the format put the two spare bytes last: the game pads its record after the
// vertices, which moves the sizes two bytes on from TR4's places.
struct ObjectTextureTR4 {
    int16_t Attribute;
    int16_t Tile;  // Bit 15 marks a triangle.
    int16_t NewFlags;
    std::array<ObjectTextureVertex, 4> Vertices;
    std::array<uint8_t, 8> SourceUV;
    std::array<uint8_t, 2> Extra;
    int32_t Width, Height;  // Each less 1.
};
static_assert(sizeof(ObjectTextureTR4) == 40);

struct SpriteTexture {
    int16_t Tile;
    uint8_t X, Y;
    int16_t Width, Height;
    int16_t LeftSide, TopSide, RightSide, BottomSide;
};
static_assert(sizeof(SpriteTexture) == 16);

struct SpriteSequence {
    int32_t ID;
    int16_t NegativeLength;
    int16_t Offset;
};
static_assert(sizeof(SpriteSequence) == 8);

struct SoundDetail {
    int16_t FirstSample;  // Into SampleIndices for TR2 and TR3, else into Samples.
    int16_t Volume;
    int16_t Chance;
    int16_t Characteristics;

    int NumSamples() const { return (Characteristics & 0x7C) / 4; }
};
static_assert(sizeof(SoundDetail) == 8);

// One complete wave file.
struct Sample {
    Bytes Data;

    int64_t Size() const { return std::ssize(Data); }
};

// Components from 0 to 63.
struct Colour3 {
    uint8_t R, G, B;
};
static_assert(sizeof(Colour3) == 3);

struct Colour4 {
    uint8_t R, G, B, Spare;
};
static_assert(sizeof(Colour4) == 4);

}  // namespace velkan
