// The object-name list "TR4Objects.dat", which Kalvor writes and both programs read.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace velkan {

inline constexpr const char* kObjectListFile = "TR4Objects.dat";

inline constexpr int kLastGame = 5;
inline constexpr int kTargetGame = 4;  // The level editor's, to which the others convert.
inline constexpr size_t kObjectRows = 501;
inline constexpr int32_t kNoConversion = -1;

// How many entries a written list has: of static meshes, and of objects by game.
inline constexpr size_t kWrittenStaticNames = 60;
inline constexpr std::array<size_t, kLastGame + 1> kWrittenObjects = {0, 240, 292, 400, 465, 460};

// Indexed by game (1 to 5; 0 is not used), then by object ID.
template <class T>
using PerObject = std::array<std::array<T, kObjectRows>, kLastGame + 1>;

struct ObjectList {
    explicit ObjectList(size_t staticRows) : StaticNames(staticRows) {}

    PerObject<std::string> MoveableNames;
    PerObject<int32_t> MoveableConv{};  // The TR4 object that an object of another game becomes.
    std::vector<std::string> StaticNames;
    std::array<size_t, kLastGame + 1> ObjectsRead{};  // By game, the entries that the file held.
};

// Throws DataError when the file ends early or has more entries than the tables hold.
ObjectList ReadObjectList(ByteView file, size_t staticRows);

Bytes WriteObjectList(const ObjectList& list);

}  // namespace velkan
