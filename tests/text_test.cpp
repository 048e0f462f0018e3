#include "util/text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Text, LowerCasesPolishAndAscii) {
  EXPECT_EQ(toLowerUtf8("JĘZYK"), "język");
  EXPECT_EQ(toLowerUtf8("ŻÓŁĆ ŚĄŃŹ"), "żółć śąńź");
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
  EXPECT_EQ(trimSpace("   "), "");
}

}  // namespace
}  // namespace velmora
