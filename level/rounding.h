#pragma once

#include <cmath>
#include <cstdint>

namespace velkan {

// The nearest whole quotient, a half going to the even neighbour. Exact for 32-bit operands.
inline int64_t DivideToNearest(int64_t dividend, int64_t divisor) {
    return std::llrint(static_cast<double>(dividend) / static_cast<double>(divisor));
}

}  // namespace velkan
