// An object texture gives a face's corners on a page. The level editor wants an upright rectangle
// and a code for how the face lies on it. For each object texture the conversions here fill:
//
//   TextInfos  its rectangle;
//   TexMap     the first object texture with the same rectangle (in TR1 to TR3, always itself);
//   TexFlags   for a quad kQuadPlain or kQuadMirrored; for a triangle the corner of its first
//              vertex in bits 13 and 14, and bit 15 when it is mirrored.
#pragma once

#include "level/level.h"
#include "platform/dialogs.h"

namespace velkan {

inline constexpr int32_t kQuadPlain = 1;
inline constexpr int32_t kQuadMirrored = -1;

constexpr bool IsQuadCode(int32_t flags) { return flags == kQuadPlain || flags == kQuadMirrored; }

// The level editor's value for FlipX and FlipY.
inline constexpr uint8_t kFlipped = 255;

// From ObjectTextures. Warns of each quad edge that runs the wrong way; throws FatalError for the
// one kind that it cannot go on from.
void ConvertTextInfo(TRLevel& lvl, Warnings& warnings);

// From ObjectTexturesTR4, of TR4 as well as TR5. Throws FatalError for a rectangle outside the
// pages, and DataError for a value that the level editor's fields cannot hold.
void ConvertTR5TextInfo(TRLevel& lvl);

}  // namespace velkan
