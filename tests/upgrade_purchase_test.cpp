/*
 * Exercises purchaseUpgrade end to end. Each test builds a GameState at a chosen farmer level and
 * credit balance, buys through a fixed-seed helper at one fixed time, and then checks the result
 * text, the credits, the stored tier and side effects such as the forecast length or the added row
 * of plots. Refusals must leave the state equal to a copy taken before the call. The purchase-note
 * and status-label helpers are checked in English and Polish, and the legacy calendar item
 * migration is checked to fold inventory counts into the upgrade tier. The tools upgrade command
 * runs through a Harness router whose output rows are compared line by line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/progression.h"
#include "config/soils.h"
#include "config/upgrades.h"
#include "game/farmer.h"
#include "game/upgrades.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::Harness;
using velmora::testing::LangScope;
using velmora::testing::plainGame;

// Fixed time passed to every purchase so results never depend on the clock; it also serves as the
// planting and mood time of the pre-filled plot below.
constexpr std::int64_t kNow = 1'700'000'000'000;

// Starts from plainGame and sets farmXp to exactly the table threshold for `level`, so the farmer
// sits at that level with no spare XP; e.g. atLevel(2, 85) is one level short of the cooking
// skill's first gate.
GameState atLevel(int level, std::int64_t credits) {
  GameState state = plainGame(kNow);
  state.farmXp = farmerXpTable()[level];
  state.credits = credits;
  return state;
}

// A fresh SeededRandom(7) on every call makes any random choice inside purchaseUpgrade, such as
// which obstacles fill a new row, repeat the same way between runs.
ActionResult buy(GameState& state, std::string_view id) {
  SeededRandom random(7);
  return purchaseUpgrade(state, id, kNow, random);
}

TEST(PurchaseUpgrade, CookingSkillFollowsTheLevelGateTierByTier) {
  // Level 2 with 85$, exactly the T1 price, so the refusal can come only from the level gate and
  // not from the balance.
  GameState state = atLevel(2, 85);
  EXPECT_EQ(buy(state, "cookskill").error, "👩\u200D🍳 Cooking skill locked — farmer lv 3 (you: 2)");

  state = atLevel(3, 85);
  const ActionResult first = buy(state, "cookskill");
  ASSERT_TRUE(first.ok) << first.error.value_or("");
  EXPECT_EQ(first.message, "unlocked 👩\u200D🍳 Cooking skill T1 (−85$) · cook success 60%");
  // The T1 price of 85 leaves 85 − 85 = 0 credits.
  EXPECT_EQ(state.credits, 0);
  EXPECT_EQ(upgradeTier(state, "cookskill"), 1);

  // 155 is the T2 price, yet level 3 is still refused because T2's gate is level 4, so each tier
  // carries its own gate.
  state.credits = 155;
  EXPECT_EQ(buy(state, "cookskill").error, "👩\u200D🍳 Cooking skill locked — farmer lv 4 (you: 3)");
  state.farmXp = farmerXpTable()[4];
  const ActionResult second = buy(state, "cookskill");
  ASSERT_TRUE(second.ok) << second.error.value_or("");
  EXPECT_EQ(second.message, "upgraded 👩\u200D🍳 Cooking skill → T2 (−155$) · cook success 70%");
  EXPECT_EQ(state.upgrades.get("cookskill"), 2);
}

TEST(PurchaseUpgrade, RefusalsChangeNothing) {
  struct Case {
    const char* id;
    int level;
    std::int64_t credits;
    std::int64_t storedTier;
    const char* error;
  };
  // Covers an id that is no upgrade, an obstacle id, a balance one short of the price (309 against
  // 310), a one-tier upgrade already held, a stored 12 past cookskill's nine tiers (reported as
  // maxed at T9), and a level one below the hive gate.
  const Case cases[] = {
      {"spade", 35, 99999, 0, "unknown item \"spade\""},
      {"beehive", 35, 99999, 0, "unknown item \"beehive\""},
      {"harvestskill", 1, 309, 0, "need 310$ (have 309$)"},
      {"fieldrow", 35, 99999, 1, "📐 Extra row already maxed (T1)"},
      {"cookskill", 35, 99999, 12, "👩\u200D🍳 Cooking skill already maxed (T9)"},
      {"hive", 16, 99999, 0, "🐝 Hive locked — farmer lv 17 (you: 16)"},
  };
  for (const Case& c : cases) {
    GameState state = atLevel(c.level, c.credits);
    // Only a positive stored tier is written, so the other cases start with no entry for the id.
    if (c.storedTier > 0) state.upgrades.set(c.id, c.storedTier);
    // Copy taken before the call; equality afterwards shows that a refusal changes nothing that
    // GameState's equality compares.
    const GameState before = state;
    const ActionResult result = buy(state, c.id);
    EXPECT_FALSE(result.ok) << c.id;
    EXPECT_EQ(result.error, c.error) << c.id;
    EXPECT_EQ(state, before) << c.id;
  }
}

// Every upgrade bought from nothing to its last tier costs exactly the sum of its tier prices.
TEST(PurchaseUpgrade, EveryUpgradeClimbsToItsLastTierAndThenIsMaxed) {
  // Level 35 and a million credits let the ASSERT on each buy check that the climb succeeds tier
  // after tier.
  for (const UpgradeDef& def : upgrades()) {
    GameState state = atLevel(35, 1'000'000);
    std::int64_t spent = 0;
    for (const UpgradeTierDef& tier : def.tiers) {
      const ActionResult result = buy(state, def.id);
      ASSERT_TRUE(result.ok) << def.id << " T" << tier.tier << ": " << result.error.value_or("");
      EXPECT_EQ(upgradeTier(state, def.id), tier.tier) << def.id;
      // rfind(prefix, 0) == 0 means the message starts with the prefix: T1 reads "unlocked ",
      // every later tier "upgraded ".
      EXPECT_EQ(result.message->rfind(tier.tier == 1 ? "unlocked " : "upgraded ", 0), 0u);
      spent += tier.price;
    }
    EXPECT_EQ(state.credits, 1'000'000 - spent) << def.id;
    // One buy past the last tier must fail, with the tier count in the text, e.g. "already maxed
    // (T3)" for the three-tier calendar.
    const ActionResult again = buy(state, def.id);
    EXPECT_FALSE(again.ok) << def.id;
    EXPECT_NE(again.error->find("already maxed (T" + std::to_string(def.tiers.size()) + ")"),
              std::string::npos)
        << again.error.value_or("");
  }
}

TEST(PurchaseUpgrade, TheCalendarFillsItsForecastToEachTiersLength) {
  GameState state = atLevel(35, 1'000'000);
  // Successive calendar buys set the forecast to each tier's length: 3 entries after T1, 4 after
  // T2, 5 after T3.
  const std::size_t lengths[] = {3, 4, 5};
  for (const std::size_t length : lengths) {
    ASSERT_TRUE(buy(state, "weathercal").ok);
    EXPECT_EQ(state.weather.forecast.size(), length);
  }
}

TEST(PurchaseUpgrade, TheExtraRowArrivesAsEightObstaclePlots) {
  // 6380 exactly pays for the row, so credits end at zero, and level 14 is enough to unlock it.
  GameState state = atLevel(14, 6380);
  // A planted plot among the first rows checks that existing slots, not only empty ones, survive
  // the extension unchanged.
  state.slots[3] = PlotSlot::plant(
      {.moodAt = kNow, .moodId = "fresh", .plantId = "grass", .plantedAt = kNow, .soilId = "loam"});
  const std::vector<PlotSlot> firstRows = state.slots;
  const ActionResult result = buy(state, "fieldrow");
  ASSERT_TRUE(result.ok) << result.error.value_or("");
  EXPECT_EQ(result.message, "unlocked 📐 Extra row T1 (−6380$) · 4×8 plots, buried in junk");
  // The field grows from 24 slots to 32, with one new row of 8 appended after the existing ones.
  ASSERT_EQ(state.slots.size(), 32u);
  EXPECT_EQ(std::vector<PlotSlot>(state.slots.begin(), state.slots.begin() + 24), firstRows);
  // Every new slot is an obstacle whose id is found in the obstacle catalogue, and none is the
  // beehive obstacle.
  for (std::size_t i = 24; i < 32; ++i) {
    const PlotSlot& plot = state.slots[i];
    EXPECT_EQ(plot.type, SlotType::obstacle) << i;
    ASSERT_TRUE(plot.obstacleId) << i;
    EXPECT_NE(findObstacle(*plot.obstacleId), nullptr) << i;
    EXPECT_NE(*plot.obstacleId, "beehive") << i;
  }
}

TEST(UpgradeTexts, NotesAndLabelsPerUpgrade) {
  struct Case {
    const char* id;
    int tier;
    const char* note;
    const char* label;
  };
  // For "spade", which is no upgrade, the note is empty and the label falls back to "T" followed
  // by the tier.
  const Case cases[] = {
      {"weathercal", 1, " · often wrong · 3 cycles", "often wrong"},
      {"weathercal", 3, " · almost always right · 5 cycles", "almost always right"},
      {"weathercal", 4, " · often wrong ·  cycles", "often wrong"},
      {"loyalcard", 1, " · tools −10%", "tools −10%"},
      {"cookskill", 9, " · cook success 100%", "cook 100%"},
      {"harvestskill", 6, " · bumper harvest 7%", "bumper 7%"},
      {"yieldskill", 1, " · +1 per harvest", "+1 crop"},
      {"yieldskill", 2, " · +2 per harvest", "+2 crop"},
      {"fieldrow", 1, " · 4×8 plots, buried in junk", "4×8 plots"},
      {"hive", 2, " · 8 neighbors −15% grow time / −50% pests", "−15% grow · −50% pests"},
      {"hive", 4, " · 8 neighbors −20% grow time / −60% pests", "−20% grow · −60% pests"},
      {"spade", 2, "", "T2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(upgradePurchaseNote(c.id, c.tier), c.note) << c.id << c.tier;
    EXPECT_EQ(upgradeStatusLabel(c.id, c.tier), c.label) << c.id << c.tier;
  }
  // While this scope lives, the same calls return the Polish texts.
  LangScope pl(AppLang::pl);
  EXPECT_EQ(upgradePurchaseNote("weathercal", 2), " · potrafi się mylić · 4 cykli");
  EXPECT_EQ(upgradeStatusLabel("cookskill", 1), "gotuj 60%");
}

TEST(MigrateLegacyWeathercal, TurnsTheOldItemIntoTheUpgrade) {
  struct Case {
    std::int64_t items;
    std::int64_t storedTier;
    std::int64_t tier;
  };
  // Each case is {item count, stored tier, expected tier}. An item with no tier gives T1, and an
  // item never lowers a tier already stored. With the item present, a stored 7 is rewritten to the
  // calendar's last tier, 3. Without an item, the stored tier stays as it was.
  const Case cases[] = {{2, 0, 1}, {1, 2, 2}, {1, 7, 3}, {0, 0, 0}, {0, 2, 2}};
  for (const Case& c : cases) {
    GameState state = plainGame();
    // An unrelated item with count 3 checks that only the weathercal entry leaves the inventory.
    state.inventory.items.set("watercan", 3);
    if (c.items > 0) state.inventory.items.set("weathercal", c.items);
    if (c.storedTier > 0) state.upgrades.set("weathercal", c.storedTier);
    migrateLegacyWeathercalItem(state);
    EXPECT_FALSE(state.inventory.items.contains("weathercal"));
    EXPECT_EQ(state.inventory.items.get("watercan"), 3);
    EXPECT_EQ(state.upgrades.get("weathercal"), c.tier) << c.items << " " << c.storedTier;
  }
}

// ---- The command ----

TEST(ToolsUpgrade, BuysTheNextTierByAnyWordForIt) {
  Harness h;
  h.ctx.state.farmXp = farmerXpTable()[35];
  // 1370 + 2060 pays exactly for calendar T1 and T2, so credits end at 0 after both buys.
  h.ctx.state.credits = 1370 + 2060;
  // "calendar" and capitalized "FORECAST", given with the verbs "upgrade", "u", "upgrades" and
  // "up", reach the purchase; an unknown word and the obstacle id "beehive" both end in the
  // unknown item error.
  h.router.run("tools upgrade calendar");
  h.router.run("tools u FORECAST");
  h.router.run("tools upgrades xyz");
  h.router.run("tools up beehive");
  const std::vector<std::string> expected = {
      "cmd|$ tools upgrade calendar",
      "success|unlocked 📅 Weather calendar T1 (−1370$) · often wrong · 3 cycles",
      "cmd|$ tools u FORECAST",
      "success|upgraded 📅 Weather calendar → T2 (−2060$) · can be wrong · 4 cycles",
      "cmd|$ tools upgrades xyz",
      "error|unknown item \"xyz\"",
      "cmd|$ tools up beehive",
      "error|unknown item \"beehive\"",
  };
  EXPECT_EQ(h.rows(), expected);
  // After the successful buys the UI is on the tools view in upgrades mode.
  EXPECT_EQ(h.ctx.ui.view, View::tools);
  EXPECT_EQ(h.ctx.ui.toolsMode, ToolsMode::upgrades);
  EXPECT_EQ(h.ctx.state.credits, 0);
  EXPECT_EQ(h.ctx.state.weather.forecast.size(), 4u);
}

TEST(ToolsUpgrade, ARefusalKeepsTheTab) {
  Harness h;
  // A fresh Harness is at level 1, and "chef" resolves to the cooking skill, which is refused on
  // its level gate; the view stays on the garden and the tools tab on buy.
  h.router.run("tools upgrade chef");
  EXPECT_EQ(h.rows().back(), "error|👩\u200D🍳 Cooking skill locked — farmer lv 3 (you: 1)");
  EXPECT_EQ(h.ctx.ui.view, View::garden);
  EXPECT_EQ(h.ctx.ui.toolsMode, ToolsMode::buy);
}

}  // namespace
}  // namespace velmora
