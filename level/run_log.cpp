/*
 * Keeps one output stream for the whole run: opening replaces it and writes a heading of version,
 * date and rule, and later lines go through the same stream until it is closed.
 */
#include "level/run_log.h"

#include <fstream>

#include "level/version.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

namespace velkan {
namespace {

constexpr size_t kColumnsBeforeDate = 28;
constexpr size_t kRuleLength = 27;

std::ofstream& LogFile() {
    static std::ofstream file;
    return file;
}

}  // namespace

void OpenLog(const std::string& programFolder) {
    LogFile() = std::ofstream(JoinPath(programFolder, "Velkan.log"), std::ios::binary);
    std::string created = "File created on ";
    // The 16 characters are padded with 12 spaces, so the date starts at column 29.
    created.resize(kColumnsBeforeDate, ' ');
    WriteLog(kFixedVersionText);
    WriteLog(created + ShortDate());
    WriteLog(std::string(kRuleLength, '-'));
}

void WriteLog(std::string_view text, bool newLine) {
    if (LogFile().is_open()) LogFile() << ToAnsi(text) << (newLine ? kLineEnd : "") << std::flush;
}

void CloseLog() { LogFile().close(); }

}  // namespace velkan
