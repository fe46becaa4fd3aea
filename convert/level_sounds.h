// A sound ID plays a sound detail, and a detail has up to 31 samples. Wave files are named for the
// ID and the sample's number, so naming one means finding an ID for its detail.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "level/level.h"

namespace velkan {

struct LevelSound {
    int id;  // 0 when no ID plays the detail.
    bool played;
    int number;  // Within the detail.
    int sample;  // FirstSample + number, not yet checked against any table.

    // As in "12-0".
    std::string Label() const { return std::to_string(id) + '-' + std::to_string(number); }
};

class LevelSounds {
public:
    // Which ID names a detail that several play.
    enum class Naming { kLowestID, kHighestID };

    // Looks at the IDs below `mapSize`.
    LevelSounds(const TRLevel& lvl, size_t mapSize, Naming naming);

    // Every sample of every detail, in order.
    void ForEach(const std::function<void(const LevelSound&)>& visit) const;

    // For each label, the sound that gets the wave file. Details that no ID plays share their
    // labels with sound 0: the last of them wins, but never against sound 0 itself.
    std::vector<LevelSound> OnePerLabel() const;

private:
    static constexpr int16_t kNotPlayed = -1;

    std::span<const SoundDetail> details_;
    std::vector<int16_t> ids_;
};

}  // namespace velkan
