/*
 * Finds an ID for each sound detail by one pass over the sound map, then lists the details'
 * samples under that ID. ForEach yields every sample; OnePerLabel builds on it and keeps one per
 * label, sorted by ID and then by number.
 */
#include "convert/level_sounds.h"

#include <map>
#include <utility>

namespace velkan {

LevelSounds::LevelSounds(const TRLevel& lvl, size_t mapSize, Naming naming)
    : details_(lvl.SoundDetails), ids_(details_.size(), kNotPlayed) {
    for (size_t id = 0; id < mapSize; ++id) {
        const int16_t detail = lvl.SoundMap[id];
        // For a detail played by IDs 5 and 9, kLowestID keeps 5 and kHighestID lets 9 overwrite
        // it. Map entries that name no detail are passed over.
        if (InTable(ids_, detail) && (naming == Naming::kHighestID || ids_[detail] == kNotPlayed)) {
            ids_[detail] = static_cast<int16_t>(id);
        }
    }
}

void LevelSounds::ForEach(const std::function<void(const LevelSound&)>& visit) const {
    for (size_t i = 0; i < details_.size(); ++i) {
        const bool played = ids_[i] != kNotPlayed;
        for (int number = 0; number < details_[i].NumSamples(); ++number) {
            visit({played ? ids_[i] : 0, played, number, details_[i].FirstSample + number});
        }
    }
}

std::vector<LevelSound> LevelSounds::OnePerLabel() const {
    std::map<std::pair<int, int>, LevelSound> byLabel;
    ForEach([&byLabel](const LevelSound& sound) {
        LevelSound& holder = byLabel[{sound.id, sound.number}];
        // A new map entry starts with `played` false, so the first sound with a label always moves
        // in.
        if (!holder.played) holder = sound;
    });
    std::vector<LevelSound> sounds;
    sounds.reserve(byLabel.size());
    for (const auto& [label, sound] : byLabel) sounds.push_back(sound);
    return sounds;
}

}  // namespace velkan
