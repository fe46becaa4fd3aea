#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/bytes.h"

namespace velkan {

// Whether new files are on the disk before they replace the earlier ones. If not, a power cut soon
// afterwards can leave neither, so that is only for files that can be made again.
enum class Durability { kCached, kFlushed };

// Files that are replaced together or not at all. Nothing touches the disk before Commit, so a
// job that fails, or is killed while it waits for the user, leaves no trace.
class StagedFiles {
public:
    void Add(std::string path, Bytes content);

    // Without a copy: the bytes must live until Commit.
    void AddView(std::string path, ByteView content);

    // Made if it can be; a folder that is needed and missing shows in the files that belong in it.
    void AddFolder(std::string path);

    // Writes every file beside its target, then renames them all. After a failure, thrown as
    // FileError, the targets are as they were and nothing new is left.
    void Commit(Durability durability = Durability::kCached) const;

private:
    struct File {
        std::string path;
        std::variant<Bytes, ByteView> content;
    };

    std::vector<std::string> folders_;
    std::vector<File> files_;
};

// The same for a single file.
void ReplaceFile(const std::string& path, ByteView content);

// Throws the FileError that can be foreseen for a target, so that a long job may fail early.
void CheckWritable(const std::string& path);

}  // namespace velkan
