/*
 * Builds the title bar's status line as a list of styled text runs from a read-only game state.
 * statusChips first gathers the weather, the field counts, whether any burner is busy and how many
 * customers wait. It then appends runs in a fixed order, with the separators carried inside the
 * runs, and leaves out optional chips whose count is zero. Plain text is faint at weight 400;
 * credits and the ready count are primary at weight 500.
 */
#include "game/chips.h"

#include <algorithm>

#include "config/plants.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/weather_forecast.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/checked.h"
#include "views/palette.h"

namespace velmora {
namespace {

// Adds every count with saturating addition, so a huge bag caps instead of overflowing.
std::int64_t bagTotal(const Bag& bag) {
  std::int64_t total = 0;
  for (const auto& [id, count] : bag) total = satAdd(total, count);
  return total;
}

// A beehive selection shows the beehive count from the tools. Any other seed shows its stock
// count, with "?" as the emoji for an id the plant catalogue lacks. For example, 3 carrots in
// stock give the carrot emoji followed by "×3".
std::string selectionLabel(const GameState& state, const std::optional<std::string>& seed) {
  if (!seed || seed->empty()) return msg("ui_chip_none");
  if (*seed == "beehive") {
    return std::string(findItem("beehive")->emoji) + "×" +
           std::to_string(itemCount(state, "beehive"));
  }
  const PlantDef* plant = findPlant(*seed);
  return std::string(plant ? plant->emoji : "?") + "×" + std::to_string(stockCount(state, *seed));
}

struct FieldCounts {
  int plants = 0;
  int ready = 0;
  bool pests = false;
};

FieldCounts countField(const GameState& state, std::int64_t now) {
  FieldCounts counts;
  for (int i = 0; i < static_cast<int>(state.slots.size()); ++i) {
    const PlotSlot& p = state.slots[i];
    if (p.type != SlotType::plant) continue;
    ++counts.plants;
    // Pests count only while no shoo was set or the shoo is still running. A pest whose shoo has
    // ended is treated as gone, just as plotClick treats it.
    if (p.pest && (!p.shooUntil || now < *p.shooUntil)) counts.pests = true;
    if (slotProgress(state, i, now) >= 1.0) ++counts.ready;
  }
  return counts;
}

}  // namespace

std::vector<StyledSpan> statusChips(const GameState& state,
                                    const std::optional<std::string>& selectedSeed,
                                    std::int64_t now) {
  const WeatherDef& weather = currentWeather(state);
  const FieldCounts field = countField(state, now);
  const bool cooking = std::any_of(state.kitchen.burners.begin(), state.kitchen.burners.end(),
                                   [](const auto& job) { return job.has_value(); });
  const auto customers = static_cast<std::int64_t>(state.kitchen.counter.customers.size());

  std::vector<StyledSpan> spans;
  auto plain = [&](std::string text) { spans.push_back({std::move(text), palette::faint, 400}); };
  auto green = [&](std::string text) { spans.push_back({std::move(text), palette::primary, 500}); };
  plain(std::string(weather.emoji) + " ");
  green(std::to_string(state.credits) + "$");
  plain(" · lv" + std::to_string(farmerLevel(state)) + " · " + selectionLabel(state, selectedSeed));
  if (const auto stock = bagTotal(state.inventory.stock); stock > 0) {
    plain(" · 🧺" + std::to_string(stock));
  }
  if (const auto pantry = bagTotal(state.inventory.pantry); pantry > 0) {
    plain(" · 🍽️" + std::to_string(pantry));
  }
  if (field.plants > 0) plain(" · " + msg("ui_chip_run", {{"n", field.plants}}));
  if (field.ready > 0) {
    plain(" · ");
    green(msg("ui_chip_ok", {{"n", field.ready}}));
  }
  if (field.pests) plain(" · 🐛");
  if (cooking) plain(" · 🍳");
  if (customers > 0) plain(" · 🔔" + std::to_string(customers));
  // An active quest shows progress over need, for example "Q2/5". Without a quest the chip shows
  // the time until the next one, floored at 0 so an overdue quest never shows a negative wait.
  if (state.quest) {
    plain(" · Q" + std::to_string(state.quest->progress) + "/" + std::to_string(state.quest->need));
  } else {
    const auto wait = std::max<std::int64_t>(0, timeDiff(state.questReadyAt, now));
    plain(" · Q" + formatDur(static_cast<double>(wait)));
  }
  return spans;
}

}  // namespace velmora
