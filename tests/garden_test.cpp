/*
 * Tests the slot-argument parser, which turns a one-based plot number into a zero-based index on a
 * field of a given size or returns a localised error, and the short duration formatter.
 */
#include "game/garden.h"

#include <gtest/gtest.h>

#include "commands/args.h"
#include "l10n/durations.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::LangScope;

TEST(ParseSlotArg, ReadsPlotNumbersOnA24PlotField) {
  struct Case {
    const char* text;
    int index;
  };
  // A leading plus and leading zeros are accepted; zero, numbers past the field, signs on
  // negatives, decimals, a lone plus and numbers too long for an integer are all rejected.
  const Case cases[] = {{"1", 0},
                        {"24", 23},
                        {"+3", 2},
                        {"03", 2},
                        {"0", -1},
                        {"25", -1},
                        {"-3", -1},
                        {"x", -1},
                        {"2.5", -1},
                        {"+", -1},
                        {"99999999999999999999999", -1}};
  for (const Case& c : cases) {
    const SlotArg arg = parseSlotArg(c.text, 24);
    EXPECT_EQ(arg.index, c.index) << c.text;
    if (c.index < 0) {
      EXPECT_EQ(arg.error, "invalid slot \"" + std::string(c.text) + "\"");
    } else {
      EXPECT_FALSE(arg.error);
    }
  }
}

TEST(ParseSlotArg, EmptyTextAsksForASlotInRange) {
  // The error gives the valid range from the field size passed in.
  EXPECT_EQ(parseSlotArg("", 24).error, "slot required (1-24)");
  EXPECT_EQ(parseSlotArg("", 32).error, "slot required (1-32)");
  LangScope polish(AppLang::pl);
  EXPECT_EQ(parseSlotArg("", 24).error, "wymagany slot (1-24)");
  EXPECT_EQ(parseSlotArg("x", 24).error, "nieprawidłowy slot \"x\"");
}

TEST(FormatDur, WritesShortDurations) {
  struct Case {
    double ms;
    const char* text;
  };
  // Negative times clamp to 0s, and partial seconds round up: 1 ms is 1s and 59,001 ms becomes 60
  // s, shown as 1m. From an hour on, seconds are dropped.
  const Case cases[] = {
      {0, "0s"},         {1, "1s"},          {-5000, "0s"},     {45000, "45s"},
      {59001, "1m"},     {61000, "1m1s"},    {90000, "1m30s"},  {1200000, "20m"},
      {3599001, "1h0m"}, {5430000, "1h30m"}, {7500000, "2h5m"}, {999.5, "1s"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatDur(c.ms), c.text) << c.ms;
}

}  // namespace
}  // namespace velmora
