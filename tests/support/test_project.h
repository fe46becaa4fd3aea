#pragma once

#include <optional>
#include <vector>

#include "platform/bytes.h"

namespace velkan::test {

struct TestRoom {
    struct Entry {
        int16_t type;
        size_t bodyBytes;
    };

    std::vector<Entry> objects = {{0x08, 40}, {0x10, 50}};
    std::vector<Entry> lights = {{0x4000, 70}, {0x4800, 40}, {0x4400, 40}, {0x4C00, 40}};
    int16_t gridSize1 = 3, gridSize2 = 2;
};

// A project file with these slots. Its trailer has the word "pages.tga" and two entries.
Bytes ProjectFile(const std::vector<std::optional<TestRoom>>& slotList);

}  // namespace velkan::test
