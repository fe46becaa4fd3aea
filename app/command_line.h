// /makewas <level file> /export <WAS file>
//
// The line is one text, so a path may hold blanks. Quotation marks in it are part of the path.
#pragma once

#include <optional>
#include <string>

namespace velkan {

struct BatchRequest {
    std::string levelPath;
    std::string wasPath;
};

bool IsBatchCommand(const std::string& commandLine);

// Nothing when the line describes no conversion.
std::optional<BatchRequest> ParseBatchCommand(const std::string& commandLine);

}  // namespace velkan
