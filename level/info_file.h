#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/staged_files.h"
#include "platform/text.h"

namespace velkan {

// The report of one conversion. It belongs to the object set and reaches the disk with it.
class InfoFile {
public:
    static InfoFile OpenInfoFile(std::string path) { return InfoFile(std::move(path)); }

    void WriteInfo(std::string_view line) { AppendLine(text_, line); }

    void CloseInfoFile(StagedFiles& set) { set.Add(path_, std::exchange(text_, {})); }

private:
    explicit InfoFile(std::string path) : path_(std::move(path)) {}

    std::string path_;
    Bytes text_;
};

}  // namespace velkan
