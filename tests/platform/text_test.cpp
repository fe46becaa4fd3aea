/*
 * Checks the conversion between UTF-8 and the one-byte ANSI code page in both directions, and
 * upper-casing within that page.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace velkan {
namespace {

TEST(Text, EveryAnsiByteComesBackUnchanged) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(ToAnsi(FromAnsi(all)), all);
    EXPECT_EQ(FromAnsi("\x80\xE9\x9F"), "€éŸ");
}

TEST(Text, WhatTheCodePageLacksBecomesOneQuestionMark) {
    EXPECT_EQ(ToAnsi("aЖ日😀z"), "a???z");
    EXPECT_EQ(ToAnsi("\xFFx\xC3"), "?x?");
    EXPECT_EQ(ToAnsi("\xC0\x8A"), "?") << "an overlong line feed";
}

// The page holds no capital for ß and µ, so they stay as they are.
TEST(Text, UpperCaseCoversTheCodePage) { EXPECT_EQ(UpperCase("az.éþÿšœžß÷µ"), "AZ.ÉÞŸŠŒŽß÷µ"); }

}  // namespace
}  // namespace velkan
