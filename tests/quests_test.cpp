/*
 * Covers the quest loop from the template pool to the announcement. achievableQuestPool() filters
 * templates by the farmer's level and by what the field allows, and the scale functions grow a
 * template's need, reward and xp with level. advanceQuest() counts matching events, pays out on
 * completion and starts a pause through questReadyAt. ensureQuest() rolls a new quest once that
 * pause has ended, or replaces one that can no longer be finished. tickWorldSystems() announces
 * only the quests it rolls itself, and relocalizeQuest() rebuilds the label in the current
 * language.
 */
#include "game/quests.h"

#include <gtest/gtest.h>

#include <set>

#include "config/progression.h"
#include "game/default_state.h"
#include "game/soil.h"
#include "game/systems.h"
#include "test_support.h"

namespace velmora {
namespace {

using velmora::testing::LangScope;

// A fixed clock, so pause deadlines and generated quest ids come out the same on every run.
constexpr std::int64_t kNow = 5'000'000;

// Puts the farmer exactly on the xp threshold of `level` and fills the first `obstacles` slots
// with stones, the obstacle kind that dig quests count.
GameState atLevel(int level, int obstacles = 0) {
  GameState state = velmora::testing::plainGame(kNow);
  state.farmXp = farmerXpTable()[level];
  for (int i = 0; i < obstacles; ++i) {
    state.slots[i] = PlotSlot::obstacle("loam", "fresh", kNow, "stone");
  }
  return state;
}

// Builds a quest with reward 10, xp 7 and id "q". The fixed id lets tests tell whether ensureQuest
// kept a handmade quest or rolled a new one.
QuestState questOf(std::string type, std::optional<std::string> plant, std::int64_t need,
                   std::int64_t progress = 0) {
  return QuestState{type, plant, need, 10, 7, questLabelFor(type, need, plant), progress, "q"};
}

// A harvest event lists one plant id per harvested plant, so counts come from repeats in the list
// rather than from `amount`.
QuestEvent harvestOf(std::vector<std::string> ids) {
  return QuestEvent{.type = "harvest", .plantIds = ids, .plantId = {}, .amount = {}};
}

// Checks that template ids are unique, level ranges are not inverted and every need is at least 1.
// Only harvest and sell templates name a plant.
TEST(QuestPool, TableHas37TemplatesWithValidRanges) {
  std::set<std::string_view> ids;
  for (const QuestTemplate& t : questPool()) {
    EXPECT_TRUE(ids.insert(t.id).second) << t.id;
    EXPECT_LE(t.minLevel, t.maxLevel) << t.id;
    EXPECT_GE(t.need, 1) << t.id;
    EXPECT_EQ(t.plantId.has_value(), t.type == "harvest" || t.type == "sell") << t.id;
  }
  EXPECT_EQ(ids.size(), 37u);
}

TEST(QuestPool, LevelOnePoolDependsOnObstacles) {
  auto idsOf = [](const GameState& state) {
    std::vector<std::string_view> out;
    for (const QuestTemplate* t : achievableQuestPool(state)) out.push_back(t->id);
    return out;
  };
  // With two stones on the field, the level-1 pool holds nine templates, and dig_early is among
  // them.
  EXPECT_EQ(idsOf(atLevel(1, 2)),
            (std::vector<std::string_view>{"harvest_grass", "harvest_clover", "harvest_carrot",
                                           "sell_carrot", "cook_early", "serve_early", "dig_early",
                                           "water_early", "harvest_any_early"}));
  // One stone plus a beehive drops dig_early and leaves eight templates, because hives do not
  // count as diggable.
  GameState oneObstacle = atLevel(1, 1);
  oneObstacle.slots[5] = PlotSlot::obstacle("loam", "fresh", kNow, "beehive");  // not counted
  const auto ids = idsOf(oneObstacle);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "dig_early"), 0);
  EXPECT_EQ(ids.size(), 8u);
}

