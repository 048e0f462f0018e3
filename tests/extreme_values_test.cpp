// Saves with numbers at the ends of every range: each one loads, plays and saves without wrapping
// money or counts, and the game in the file is the game that is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "config/plants.h"
#include "config/progression.h"
#include "game/default_state.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/kitchen.h"
#include "game/soil.h"
#include "game/systems.h"
#include "memory_file_system.h"
#include "platform/desktop_shell.h"
#include "platform/file_system.h"
#include "sim/sim_panel.h"
#include "state/file_persist_store.h"
#include "state/game_controller.h"
#include "state/game_state_json.h"
#include "util/checked.h"

namespace velmora {
namespace {

constexpr std::int64_t kNow = 1'700'000'000'000;
constexpr std::int64_t kMark = 424242;  // "dug" of the fixture: tells its game from a new one
constexpr const char* kSentinel = "31415926535";
constexpr const char* kSaveFile = "/velmora/velmora-state-v11.json";
constexpr std::int64_t kYearMinus1 = -62'198'755'200'000;  // 1 January of year −1, 00:00 UTC

// The clocks a game is played on: the fixture's own, the first and the last millisecond an int64
// holds, the epoch and a day before the calendar's first year. Every rule that puts a time ahead
// (a delay, a cooking time, a patience) must hold at the last of them rather than wrap.
const std::vector<std::int64_t> kClocks = {kNow, kInt64Min, kInt64Max, 0, kYearMinus1};

// A game that uses every member the extremes are tried on: crops and tools to trade, a ready
// plant, a tired fallow plot, a shooed pest and one not yet shooed, a finished burner and a free
// one, a waiting customer and a quest that selling carrots completes.
GameState fixtureGame() {
  SeededRandom random(3);
  GameState s = createDefaultState(kNow, random);
  s.credits = 500;
  s.dug = kMark;
  s.farmXp = 40;
  s.inventory.stock = Bag();
  s.inventory.stock.set("grass", 5);
  s.inventory.stock.set("coconut", 4);
  s.inventory.stock.set("carrot", 3);
  s.inventory.items.set("watercan", 2);
  s.inventory.pantry.set("fodder", 2);
  s.slots[0] = PlotSlot::plant({.moodAt = kNow,
                                .moodId = "fresh",
                                .plantId = "carrot",
                                .plantedAt = kNow - 36'000'000,
                                .soilId = "loam"});
  s.slots[1] = makeEmptyPlot("loam", "tired", kNow - 1000);
  s.slots[2] = PlotSlot::plant({.moodAt = kNow,
                                .moodId = "fresh",
                                .plantId = "grass",
                                .plantedAt = kNow,
                                .soilId = "loam",
                                .pest = true,
                                .shooUntil = kNow + 60'000});
  s.slots[3] = PlotSlot::plant({.moodAt = kNow,
                                .moodId = "fresh",
                                .plantId = "grass",
                                .plantedAt = kNow,
                                .soilId = "loam",
                                .pest = true});
  s.kitchen.burners = {BurnerJob{"fodder", kNow - 46'000, kNow - 1000, false, std::nullopt},
                       std::nullopt};
  s.kitchen.counter.customers = {
      Customer{"c-1", "🧔", "Rye", "fodder", 1, 10, kNow - 1000, kNow + 600'000}};
  s.kitchen.counter.nextAt = kNow + 3'600'000;
  s.kitchenRep = 50;
  s.lastActiveAt = kNow;
  s.quest = QuestState{"sell", "carrot", 5, 20, 6, "Sell carrots", 1, "q-1"};
  return s;
}

// The save file's text with the member at `pointer` written as the raw `literal`.
std::string saveText(const std::string& pointer, const std::string& literal) {
  Json game = serializeGameState(fixtureGame());
  game[Json::json_pointer(pointer)] = std::stoll(kSentinel);
  Json root = Json::object();
  root["game-state"] = std::move(game);
  std::string text = root.dump(2);
  text.replace(text.find(kSentinel), std::string(kSentinel).size(), literal);
  return text;
}

// The ends of int64, whole numbers either side of 2^53 (past which doubles skip some), a double
// beyond int64, literals beyond any double, and zero: no count, and the time no rule has set yet.
const std::vector<std::string> kLiterals = {
    "9223372036854775807",
    "-9223372036854775808",
    "9007199254740991",
    "9007199254740993",
    "1e19",
    "1e999",
    "-1e999",
    "0",
};

const std::vector<std::string> kMembers = {
    "/credits",
    "/inventory/stock/grass",
    "/inventory/stock/coconut",
    "/inventory/items/watercan",
    "/inventory/pantry/fodder",
    "/farmXp",
    "/kitchenRep",
    "/harvested",
    "/stats/sold",
    "/slots/0/plantedAt",
    "/slots/1/moodAt",
    "/slots/2/shooUntil",
    "/kitchen/burners/0/readyAt",
    "/kitchen/counter/customers/0/leavesAt",
    "/kitchen/counter/customers/0/pay",
    "/kitchen/counter/customers/0/qty",
    "/kitchen/counter/customers/0/arrivedAt",
    "/kitchen/burners/0/startedAt",
    "/kitchen/counter/nextAt",
    "/quest/progress",
    "/quest/need",
    "/quest/reward",
    "/weather/nextAt",
    "/lastActiveAt",
    "/lastPestCheck",
    "/questReadyAt",
};

// Every step a player might take on such a game: a typed line, or (after "@") a world tick,
// an hour passing, or one of the views drawn.
const std::vector<std::string> kScript = {
    "@tick",         "cook fodder", "sell coconut all",
    "sell carrot 1", "sell all",    "buy grass",
    "buy watercan",  "harvest",     "sell carrot all",
    "claim all",     "serve",       "shoo 3",
    "shoo 4",        "spray 3",     "@view garden",
    "@view kitchen", "@view inv",   "stats",
    "weather",       "forecast",    "quest",
    "@hour",         "@tick",       "@view kitchen",
};

// What no step may do, whatever the save held.
void expectSound(const GameState& before, const GameState& after, const std::string& step) {
  EXPECT_EQ(after.dug, kMark) << step << ": the saved game was replaced";
  if (before.credits >= 0) {
    EXPECT_GE(after.credits, 0) << step;
  }
  if (step.starts_with("sell")) {
    EXPECT_GE(after.credits, before.credits) << step;
  }
  for (const Bag* bag : {&after.inventory.stock, &after.inventory.items, &after.inventory.pantry}) {
    for (const auto& [id, count] : bag->entries()) EXPECT_GE(count, 1) << step << ": " << id;
  }
  EXPECT_GE(after.kitchenRep, 0) << step;
  EXPECT_LE(after.kitchenRep, kKitchenRepCap) << step;
  const std::int64_t counters[][2] = {{before.harvested, after.harvested},
                                      {before.stats.sold, after.stats.sold},
                                      {before.stats.served, after.stats.served},
                                      {before.stats.cooked, after.stats.cooked},
                                      {before.stats.leftHungry, after.stats.leftHungry}};
  for (const auto& [was, now] : counters) EXPECT_GE(now, was) << step << ": a counter went back";
}

using velmora::testing::MemoryFileSystem;

// A window-less start of the game from the save file in `fs`, on a clock the test moves.
struct Session {
  std::int64_t now;
  std::unique_ptr<GameController> controller;

  Session(std::shared_ptr<FileSystem> fs, std::int64_t start) : now(start) {
    Clock clock = [this] { return now; };
    ControllerDeps deps;
    deps.store = std::make_unique<FilePersistStore>(kSaveFile, std::move(fs), clock);
    deps.clock = clock;
    deps.random = std::make_unique<SeededRandom>(11);
    deps.window = std::make_shared<NullWindowChannel>();
    controller = GameController::boot(std::move(deps));
  }

  void step(const std::string& step) {
    if (step == "@tick") {
      now = satAdd(now, 1000);
      controller->tick();
    } else if (step == "@hour") {
      now = satAdd(now, 3'600'000);
    } else if (step.starts_with("@view ")) {
      controller->setView(parseView(step.substr(6)));
      std::ostringstream panel;
      printPanel(panel, *controller);
      for (const StyledSpan& span : controller->statusChipSpans()) panel << span.text;
    } else {
      controller->runCommand(step);
    }
  }
};

// Plays kScript on the marked game of `session`, checking every step, then starts again from
// what was saved in `fs`.
void expectPlayedAndKept(Session& session, const std::shared_ptr<MemoryFileSystem>& fs) {
  GameState& state = session.controller->state();
  ASSERT_EQ(state.dug, kMark) << "the save was rejected";
  for (const std::string& step : kScript) {
    const GameState before = state;
    session.step(step);
    expectSound(before, state, step);
  }
  session.controller->store().drain();
  // After a restart the game is the one that was played: every change was saved.
  const Session restarted(fs, session.now);
  EXPECT_EQ(restarted.controller->state(), state);
}

TEST(ExtremeSaves, EveryMemberAtEveryExtremeLoadsPlaysAndIsKept) {
  for (const std::int64_t clock : kClocks) {
    for (const std::string& member : kMembers) {
      for (const std::string& literal : kLiterals) {
        SCOPED_TRACE("at " + std::to_string(clock) + ": " + member + " = " + literal);
        auto fs = std::make_shared<MemoryFileSystem>();
        fs->put(kSaveFile, saveText(member, literal));
        Session session(fs, clock);
        expectPlayedAndKept(session, fs);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  }
}

// A game dealt on each clock, with no save to start from, plays and is kept the same way.
TEST(ExtremeTimes, ANewGameOnEveryClockPlaysAndIsKept) {
  for (const std::int64_t clock : kClocks) {
    SCOPED_TRACE("at " + std::to_string(clock));
    auto fs = std::make_shared<MemoryFileSystem>();
    Session session(fs, clock);
    // The mark tells the game played from a new one a restart might deal instead.
    session.controller->state().dug = kMark;
    expectPlayedAndKept(session, fs);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// ---- The rules at the extremes ----

GameState withTimes(std::int64_t t) {
  GameState s = fixtureGame();
  s.slots[0].plantedAt = t;
  s.slots[1].moodAt = t;
  s.slots[2].shooUntil = t;
  s.kitchen.burners[0]->readyAt = t;
  s.kitchen.counter.customers[0].leavesAt = t;
  s.weather.nextAt = t;
  s.lastPestCheck = t;
  return s;
}

// Times at the first int64 millisecond are past on every clock after it.
TEST(ExtremeTimes, TimesFarInThePastHaveRunOut) {
  for (const std::int64_t now : {kNow, kInt64Max, std::int64_t{0}, kYearMinus1}) {
    SCOPED_TRACE("at " + std::to_string(now));
    GameState s = withTimes(kInt64Min);
    SeededRandom random(1);
    tickWorldSystems(s, now, random);
    EXPECT_EQ(s.slots[1].moodId, "fresh") << "the fallow plot recovers";
    EXPECT_FALSE(s.slots[2].pest) << "the shoo is over";
    EXPECT_TRUE(s.kitchen.burners[0]->notified) << "the burner is done";
    EXPECT_TRUE(std::none_of(s.kitchen.counter.customers.begin(), s.kitchen.counter.customers.end(),
                             [](const Customer& c) { return c.id == "c-1"; }))
        << "the customer left";
    EXPECT_EQ(s.weather.since, now) << "the weather turned";
    EXPECT_EQ(s.lastPestCheck, now);
    EXPECT_TRUE(isReady(s, 0, now));
    EXPECT_DOUBLE_EQ(burnerProgress(BurnerJob{"fodder", kInt64Min, now, false, {}}, now), 1.0);
  }
}

// Times at the last int64 millisecond are still to come on every clock before it.
TEST(ExtremeTimes, TimesFarInTheFutureHaveNotComeYet) {
  for (const std::int64_t now : {kNow, kInt64Min, std::int64_t{0}, kYearMinus1}) {
    SCOPED_TRACE("at " + std::to_string(now));
    GameState s = withTimes(kInt64Max);
    SeededRandom random(1);
    tickWorldSystems(s, now, random);
    EXPECT_EQ(s.slots[1].moodId, "tired");
    EXPECT_TRUE(s.slots[2].pest);
    EXPECT_FALSE(s.kitchen.burners[0]->notified);
    EXPECT_EQ(s.kitchen.counter.customers.size(), 1u);
    EXPECT_DOUBLE_EQ(slotProgress(s, 0, now), 0.0);
    EXPECT_DOUBLE_EQ(customerPatienceFrac(s.kitchen.counter.customers[0], now), 1.0);
  }
}

}  // namespace
}  // namespace velmora
