#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>

namespace velkan {
namespace fs = std::filesystem;
namespace {

constexpr char kSeparator = static_cast<char>(fs::path::preferred_separator);

// Every format here addresses its content with signed 32-bit values.
constexpr uintmax_t kMaxFileBytes = std::numeric_limits<int32_t>::max();
constexpr uintmax_t kPieceBytes = 65536;

size_t TitleStart(std::string_view path) {
    const size_t separator = path.rfind(kSeparator);
    return separator == std::string_view::npos ? 0 : separator + 1;
}

}  // namespace

FileError FileError::FromErrno(const std::string& path) {
    return {path, std::generic_category().message(errno)};
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    return (std::string(folder) + kSeparator).append(name);
}

std::string FolderOf(std::string_view path) {
    return std::string(path.substr(0, TitleStart(path)));
}

std::string GetTitle(std::string_view path) { return std::string(path.substr(TitleStart(path))); }

bool IsMissing(const std::string& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type() == fs::file_type::not_found;
}

bool IsSameFile(const std::string& first, const std::string& second) {
    std::error_code ignored;
    return fs::equivalent(first, second, ignored);
}

Bytes ReadFile(const std::string& path) {
    // Folders, pipes and devices have no size, so none of them is ever opened.
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) throw FileError(path, error.message());
    if (size > kMaxFileBytes) throw FileError(path, "File too large");

    std::ifstream file(path, std::ios::binary);
    if (!file) throw FileError::FromErrno(path);
    // In pieces, because a vector made at its full size would first be filled with zeros.
    Bytes bytes;
    bytes.reserve(size);
    Bytes piece;
    while (bytes.size() < size) {
        piece.resize(std::min(kPieceBytes, size - bytes.size()));
        if (!file.read(reinterpret_cast<char*>(piece.data()), std::ssize(piece))) {
            throw FileError(path, "Could not be read to its end");
        }
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    }
    return bytes;
}

}  // namespace velkan
