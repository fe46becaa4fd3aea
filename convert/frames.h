#pragma once

#include <vector>

#include "level/catalogue.h"
#include "level/level.h"
#include "platform/dialogs.h"

namespace velkan {

// The tables that change with the layout of the frames.
struct ConvertedFrames {
    std::vector<Animation> Animations;
    std::vector<uint16_t> Frames;
};

// The level's frames in TR4's layout, which is the level editor's. What lies outside the frame
// words is passed over, and a TR1 animation that does not fit its object gives a warning.
ConvertedFrames ConvertFrames(const TRLevel& lvl, const Catalogue& names, Warnings& warnings);

}  // namespace velkan
