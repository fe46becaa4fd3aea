/*
 * Converts between Windows-1252 bytes and UTF-8 one character at a time, with the Unicode code as
 * the step between. FromAnsi maps a byte to its code and encodes it; ToAnsi decodes a character
 * and then searches for its byte. UpperCase goes through ToAnsi and back, so it loses what ToAnsi
 * loses, while LowerCase leaves bytes outside A to Z as they are.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>

namespace velkan {
namespace {

constexpr char kMissing = '?';

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. Its five gaps stand for themselves.
constexpr char32_t kFirstSpecial = 0x80;
constexpr std::array<char32_t, 32> kSpecials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsSpecial(char32_t code) {
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

char AnsiByte(char32_t code) {
    // Outside the special range, code and byte are the same number. Inside it the table decides:
    // 0x20AC is entry 0 and gives byte 0x80, 0x81 finds itself, but the code 0x80 is not listed
    // and becomes "?".
    if (code <= 0xFF && !IsSpecial(code)) return static_cast<char>(code);
    const auto* special = std::ranges::find(kSpecials, code);
    if (special == kSpecials.end()) return kMissing;
    return static_cast<char>(kFirstSpecial + (special - kSpecials.begin()));
}

// No character of the code page needs more than three bytes.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    if (code < 0x800) {
        // The shift binds tighter than the "or". 0xE9 becomes C3 A9 here, and 0x20AC becomes E2 82
        // AC in the other branch.
        text += static_cast<char>(0xC0 | code >> 6);
    } else {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
}

// Removes the first character from a text that is not empty, and returns its code.
char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, and exactly one for a
    // continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kMissing;

    char32_t code = lead & 0x7FU >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, so the next call starts with it: C3
        // followed by "A" gives "?A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kMissing;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool overlong = code < 0x80;
    return overlong ? kMissing : code;
}

char UpperAnsi(char letter) {
    const auto byte = static_cast<uint8_t>(letter);
    // 0xF7 is the division sign, which has no capital.
    const bool latin =
        (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte < 0xFF && byte != 0xF7);
    if (latin) return static_cast<char>(byte - 0x20);
    if (byte == 0x9A || byte == 0x9C || byte == 0x9E) return static_cast<char>(byte - 0x10);  // šœž
    return byte == 0xFF ? '\x9F' : letter;                                                    // ÿ
}

}  // namespace

std::string FromAnsi(std::string_view ansi) {
    std::string text;
    for (const uint8_t byte : AsBytes(ansi)) {
        AppendUtf8(text, IsSpecial(byte) ? kSpecials[byte - kFirstSpecial] : byte);
    }
    return text;
}

std::string ToAnsi(std::string_view text) {
    std::string ansi;
    while (!text.empty()) ansi += AnsiByte(TakeUtf8(text));
    return ansi;
}

std::string UpperCase(std::string_view text) {
    std::string ansi = ToAnsi(text);
    std::ranges::transform(ansi, ansi.begin(), UpperAnsi);
    return FromAnsi(ansi);
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string SignedNumber(int64_t number) {
    return std::string(number < 0 ? "" : " ").append(std::to_string(number));
}

void AppendLine(Bytes& file, std::string_view text) {
    const std::string line = ToAnsi(text).append(kLineEnd);
    file.insert(file.end(), line.begin(), line.end());
}

}  // namespace velkan
