#include "app/command_line.h"

#include "platform/text.h"

namespace velkan {
namespace {

constexpr std::string_view kBatchSwitch = "/makewas";

// With its blanks, so that a folder such as /home/a/exports is not taken for it.
constexpr std::string_view kExportSwitch = " /export ";

}  // namespace

bool IsBatchCommand(const std::string& commandLine) {
    return LowerCase(commandLine).starts_with(kBatchSwitch);
}

std::optional<BatchRequest> ParseBatchCommand(const std::string& commandLine) {
    const size_t levelStart = kBatchSwitch.size() + 1;
    const size_t levelEnd = commandLine.find(kExportSwitch);
    if (levelEnd == std::string::npos || levelEnd <= levelStart) return std::nullopt;

    const std::string levelPath = commandLine.substr(levelStart, levelEnd - levelStart);
    const std::string wasPath = commandLine.substr(levelEnd + kExportSwitch.size());
    if (wasPath.empty()) return std::nullopt;
    return BatchRequest{levelPath, wasPath};
}

}  // namespace velkan
