#pragma once

#include <utility>

#include "platform/bytes.h"

namespace velkan {

// Builds a binary file in memory, field after field and without gaps.
class ByteWriter {
public:
    size_t Size() const { return bytes_.size(); }

    // Hands the bytes over and starts anew.
    Bytes Release() { return std::exchange(bytes_, {}); }

    // Spares a large file from being copied as it grows.
    void Reserve(size_t moreBytes) { bytes_.reserve(bytes_.size() + moreBytes); }

    void Append(ByteView bytes);
    void Zeros(size_t count);

    template <Record... T>
    void Fields(const T&... fields) {
        (Append({reinterpret_cast<const uint8_t*>(&fields), sizeof(T)}), ...);
    }

    template <class Table>
    requires Record<typename Table::value_type>
    void Array(const Table& table) {
        Append({reinterpret_cast<const uint8_t*>(table.data()), std::span(table).size_bytes()});
    }

    template <class Width = int32_t>
    void WriteCount(size_t count) {
        if (!std::in_range<Width>(count)) {
            throw DataError("a table of " + std::to_string(count) + " entries is too long");
        }
        Fields(static_cast<Width>(count));
    }

    // A count, then the records.
    template <class Width = int32_t, class Table>
    void Counted(const Table& table) {
        WriteCount<Width>(table.size());
        Array(table);
    }

private:
    Bytes bytes_;
};

}  // namespace velkan