TEST(QuestScaling, WorkedExamples) {
  struct Case {
    int level;
    std::int64_t need, reward, scaledNeed, scaledReward, xp;
  };
  const Case cases[] = {
      {1, 8, 10, 8, 10, 25},     // harvest_grass: 8 × 2.5 + 12 × 0.4 = 24.8
      {5, 3, 24, 5, 31, 35},     // harvest_cucumber: 4.5 rounds away from zero
      {10, 3, 36, 17, 133, 81},  // harvest_corn
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scaleQuestNeed(c.need, c.level), c.scaledNeed) << c.level;
    EXPECT_EQ(scaleQuestReward(c.reward, c.level), c.scaledReward) << c.level;
    EXPECT_EQ(scaleQuestXp(c.scaledNeed, c.level), c.xp) << c.level;
  }
  // Pins the need multiplier at chosen levels, including both sides of 19 and 20 and a level far
  // above the rest.
  EXPECT_DOUBLE_EQ(questNeedMultiplier(0), 1.0);
  EXPECT_DOUBLE_EQ(questNeedMultiplier(9), 5.0);
  EXPECT_DOUBLE_EQ(questNeedMultiplier(19), 8.0);
  EXPECT_DOUBLE_EQ(questNeedMultiplier(20), 9.0);
  EXPECT_DOUBLE_EQ(questNeedMultiplier(99), 13.5);
}

// A harvest quest counts only its own plant (three of the four entries), and harvest_any counts
// every entry. A sell quest counts the amount only for its plant and ignores harvests. A serve
// event with no amount counts as 1, cook ignores serve events, and an unknown type never advances.
TEST(AdvanceQuest, CountsOnlyMatchingEvents) {
  SeededRandom random(1);
  struct Case {
    QuestState quest;
    QuestEvent event;
    std::int64_t progress;
  };
  const Case cases[] = {
      {questOf("harvest", "carrot", 4), harvestOf({"carrot", "carrot", "carrot", "onion"}), 3},
      {questOf("harvest_any", std::nullopt, 8), harvestOf({"carrot", "carrot", "onion"}), 3},
      {questOf("sell", "carrot", 8), QuestEvent{"sell", {}, "onion", 5}, 0},
      {questOf("sell", "carrot", 8), QuestEvent{"sell", {}, "carrot", 5}, 5},
      {questOf("sell", "carrot", 8), harvestOf({"carrot"}), 0},
      {questOf("water", std::nullopt, 6), QuestEvent{"water", {}, {}, 2}, 2},
      {questOf("serve", std::nullopt, 6), QuestEvent{"serve", {}, {}, {}}, 1},
      {questOf("cook", std::nullopt, 6), QuestEvent{"serve", {}, {}, 1}, 0},
      {questOf("weird", std::nullopt, 6), QuestEvent{"water", {}, {}, 1}, 0},
  };
  for (const Case& c : cases) {
    GameState state = atLevel(1);
    state.quest = c.quest;
    const LogLines lines = advanceQuest(state, c.event, kNow, random);
    ASSERT_TRUE(state.quest);
    EXPECT_EQ(state.quest->progress, c.progress) << c.quest.type;
    // An event writes exactly one progress line when it advances the quest and nothing otherwise.
    EXPECT_EQ(lines.size(), c.progress > 0 ? 1u : 0u) << c.quest.type;
  }
}

// Progress 6 plus a sale of 20 overshoots the need of 8. Credits end at 38, so only the reward of
// 10 is added and the extra 18 carries nowhere. The quest is cleared, and the next one waits
// 300000 ms, which is the "5m" in the log.
TEST(AdvanceQuest, CompletionPaysWithoutCarryOverAndStartsThePause) {
  SeededRandom random(1);
  GameState state = atLevel(1);
  state.quest = questOf("sell", "carrot", 8, 6);
  const LogLines lines = advanceQuest(state, QuestEvent{"sell", {}, "carrot", 20}, kNow, random);
  EXPECT_EQ(lines, (LogLines{{"quest complete: Sell Carrot ×8 · +10$ · +7xp", LogStyle::success},
                             {"next quest in 5m", LogStyle::system}}));
  EXPECT_EQ(state.credits, 38);
  EXPECT_EQ(state.farmXp, farmerXpTable()[1] + 7);
  EXPECT_FALSE(state.quest);
  EXPECT_EQ(state.questReadyAt, kNow + 300000);
}

TEST(AdvanceQuest, CompletionReportsALevelUp) {
  SeededRandom random(1);
  GameState state = atLevel(1);
  // One xp below level 2, the quest's 7 xp crosses the threshold. The level-up line then sits
  // between the completion line and the pause line.
  state.farmXp = farmerXpTable()[2] - 1;
  state.quest = questOf("water", std::nullopt, 2, 1);
  const LogLines lines = advanceQuest(state, QuestEvent{"water", {}, {}, 1}, kNow, random);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1],
            (GameLogLine{"★ farmer level 2! check the shop for new crops", LogStyle::success}));
}

