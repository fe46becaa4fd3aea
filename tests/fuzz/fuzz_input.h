// The first byte of a fuzz input says what the rest is.
#pragma once

#include <cstdint>

#include "tests/support/test_level.h"

namespace velkan::test {

// Whole level files are mostly pixels, and TR4 hides its tables behind a checksum, so mutations of
// them seldom reach anything. An input may therefore be just the level data, to which the target
// adds a sound frame.
enum FuzzKind : uint8_t {
    kLevelData = 0,                              // Plus the game's index in kAllGames.
    kLevelFile = kLevelData + kAllGames.size(),  // The same.
    kProject = kLevelFile + kAllGames.size(),
    kSoundArchive,
    kNameList,
    kNumFuzzKinds,
};

// The frame around kLevelData: only TR1's pages are small enough to have two of.
inline TestLevel FuzzFrame(Game game) {
    TestLevel level(game);
    if (game == Game::kTR1) level.SetPages(2);
    level.Palette16[1] = {10, 20, 30, 0};
    return level;
}

}  // namespace velkan::test
