// A frame is a bounding box and an offset, then one rotation for each mesh of its object.
//
//   TR1       a count comes first; each rotation is two words, in the opposite order from TR4's
//   TR2, TR3  one word with an axis in bits 14 and 15 and a 10-bit angle, or else two words
//   TR4, TR5  the same, with a 12-bit angle
#include "convert/frames.h"

#include <algorithm>
#include <utility>

#include "convert/overlap_guard.h"
#include "level/rounding.h"
#include "level/run_log.h"
#include "platform/text.h"

namespace velkan {
namespace {

constexpr int kHeaderWords = 9;
constexpr uint16_t kAxisBits = 0xC000;
constexpr uint16_t kAngleBits = 0x03FF;
constexpr size_t kStepsPerWord = 16;

// TR4 turns in 4096 steps where TR2 and TR3 turn in 1024.
uint16_t WidenAngle(uint16_t word) {
    return static_cast<uint16_t>((word & kAxisBits) | (word & kAngleBits) << 2);
}

constexpr int TR1FrameWords(int rotations) { return kHeaderWords + 1 + 2 * rotations; }

// Rewrites a copy of the tables, one animation at a time. Positions are word indices.
class FrameRewriter {
public:
    explicit FrameRewriter(ConvertedFrames& tables)
        : animations_(tables.Animations),
          words_(tables.Frames),
          guard_("animations", kStepsPerWord * words_.size()) {}

    // False when the animation's own rotation count is not its object's number of meshes.
    bool RewriteTR1(size_t k, int numMeshes) {
        if (!InTable(words_, Start(k) + kHeaderWords)) return true;
        const int rotations = static_cast<int16_t>(words_[Start(k) + kHeaderWords]);
        if (std::in_range<uint8_t>(TR1FrameWords(rotations))) {
            animations_[k].FrameSize = static_cast<uint8_t>(TR1FrameWords(rotations));
        }
        // Each second word moves up past its first, over the count or the word that moved before.
        // The frame keeps its length, with a stale word at its end.
        ForEachFrame(k, numMeshes, TR1FrameWords(numMeshes), [this](int64_t& at) {
            if (InTable(words_, at + 2)) words_[at] = words_[at + 2];
            at += 2;
        });
        return rotations == numMeshes;
    }

    void RewriteTR2(size_t k, int numMeshes) {
        ForEachFrame(k, numMeshes, animations_[k].FrameSize, [this](int64_t& at) {
            const bool singleAxis = (words_[at] & kAxisBits) != 0;
            if (singleAxis) words_[at] = WidenAngle(words_[at]);
            at += singleAxis ? 1 : 2;
        });
    }

private:
    int64_t Start(size_t k) const { return animations_[k].FrameOffset / 2; }

    // No field holds it: an animation's frames run up to those of the next.
    int64_t FrameCount(size_t k) const {
        const int64_t end = k + 1 < animations_.size() ? Start(k + 1) : std::ssize(words_);
        const int frameSize = animations_[k].FrameSize;
        return frameSize == 0 ? 0 : DivideToNearest(end - Start(k), frameSize);
    }

    // Calls `rewrite` with the position of each rotation that starts inside the words; `rewrite`
    // moves the position on to the next.
    template <class Rewrite>
    void ForEachFrame(size_t k, int numMeshes, int frameWords, Rewrite rewrite) {
        if (numMeshes < 1 || frameWords < 1) return;
        const int64_t first = Start(k) + kHeaderWords;
        const int64_t framesBeforeWords = first < 0 ? (frameWords - 1 - first) / frameWords : 0;
        const int64_t end = std::min(first + FrameCount(k) * frameWords, std::ssize(words_));
        for (int64_t frame = first + framesBeforeWords * frameWords; frame < end;
             frame += frameWords) {
            int64_t at = frame;
            int mesh = 0;
            for (; mesh < numMeshes && InTable(words_, at); ++mesh) rewrite(at);
            guard_.Step(mesh);
        }
    }

    std::vector<Animation>& animations_;
    std::vector<uint16_t>& words_;
    OverlapGuard guard_;
};

}  // namespace

ConvertedFrames ConvertFrames(const TRLevel& lvl, const Catalogue& names, Warnings& warnings) {
    ConvertedFrames tables{lvl.Animations, lvl.Frames};
    if (!IsClassic(lvl.Version)) return tables;
    WriteLog("Converting frames");

    size_t owner = 0;
    size_t nextOwner = NextAnimatedMoveable(lvl, owner);
    bool errorPending = false;
    const auto ownerName = [&] {
        return NameOrEmpty(names.MoveableName(Game::kTR1, lvl.Moveables[owner].ID));
    };
    const auto reportPendingError = [&] {
        if (std::exchange(errorPending, false)) {
            warnings.push_back("Error converting animations from the " + ownerName());
        }
    };

    FrameRewriter rewriter(tables);
    for (int k = 0; k < lvl.NumAnimations(); ++k) {
        // The last moveable gets one message for all of its animations.
        if (owner + 1 < lvl.Moveables.size()) reportPendingError();
        if (nextOwner < lvl.Moveables.size() && k >= lvl.Moveables[nextOwner].AnimIndex) {
            owner = std::exchange(nextOwner, NextAnimatedMoveable(lvl, nextOwner));
        }
        const Moveable& moveable = At(lvl.Moveables, static_cast<int64_t>(owner), "moveable");
        if (lvl.Version != Game::kTR1) {
            rewriter.RewriteTR2(k, moveable.NumMeshes);
        } else if (!rewriter.RewriteTR1(k, moveable.NumMeshes)) {
            WriteLog("ERROR! Error when converting " + ownerName() + ", animation" +
                     SignedNumber(k - moveable.AnimIndex));
            errorPending = true;
        }
    }
    reportPendingError();
    return tables;
}

}  // namespace velkan
