/*
 * Makes a temporary folder under a random name, reads and writes files below it by relative name,
 * and deletes it in the destructor. Content turns the whole tree into a sorted map, so two states
 * of a folder can be compared directly.
 */
#include "tests/support/scratch_folder.h"

#include <fstream>
#include <random>

#include "platform/files.h"

namespace velkan::test {
namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::random_device random;
    do {
        // create_directory returns false for a folder that exists, and another number is tried.
        root_ = fs::canonical(fs::temp_directory_path()) / ("velkan-" + std::to_string(random()));
    } while (!fs::create_directory(root_));
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string ScratchFolder::Write(const std::string& name, std::string_view content) const {
    const fs::path path = root_ / name;
    fs::create_directories(path.parent_path());
    // The flush belongs to the condition: without it a full disk could show only when the stream
    // closes, unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << content << std::flush)) {
        throw FileError::FromErrno(path);
    }
    return path;
}

std::string ScratchFolder::Write(const std::string& name, ByteView content) const {
    return Write(name, AsText(content));
}

std::string ScratchFolder::Read(const std::string& name) const {
    return Text(ReadFile(root_ / name));
}

Snapshot ScratchFolder::Content() const {
    Snapshot content;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
        const std::string name = entry.path().lexically_relative(root_);
        if (entry.is_directory()) {
            content[name + '/'] = "";
        } else {
            content[name] = Read(name);
        }
    }
    return content;
}

void ScratchFolder::AddShippedFiles() const {
    for (const char* name : {"TR4Objects.dat", "velkan.sam", "velkan.sfx", "velkan.swd"}) {
        fs::copy_file(fs::path(VELKAN_SHIPPED_DIR) / name, root_ / name);
    }
}

}  // namespace velkan::test
