// What a click on a plot does, and the title bar's status chips.
#include "config/plants.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "game/pests.h"
#include "game/quests.h"
#include "game/soil.h"
#include "game/weather_forecast.h"
#include "l10n/messages.h"
#include "state/game_controller.h"

namespace velmora {
namespace {

// Colour of the two highlighted spans in the status chips: the credits and the ready count.
constexpr std::uint32_t kGreen = 0xFF7EE787;

// Adds up every count in the bag whatever its id; an empty bag gives 0, which is what hides the
// stock and pantry chips.
std::int64_t bagTotal(const Bag& bag) {
  std::int64_t total = 0;
  for (const auto& [id, count] : bag) total += count;
  return total;
}

// An empty or missing selection shows the "none" message. The beehive is an item, so its count
// comes from itemCount and not stockCount. An id no plant matches still shows its stock count
// behind a "?", for example "?×0".
std::string selectionLabel(const GameState& state, const std::optional<std::string>& seed) {
  if (!seed || seed->empty()) return msg("ui_chip_none");
  if (*seed == "beehive") {
    return std::string(findItem("beehive")->emoji) + "×" +
           std::to_string(itemCount(state, "beehive"));
  }
  const PlantDef* plant = findPlant(*seed);
  return std::string(plant ? plant->emoji : "?") + "×" + std::to_string(stockCount(state, *seed));
}

}  // namespace

// Turns a click into the same text command a typed line would run, so clicks follow the same rules
// and messages. Indices outside the slot list are ignored, and commands use 1-based plot numbers,
// so index 0 becomes "1".
void GameController::onSlotClick(int index) {
  GameState& state = context_->state;
  if (index < 0 || index >= static_cast<int>(state.slots.size())) return;
  PlotSlot& plot = state.slots[index];
  const std::string n = std::to_string(index + 1);
  if (plot.type == SlotType::obstacle) {
    runCommand("dig " + n + (isHiveObstacle(plot) ? " blast" : ""), true);
    return;
  }
  if (plot.type == SlotType::empty) {
    const auto& seed = context_->ui.selectedSeed;
    // With nothing selected, a click on an empty plot does nothing.
    if (!seed || seed->empty()) return;
    // For example, at index 2 a selected "beehive" gives "hive 3" and any other id gives "plant
    // <id> 3".
    runCommand(*seed == "beehive" ? "hive " + n : "plant " + *seed + " " + n, false);
    return;
  }
  // Any other slot type ignores the click.
  if (plot.type != SlotType::plant) return;
  const std::int64_t now = context_->clock();
  // This runs with the same `now` before `plot.pest` and `shooUntil` are read, so the choice below
  // sees whatever it leaves.
  finishShooIfDue(plot, now);
  if (!plot.pest) {
    // Without a pest, a ready plant is harvested and any other plant is watered.
    runCommand((isReady(state, index, now) ? "harvest " : "water ") + n, false);
  } else if (itemCount(state, "pesticide") >= 1) {
    runCommand("spray " + n, false);
  } else if (!(plot.shooUntil && now < *plot.shooUntil)) {
    runCommand("shoo " + n, false);
  }
}

// Builds the title bar as styled spans. Weather, credits, level and selection always show. The
// stock, pantry, growing, ready, pest, cooking and customer chips show only when they have
// something to count. The quest's progress, or its wait, always comes last, and every chip after
// the first is set off by " · ".
std::vector<StyledSpan> GameController::statusChipSpans() {
  GameState& state = context_->state;
  const std::int64_t now = context_->clock();
  const WeatherDef& weather = weatherInfo(state, now);
  const int level = farmerLevel(state);
  int plants = 0;
  int ready = 0;
  bool pests = false;
  for (int i = 0; i < static_cast<int>(state.slots.size()); ++i) {
    const PlotSlot& p = state.slots[i];
    if (p.type != SlotType::plant) continue;
    ++plants;
    // A pest counts while no shoo is set or one is still running; a pest whose shoo time has
    // passed does not light the chip.
    if (p.pest && (!p.shooUntil || now < *p.shooUntil)) pests = true;
    // A plot is counted as ready from a progress of 1.0 upward.
    if (slotProgress(state, i, now) >= 1.0) ++ready;
  }
  // These calls get the same `now` and come before the burners, the counter and the quest are
  // read, so the chips show what they leave.
  ensureKitchen(state, now);
  const bool cooking = std::any_of(state.kitchen.burners.begin(), state.kitchen.burners.end(),
                                   [](const auto& job) { return job.has_value(); });
  const auto customers = static_cast<std::int64_t>(state.kitchen.counter.customers.size());
  ensureQuest(state, now, context_->random());

  std::vector<StyledSpan> spans;
  auto plain = [&](std::string text) { spans.push_back({std::move(text), 0xFF484F58, 400}); };
  auto green = [&](std::string text) { spans.push_back({std::move(text), kGreen, 500}); };
  plain(std::string(weather.emoji) + " ");
  green(std::to_string(state.credits) + "$");
  plain(" · lv" + std::to_string(level) + " · " + selectionLabel(state, context_->ui.selectedSeed));
  if (const auto stock = bagTotal(state.inventory.stock); stock > 0) {
    plain(" · 🧺" + std::to_string(stock));
  }
  if (const auto pantry = bagTotal(state.inventory.pantry); pantry > 0) {
    plain(" · 🍽️" + std::to_string(pantry));
  }
  if (plants > 0) plain(" · " + msg("ui_chip_run", {{"n", plants}}));
  if (ready > 0) {
    plain(" · ");
    green(msg("ui_chip_ok", {{"n", ready}}));
  }
  if (pests) plain(" · 🐛");
  if (cooking) plain(" · 🍳");
  if (customers > 0) plain(" · 🔔" + std::to_string(customers));
  if (state.quest) {
    plain(" · Q" + std::to_string(state.quest->progress) + "/" + std::to_string(state.quest->need));
  } else {
    // The wait is clamped at 0, so once questReadyAt has passed the chip shows formatDur(0) rather
    // than a negative span.
    const auto wait = std::max<std::int64_t>(0, state.questReadyAt - now);
    plain(" · Q" + formatDur(static_cast<double>(wait)));
  }
  return spans;
}

}  // namespace velmora
