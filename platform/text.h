// Text is UTF-8 inside the programs and Windows-1252 ("ANSI") in the files they read and write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace velkan {

// Every byte has a character, so ToAnsi(FromAnsi(bytes)) gives the bytes back.
std::string FromAnsi(std::string_view ansi);

// A character that the code page lacks, or a byte that is not UTF-8, becomes "?".
std::string ToAnsi(std::string_view text);

// Raises the letters of the code page; as in ToAnsi, a character outside it becomes "?".
std::string UpperCase(std::string_view text);

// Lowers A to Z, which is all that switches, extensions and key names need.
std::string LowerCase(std::string_view text);

// A number with a blank in the place of its plus sign.
std::string SignedNumber(int64_t number);

// Adds one line to a text file: ANSI, ended by carriage return and line feed.
void AppendLine(Bytes& file, std::string_view text);

inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace velkan
