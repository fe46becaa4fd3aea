/*
 * Works out how many animations a moveable owns from where the next animated one starts, and
 * refuses to save a level that was read only in part.
 */
#include "level/level.h"

namespace velkan {

size_t NextAnimatedMoveable(const TRLevel& lvl, size_t model) {
    size_t next = model + 1;
    while (next < lvl.Moveables.size() && lvl.Moveables[next].AnimIndex == kNoAnimation) ++next;
    return next;
}

int64_t GetAnimCount(const TRLevel& lvl, size_t model) {
    const int first = lvl.Moveables[model].AnimIndex;
    // Starts of 10, none and 25 give the first model 15.
    if (first == kNoAnimation) return 0;
    const size_t next = NextAnimatedMoveable(lvl, model);
    const bool isLast = next == lvl.Moveables.size();
    return (isLast ? lvl.NumAnimations() : lvl.Moveables[next].AnimIndex) - first;
}

void RequireSaveable(const TRLevel& lvl) {
    if (!lvl.Saveable) throw DataError("the level was not read completely (" + lvl.ReadError + ')');
}

}  // namespace velkan