// The dig quest still needs 2 more clears, but one stone and a hive leave only one diggable
// obstacle. ensureQuest therefore swaps it at once for a fresh quest at progress 0, with no pause.
TEST(EnsureQuest, UnfinishableDigQuestIsReplacedWithoutAPause) {
  SeededRandom random(1);
  GameState state = atLevel(1, 1);
  state.slots[2] = PlotSlot::obstacle("loam", "fresh", kNow, "beehive");  // hives do not count
  state.quest = questOf("dig", std::nullopt, 3, 1);
  const auto quest = ensureQuest(state, kNow, random);
  ASSERT_TRUE(quest);
  EXPECT_NE(quest->id, "q");
  EXPECT_NE(quest->type, "dig");
  EXPECT_EQ(quest->progress, 0);
  // With two plain obstacles the same quest can still be finished and stays.
  GameState two = atLevel(1, 2);
  two.quest = questOf("dig", std::nullopt, 3, 1);
  EXPECT_EQ(ensureQuest(two, kNow, random)->id, "q");
}

// One millisecond before the pause ends, nothing is rolled. At exactly 300000 ms one quest is
// rolled, questReadyAt is reset to 0, and the id is built as type, dash and the roll time. A later
// call returns that same quest instead of rolling again.
TEST(EnsureQuest, PauseThenOneRoll) {
  SeededRandom random(3);
  GameState state = atLevel(1);
  beginQuestCooldown(state, kNow);
  EXPECT_FALSE(ensureQuest(state, kNow + 299999, random));
  const auto rolled = ensureQuest(state, kNow + 300000, random);
  ASSERT_TRUE(rolled);
  EXPECT_EQ(state.questReadyAt, 0);
  EXPECT_EQ(rolled->id, rolled->type + "-" + std::to_string(kNow + 300000));
  EXPECT_EQ(ensureQuest(state, kNow + 300001, random), rolled);
}

// An unknown type is kept rather than replaced, and its label falls back to the type followed by
// the need.
TEST(EnsureQuest, UnknownTypeStaysAndIsLabelledWithItsType) {
  SeededRandom random(3);
  GameState state = atLevel(1);
  state.quest = questOf("juggle", std::nullopt, 4);
  EXPECT_EQ(ensureQuest(state, kNow, random)->label, "juggle 4");
}

// Quest announcements among whatever else a tick wrote.
std::vector<GameLogLine> questLines(const LogLines& lines) {
  std::vector<GameLogLine> out;
  for (const GameLogLine& line : lines) {
    // rfind with a start position of 0 can match only at the beginning, so this is a prefix test.
    if (line.text.rfind("new quest: ", 0) == 0) out.push_back(line);
  }
  return out;
}

// The tick that ends the pause announces the rolled quest once, using questNewLine. Ticks before
// and after write no announcement.
TEST(WorldTick, AnnouncesANewQuestOnceWhenThePauseEnds) {
  SeededRandom random(3);
  GameState state = atLevel(1);
  beginQuestCooldown(state, kNow);
  EXPECT_TRUE(questLines(tickWorldSystems(state, kNow + 1000, random)).empty());
  const auto lines = questLines(tickWorldSystems(state, kNow + 300000, random));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], questNewLine(*state.quest));
  EXPECT_TRUE(questLines(tickWorldSystems(state, kNow + 301000, random)).empty());
}

// Once ensureQuest has rolled the quest outside a tick, a later tick finds it already present and
// stays silent.
TEST(WorldTick, QuestRolledElsewhereIsNotAnnounced) {
  SeededRandom random(3);
  GameState state = atLevel(1);
  beginQuestCooldown(state, kNow);
  ensureQuest(state, kNow + 300000, random);
  EXPECT_TRUE(questLines(tickWorldSystems(state, kNow + 300500, random)).empty());
}

// The label is built in English when the quest is made. Only relocalizeQuest rebuilds it, here in
// the Polish that LangScope sets for this scope.
TEST(RelocalizeQuest, RelabelsInTheCurrentLanguage) {
  GameState state = atLevel(1);
  state.quest = questOf("harvest", "carrot", 4);
  EXPECT_EQ(state.quest->label, "Harvest Carrot 4×");
  LangScope polish(AppLang::pl);
  relocalizeQuest(state);
  EXPECT_EQ(state.quest->label, "Zbierz Marchew 4×");
}

}  // namespace
}  // namespace velmora
