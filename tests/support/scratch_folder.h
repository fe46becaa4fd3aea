#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/bytes.h"

namespace velkan::test {

// By relative path the content of each file; a folder's path ends in "/".
using Snapshot = std::map<std::string, std::string>;

// A new temporary folder, removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path() const { return root_; }
    std::string operator/(const std::string& name) const { return root_ / name; }

    // Both make the folders on the way and return the full path.
    std::string Write(const std::string& name, ByteView content) const;
    std::string Write(const std::string& name, std::string_view content) const;

    std::string Read(const std::string& name) const;
    Snapshot Content() const;

    // Copies what the build ships beside the programs.
    void AddShippedFiles() const;

private:
    std::filesystem::path root_;
};

inline std::string Text(ByteView bytes) { return std::string(AsText(bytes)); }

}  // namespace velkan::test
