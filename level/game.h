#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velkan {

// The numbers show in the run log, in file names and in WAS lines.
enum class Game : int32_t {
    kNone = 0,
    kTR1 = 1,
    kTR2 = 2,
    kTR3 = 3,
    kTR4 = 4,
    kTR5 = 5,
    kSoundArchive = 12,  // Not a level: a "main.sfx" was read last.
    kTR1Gold = 15,
    kTR5Del = 51,  // A file named "*del.trc", until it has been read to its end.
};

// The game whose rules a level follows.
constexpr Game BaseGame(Game game) {
    if (game == Game::kTR1Gold) return Game::kTR1;
    return game == Game::kTR5Del ? Game::kTR5 : game;
}

// TR1 to TR3: the games with palettes and coloured faces.
constexpr bool IsClassic(Game game) { return BaseGame(game) <= Game::kTR3; }

// TR2 and TR3 keep their samples in "main.sfx"; the other games keep them in the level.
constexpr bool UsesSoundArchive(Game game) { return game == Game::kTR2 || game == Game::kTR3; }

constexpr size_t SoundMapSize(Game game) {
    if (BaseGame(game) == Game::kTR1) return 256;
    return BaseGame(game) == Game::kTR5 ? 450 : 370;
}

inline std::string GameNumber(Game game) { return std::to_string(static_cast<int>(game)); }

}  // namespace velkan
