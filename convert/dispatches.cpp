/*
 * Follows each moveable to its animations, from these to their state changes and on to the
 * dispatches, and corrects in a copy those whose next animation is not the moveable's own. Each
 * stage hands its range to ForRange, which checks every index and charges one guard shared by the
 * whole walk.
 */
#include "convert/dispatches.h"

#include "convert/overlap_guard.h"

namespace velkan {
namespace {

constexpr size_t kStepsPerEntry = 16;

// Visits the entries of a table that another entry names by first index and count.
template <class Table, class Visit>
void ForRange(Table& table, int64_t first, int64_t count, const char* what, OverlapGuard& guard,
              Visit visit) {
    for (int64_t i = first; i < first + count; ++i) {
        guard.Step();
        visit(At(table, i, what));
    }
}

}  // namespace

std::vector<AnimDispatch> FixAnimDispatches(const TRLevel& lvl) {
    std::vector<AnimDispatch> dispatches = lvl.AnimDispatches;
    const size_t entries = lvl.Animations.size() + lvl.StateChanges.size() + dispatches.size();
    OverlapGuard guard("state changes", kStepsPerEntry * entries);
    for (size_t model = 0; model < lvl.Moveables.size(); ++model) {
        const int16_t first = lvl.Moveables[model].AnimIndex;
        const int64_t count = GetAnimCount(lvl, model);
        const auto fixDispatch = [&](AnimDispatch& dispatch) {
            // With first 10 and count 4, a dispatch to animation 13 stays, while one to 14 goes to
            // 10 and that animation's FrameStart.
            if (dispatch.NextAnimation >= first && dispatch.NextAnimation < first + count) return;
            dispatch.NextAnimation = first;
            // The plain index holds because the walk has already passed `first` through At.
            dispatch.NextFrame = lvl.Animations[first].FrameStart;
        };
        const auto fixChange = [&](const StateChange& change) {
            ForRange(dispatches, change.AnimDispatch, change.NumAnimDispatches, "dispatch", guard,
                     fixDispatch);
        };
        const auto fixAnimation = [&](const Animation& animation) {
            ForRange(lvl.StateChanges, animation.StateChangeOffset, animation.NumStateChanges,
                     "state change", guard, fixChange);
        };
        ForRange(lvl.Animations, first, count, "animation", guard, fixAnimation);
    }
    return dispatches;
}

}  // namespace velkan
