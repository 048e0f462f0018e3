// Games with numbers at the ends of every range: the rules neither wrap nor stall on them.
#include <gtest/gtest.h>

#include "game/default_state.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/kitchen.h"
#include "game/soil.h"
#include "game/systems.h"
#include "util/checked.h"

namespace velmora {
namespace {

constexpr std::int64_t kNow = 1'700'000'000'000;

// A game that uses every member the extremes are tried on: crops and tools to trade, a ready
// plant, a tired fallow plot, a shooed pest, a finished burner and a waiting customer.
GameState fixtureGame() {
  Random random(3);
  GameState s = createDefaultState(kNow, random);
  s.credits = 500;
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
  s.kitchen.burners = {BurnerJob{"fodder", kNow - 46'000, kNow - 1000, false, std::nullopt},
                       std::nullopt};
  s.kitchen.counter.customers = {
      Customer{"c-1", "🧔", "Rye", "fodder", 1, 10, kNow - 1000, kNow + 600'000}};
  s.kitchen.counter.nextAt = kNow + 3'600'000;
  s.kitchenRep = 50;
  s.lastActiveAt = kNow;
  return s;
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

TEST(ExtremeTimes, TimesFarInThePastHaveRunOut) {
  GameState s = withTimes(kInt64Min);
  Random random(1);
  tickWorldSystems(s, kNow, random);
  EXPECT_EQ(s.slots[1].moodId, "fresh") << "the fallow plot recovers";
  EXPECT_FALSE(s.slots[2].pest) << "the shoo is over";
  EXPECT_TRUE(s.kitchen.burners[0]->notified) << "the burner is done";
  EXPECT_TRUE(s.kitchen.counter.customers.empty()) << "the customer left";
  EXPECT_EQ(s.weather.since, kNow) << "the weather turned";
  EXPECT_EQ(s.lastPestCheck, kNow);
  EXPECT_TRUE(isReady(s, 0, kNow));
  EXPECT_DOUBLE_EQ(burnerProgress(BurnerJob{"fodder", kInt64Min, kNow, false, {}}, kNow), 1.0);
}

TEST(ExtremeTimes, TimesFarInTheFutureHaveNotComeYet) {
  GameState s = withTimes(kInt64Max);
  Random random(1);
  tickWorldSystems(s, kNow, random);
  EXPECT_EQ(s.slots[1].moodId, "tired");
  EXPECT_TRUE(s.slots[2].pest);
  EXPECT_FALSE(s.kitchen.burners[0]->notified);
  EXPECT_EQ(s.kitchen.counter.customers.size(), 1u);
  EXPECT_DOUBLE_EQ(slotProgress(s, 0, kNow), 0.0);
  EXPECT_DOUBLE_EQ(customerPatienceFrac(s.kitchen.counter.customers[0], kNow), 1.0);
}

}  // namespace
}  // namespace velmora
