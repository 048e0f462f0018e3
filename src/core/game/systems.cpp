/*
 * Drives everything that moves between player actions. tickWorldSystems calls each stage in a
 * fixed order and gathers the stage's log lines in that same order. settleShownState brings the
 * kitchen and the quest up to date before a screen is drawn. Both share questStage, which
 * announces a quest only when none existed before it ran. settleShownState learns whether anything
 * changed by comparing against copies taken before any stage ran, so the caller knows whether to
 * save.
 */
#include "game/systems.h"

#include "game/kitchen.h"
#include "game/pests.h"
#include "game/quests.h"
#include "game/soil.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"

namespace velmora {
namespace {

// Moves each line of `more` onto the end of `lines`, keeping their order.
void append(LogLines& lines, LogLines more) {
  for (GameLogLine& line : more) lines.push_back(std::move(line));
}

// A weather change comes first, then the blessings it caused.
void weatherStage(GameState& state, std::int64_t now, Random& random, LogLines& lines) {
  WeatherRotateResult r = maybeRotateWeather(state, now, random);
  if (r.changed) {
    const std::string id(r.changed->id);
    lines.push_back(
        {msg("weather_changed",
             {{"emoji", r.changed->emoji}, {"name", weatherName(id)}, {"blurb", weatherBlurb(id)}}),
         LogStyle::system});
  }
  append(lines, std::move(r.lines));
}

// Rolls the next quest once the pause is over and announces it; a quest that replaced an
// active one is not announced here.
void questStage(GameState& state, std::int64_t now, Random& random, LogLines& lines) {
  // Read before ensureQuest runs, so only a quest that appears where there was none gets
  // announced.
  const bool hadQuest = state.quest.has_value();
  ensureQuest(state, now, random);
  if (!hadQuest && state.quest) lines.push_back(questNewLine(*state.quest));
}

}  // namespace

SettleResult settleShownState(GameState& state, std::int64_t now, Random& random,
                              bool resolveBurners) {
  // Copied before any step runs, so the comparison below catches a change made by any of the three
  // steps.
  const KitchenState kitchenBefore = state.kitchen;
  const std::optional<QuestState> questBefore = state.quest;
  SettleResult out;
  ensureKitchen(state, now);
  if (resolveBurners) resolveReadyBurners(state, now, random);
  questStage(state, now, random, out.lines);
  out.changed = state.kitchen != kitchenBefore || state.quest != questBefore;
  return out;
}

LogLines tickWorldSystems(GameState& state, std::int64_t now, Random& random) {
  LogLines lines;
  weatherStage(state, now, random, lines);
  append(lines, tickShoo(state, now));
  append(lines, maybeSpawnPests(state, now, random));
  append(lines, tickSoilRegen(state, now));
  append(lines, tickKitchen(state, now, random));
  questStage(state, now, random, lines);
  return lines;
}

}  // namespace velmora
