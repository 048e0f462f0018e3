/*
 * Creates a new game and repairs any game into a playable one. createDefaultState sets the
 * credits, the field, the stock and the first customer and weather times, then runs hydrate with
 * the same generator, so a seeded generator reproduces the whole game. hydrate applies its repairs
 * in a fixed order.
 */
#include "game/default_state.h"

#include <numeric>
#include <optional>
#include <utility>

#include "config/soils.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/field.h"
#include "game/kitchen.h"
#include "game/quests.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "game/weather_forecast.h"
#include "util/checked.h"

namespace velmora {
namespace {

constexpr int kStartPlots = 24;
constexpr int kStartObstacles = 9;

// Rolls a soil for each of the 24 plots, then shuffles the plot indices with a Fisher–Yates pass.
// The first 9 shuffled indices become obstacles, and each keeps its rolled soil.
std::vector<PlotSlot> dealField(std::int64_t now, Random& random) {
  std::vector<PlotSlot> slots;
  slots.reserve(kStartPlots);
  for (int i = 0; i < kStartPlots; ++i) {
    slots.push_back(makeEmptyPlot(rollSoilId(random), "fresh", now));
  }
  std::vector<int> order(kStartPlots);
  std::iota(order.begin(), order.end(), 0);
  for (int i = kStartPlots - 1; i >= 1; --i) {
    std::swap(order[i], order[random.nextInt(i + 1)]);
  }
  for (int k = 0; k < kStartObstacles; ++k) {
    PlotSlot& plot = slots[order[k]];
    plot = PlotSlot::obstacle(plot.soilId, "fresh", now, std::string(pickObstacleId(random)));
  }
  return slots;
}

Inventory startingInventory() {
  Inventory inv;
  inv.stock.set("grass", 6);
  inv.stock.set("clover", 2);
  inv.stock.set("carrot", 1);
  for (const auto& [id, count] :
       {std::pair{"watercan", 3}, std::pair{"fertilizer", 0}, std::pair{"pesticide", 1}}) {
    // Zero counts are skipped, so fertilizer never appears as an empty entry in the tool bag.
    if (count >= 1) inv.items.set(id, count);
  }
  return inv;
}

void repairIds(GameState& state) {
  for (PlotSlot& plot : state.slots) {
    if (!findSoil(plot.soilId)) plot.soilId = "loam";
    if (!findMood(plot.moodId)) plot.moodId = "fresh";
  }
  if (!findWeather(state.weather.id)) state.weather.id = "clear";
}

}  // namespace

GameState createDefaultState(std::int64_t now, Random& random) {
  GameState state;
  state.credits = 28;
  state.slots = dealField(now, random);
  state.inventory = startingInventory();
  state.farmXp = 0;
  state.kitchen.counter.nextAt = satAdd(now, kFirstCustomerDelayMs);
  state.weather = WeatherState{
      .id = "clear", .since = now, .nextAt = satAdd(now, kWeatherPeriodMs), .forecast = {}};
  state.lastPestCheck = now;
  state.lastActiveAt = now;
  hydrate(state, now, &random);
  return state;
}

GameState& hydrate(GameState& state, std::int64_t now, Random* random) {
  std::optional<SeededRandom> fresh;
  // The optional keeps the fallback generator alive until hydrate returns, because `random` points
  // into it.
  if (!random) random = &fresh.emplace();
  repairIds(state);
  ensureFarmXp(state);
  ensureKitchen(state, now);
  migrateLegacyWeathercalItem(state);
  ensureFieldSize(state, now, random);
  ensureQuest(state, now, *random);
  return state;
}

}  // namespace velmora
