#pragma once

#include <algorithm>
#include <cstring>

#include "platform/bytes.h"

namespace velkan {

// Which values a format allows for a signed count.
enum class Count { kOneOrMore, kZeroOrMore, kNegativeIsNone };

// A cursor over untrusted bytes. Every operation stays inside them or throws DataError, and no
// array is allocated before its bytes are known to be there.
class ByteReader {
public:
    // Whether a negative distance moves the cursor back or is an error.
    enum class Steps { kBothWays, kForwardOnly };

    explicit ByteReader(ByteView data, Steps steps = Steps::kBothWays)
        : data_(data), steps_(steps) {}

    int64_t Position() const { return static_cast<int64_t>(position_); }
    size_t Remaining() const { return data_.size() - position_; }
    bool NextIs(std::string_view tag) const {
        return AsText(data_.subspan(position_)).starts_with(tag);
    }

    void Seek(int64_t position) {
        if (position < 0 || position > std::ssize(data_)) Fail("a position lies outside the data");
        position_ = static_cast<size_t>(position);
    }

    void Skip(int64_t distance) {
        if (distance < 0 && steps_ == Steps::kForwardOnly) Fail("a size is negative");
        Seek(Position() + distance);
    }

    ByteView Take(size_t size) {
        if (size > Remaining()) Fail("the data ends early");
        position_ += size;
        return data_.subspan(position_ - size, size);
    }

    // Fills the arguments in order.
    template <Record... T>
    void Fields(T&... fields) {
        (std::memcpy(&fields, Take(sizeof(T)).data(), sizeof(T)), ...);
    }

    template <Record T>
    T Read() {
        T value;
        Fields(value);
        return value;
    }

    template <Record T>
    std::vector<T> Array(size_t count) {
        Expect(count, sizeof(T));
        const ByteView bytes = Take(count * sizeof(T));
        std::vector<T> values(count);
        std::ranges::copy(bytes, reinterpret_cast<uint8_t*>(values.data()));
        return values;
    }

    // Reads the count of the elements that follow, each of at least `elementBytes` bytes.
    template <class Width = int32_t>
    size_t ReadCount(Count rule, size_t elementBytes) {
        const int64_t stored = Read<Width>();
        if (stored < 0 && rule != Count::kNegativeIsNone) Fail("a count is negative");
        if (stored == 0 && rule == Count::kOneOrMore) Fail("a table is empty");
        const auto count = static_cast<size_t>(std::max<int64_t>(stored, 0));
        Expect(count, elementBytes);
        return count;
    }

    // A count, then that many records.
    template <Record T, class Width = int32_t>
    std::vector<T> Counted(Count rule) {
        return Array<T>(ReadCount<Width>(rule, sizeof(T)));
    }

    // The same for elements that are not stored as they are held: `readOne(*this)` reads each.
    template <class Width = int32_t, class ReadOne>
    auto Counted(Count rule, size_t elementBytes, ReadOne readOne) {
        std::vector<decltype(readOne(*this))> values(ReadCount<Width>(rule, elementBytes));
        for (auto& value : values) value = readOne(*this);
        return values;
    }

    // Steps over a count and its records; returns the count.
    template <class Width = int32_t>
    int64_t SkipCounted(int64_t elementBytes) {
        const int64_t count = Read<Width>();
        Skip(count * elementBytes);
        return count;
    }

private:
    void Expect(size_t count, size_t elementBytes) const {
        if (count > Remaining() / elementBytes) Fail("a count promises more than the data holds");
    }

    [[noreturn]] void Fail(const char* problem) const {
        throw DataError(problem + (" at byte " + std::to_string(position_)));
    }

    ByteView data_;
    Steps steps_;
    size_t position_ = 0;
};

}  // namespace velkan
