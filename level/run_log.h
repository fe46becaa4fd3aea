// "Velkan.log" in the program folder: one line for each step of this run.
#pragma once

#include <string>
#include <string_view>

namespace velkan {

// Creates the log anew. Where that fails, the program runs without one.
void OpenLog(const std::string& programFolder);

// The text is in the file when the call returns, however the program ends.
void WriteLog(std::string_view text, bool newLine = true);

void CloseLog();

}  // namespace velkan
