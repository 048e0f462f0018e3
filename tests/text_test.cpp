#include "util/text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Text, LowerCasesPolishAndAscii) {
  EXPECT_EQ(toLowerUtf8("JĘZYK"), "język");
  EXPECT_EQ(toLowerUtf8("ŻÓŁĆ ŚĄŃŹ"), "żółć śąńź");
  EXPECT_EQ(toLowerUtf8("ĄĆĘŁŃÓŚŹŻ"), "ąćęłńóśźż");
  EXPECT_EQ(toLowerUtf8("ΣΩ ЖЁ"), "σω жё");
  EXPECT_EQ(toLowerUtf8("MiXeD 123 ☘️"), "mixed 123 ☘️");
  EXPECT_EQ(toLowerUtf8(std::string("A\xff"
                                    "B")),
            "a\xff"
            "b");
}

TEST(Text, UpperCasesPolishAndAsciiAndRoundTrips) {
  EXPECT_EQ(toUpperUtf8("rośliny — sadź lub sprzedaj"), "ROŚLINY — SADŹ LUB SPRZEDAJ");
  EXPECT_EQ(toUpperUtf8("żółć śąńź ę"), "ŻÓŁĆ ŚĄŃŹ Ę");
  EXPECT_EQ(toUpperUtf8("dishes ☘️ 42"), "DISHES ☘️ 42");
  EXPECT_EQ(toLowerUtf8(toUpperUtf8("zażółć gęślą jaźń")), "zażółć gęślą jaźń");
}

TEST(Text, SplitsKeepingEmptyEndPieces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(splitWhitespace(""), V{""});
  EXPECT_EQ(splitWhitespace("pl"), V{"pl"});
  EXPECT_EQ(splitWhitespace("sell "), (V{"sell", ""}));
  EXPECT_EQ(splitWhitespace(" pl"), (V{"", "pl"}));
  EXPECT_EQ(splitWhitespace("a \t  b"), (V{"a", "b"}));
  EXPECT_EQ(splitWords("  water   5 "), (V{"water", "5"}));
  EXPECT_TRUE(splitWords("   ").empty());
}

TEST(Text, TrimsUnicodeSpaces) {
  EXPECT_EQ(trimSpace("\xC2\xA0 x y\t\n"), "x y");
  EXPECT_EQ(trimSpace("\xE3\x80\x80x\xE2\x80\xAF\xEF\xBB\xBF"), "x");  // ideographic, narrow, BOM
  EXPECT_EQ(trimSpace("   "), "");
}

// Ill-formed bytes are never read as the letter or space their bits would spell: each one is a
// byte of its own, kept as it is, and the character after it stays whole.
TEST(Text, IllFormedBytesAreNeitherLettersNorSpaces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(toLowerUtf8("\xC0\xAF"), "\xC0\xAF");  // an overlong "/"
  EXPECT_EQ(toLowerUtf8(std::string("\xC3") + "A"), std::string("\xC3") + "a");
  EXPECT_EQ(toUpperUtf8("\xE2\x82z\xED\xA0\x80"), "\xE2\x82Z\xED\xA0\x80");
  EXPECT_EQ(trimSpace("\xC0\xA0x\xC0\xA0"), "\xC0\xA0x\xC0\xA0");  // an overlong U+00A0
  EXPECT_EQ(trimSpace("\x80 x"), "\x80 x");
  EXPECT_EQ(splitWords("x\xC0\xA0y z"), (V{"x\xC0\xA0y", "z"}));
  EXPECT_EQ(textUnits(std::string("\xC3") + "A"), 2u);
  EXPECT_EQ(textUnits("\xF0\x9F\x8D"), 3u);
  EXPECT_EQ(textUnits("🥕ż"), 3u);
}

}  // namespace
}  // namespace velmora
