// Weather and soil commands.
#include <iterator>
#include <map>
#include <string>

#include "commands/args.h"
#include "commands/handlers.h"
#include "config/plants.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/text.h"

namespace velmora {
namespace {

// The width the soil and mood names are padded to, so the counts of both lists line up in one
// column.
constexpr std::size_t kSoilNameWidth = 10;

// Fallow and buried plots get fixed lines. A planted plot shows its plant's emoji, or "?" when the
// plot has no plant id or the id is not in the plant catalogue.
std::string soilStatusLine(const PlotSlot& plot) {
  switch (plot.type) {
    case SlotType::empty:
      return msg("soil_status_fallow");
    case SlotType::obstacle:
      return msg("soil_status_buried");
    case SlotType::plant:
      break;
  }
  const PlantDef* plant = findPlant(plot.plantId.value_or(""));
  return msg("soil_status_growing", {{"emoji", plant ? plant->emoji : "?"}});
}

}  // namespace

// The weather and its time left are both read at the same `now`, so the two lines agree; the
// duration is passed to formatDur as a double.
void cmdWeather(CommandContext& ctx, RouterState&, const Args&) {
  const auto now = ctx.clock();
  const WeatherDef& weather = weatherInfo(ctx.state, now);
  ctx.log.log(msg("weather_line", {{"emoji", weather.emoji},
                                   {"name", weatherName(weather.id)},
                                   {"blurb", weatherBlurb(weather.id)}}),
              LogStyle::system);
  ctx.log.log(msg("weather_changes_in",
                  {{"dur", formatDur(static_cast<double>(weatherTimeLeft(ctx.state, now)))}}),
              LogStyle::dim);
}

// With a calendar: its status, the icons and the time left. Without one: where to buy it.
void cmdForecast(CommandContext& ctx, RouterState&, const Args&) {
  const auto now = ctx.clock();
  // The status lines are built before the ownership check. Without the "weathercal" upgrade only
  // the first line is shown, as a warning, and the tools upgrades tab is opened.
  const std::vector<std::string> lines = forecastStatusLines(ctx.state, now, ctx.random());
  if (!upgradeOwned(ctx.state, "weathercal")) {
    ctx.log.log(lines.front(), LogStyle::warning);
    ctx.ui.toolsMode = ToolsMode::upgrades;
    ctx.ui.view = View::tools;
    return;
  }
  // Styles go by position, so at most three lines are shown. For example, a fourth line is
  // dropped, and two lines get the system and success styles.
  constexpr LogStyle kStyles[] = {LogStyle::system, LogStyle::success, LogStyle::dim};
  for (std::size_t i = 0; i < lines.size() && i < std::size(kStyles); ++i)
    ctx.log.log(lines[i], kStyles[i]);
}

// The whole field's soils and moods, or the soil of one plot; changes nothing.
void cmdSoil(CommandContext& ctx, RouterState&, const Args& args) {
  if (!args.empty()) {
    // When readSlot yields nothing the command stops. The slot is zero-based, so the header prints
    // it plus one; slot 0 shows as 1.
    const std::optional<int> slot = readSlot(ctx, args.front());
    if (!slot) return;
    const PlotSlot& plot = ctx.state.slots[static_cast<std::size_t>(*slot)];
    ctx.log.log(msg("header_slot_soil", {{"n", *slot + 1}}), LogStyle::system);
    ctx.log.log("  " + describeSoil(plot), LogStyle::success);
    ctx.log.log(msg("soil_blurb_line", {{"blurb", soilBlurb(getSoil(plot).id)}}), LogStyle::dim);
    ctx.log.log(msg("soil_mood_line", {{"blurb", moodBlurb(getMood(plot).id)}}), LogStyle::dim);
    ctx.log.log(soilStatusLine(plot), LogStyle::dim);
    return;
  }

  // Keying std::map by id orders the rows by id, not by catalogue order; equal ids from different
  // plots add up in one row.
  std::map<std::string_view, std::int64_t> soilCounts;
  std::map<std::string_view, std::int64_t> moodCounts;
  for (const PlotSlot& plot : ctx.state.slots) {
    ++soilCounts[getSoil(plot).id];
    ++moodCounts[getMood(plot).id];
  }
  ctx.log.log(msg("header_field_soils"), LogStyle::system);
  for (const auto& [id, count] : soilCounts) {
    // Every counted id came from getSoil, and findSoil's result is dereferenced without a check,
    // so the soil catalogue must know each id getSoil returns; the mood rows below rely on the
    // same rule.
    ctx.log.log(msg("soil_count_row", {{"emoji", findSoil(id)->emoji},
                                       {"name", padRight(soilName(id), kSoilNameWidth)},
                                       {"count", count}}),
                LogStyle::dim);
  }
  ctx.log.log(msg("soil_moods_label"), LogStyle::dim);
  for (const auto& [id, count] : moodCounts) {
    ctx.log.log(msg("soil_mood_row", {{"emoji", findMood(id)->emoji},
                                      {"name", padRight(moodName(id), kSoilNameWidth)},
                                      {"count", count}}),
                LogStyle::dim);
  }
  ctx.log.log(msg("soil_tip"), LogStyle::dim);
}

}  // namespace velmora
