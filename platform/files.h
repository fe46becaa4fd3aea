// Paths are the host's own bytes, kept in strings because the programs cut and extend them as text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace velkan {

// A file cannot be used. what() names the file and the cause.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& cause)
        : std::runtime_error(path + ": " + cause) {}

    // With the cause that the C library reported last.
    static FileError FromErrno(const std::string& path);
};

std::string JoinPath(std::string_view folder, std::string_view name);

// A path is its folder, with the last separator, followed by its title. Either may be empty.
std::string FolderOf(std::string_view path);
std::string GetTitle(std::string_view path);

// True only when it is certain that nothing has this name.
bool IsMissing(const std::string& path);

bool IsSameFile(const std::string& first, const std::string& second);

// The whole of a regular file; never creates one. Throws FileError.
Bytes ReadFile(const std::string& path);

}  // namespace velkan
