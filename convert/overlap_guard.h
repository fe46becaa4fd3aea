#pragma once

#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace velkan {

// The tables of a level point into one another, and a sound level's ranges lie side by side. In a
// damaged one they may all cover the same data, so that a small file asks for hours of work and
// gigabytes of output. The guard ends a walk that has taken far more steps than its data explains.
class OverlapGuard {
public:
    OverlapGuard(const char* ranges, size_t allowedSteps)
        : ranges_(ranges), stepsLeft_(allowedSteps + kGraceSteps) {}

    // Throws DataError.
    void Step(size_t steps = 1) {
        if (steps > stepsLeft_) throw DataError(std::string("its ") + ranges_ + " overlap");
        stepsLeft_ -= steps;
    }

private:
    // So that a little overlap is never held against a small level.
    static constexpr size_t kGraceSteps = size_t{1} << 20;

    const char* ranges_;
    size_t stepsLeft_;
};

}  // namespace velkan
