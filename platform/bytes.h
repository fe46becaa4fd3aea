// The vocabulary of binary files: byte blocks, plain records, and what is thrown when they lie.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velkan {

static_assert(std::endian::native == std::endian::little, "records are copied as they are stored");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// A type without gaps, whose bytes in memory are its bytes in a file.
template <class T>
concept Record = std::has_unique_object_representations_v<T>;

// A file's content contradicts its format or itself.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class Table>
bool InTable(const Table& table, int64_t index) {
    return index >= 0 && index < std::ssize(table);
}

// The element that an index from a file names; `what` is the element's name in the error.
template <class Table>
auto& At(Table& table, int64_t index, std::string_view what) {
    if (!InTable(table, index)) {
        throw DataError(std::string(what) + ' ' + std::to_string(index) + " does not exist");
    }
    return table[static_cast<size_t>(index)];
}

}  // namespace velkan
