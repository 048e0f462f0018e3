/*
 * Turns a const GameState and one clock reading into the garden tab's data. buildGardenView builds
 * the stock rail from stockIds and railEntry, then one GardenCell per slot through buildCell,
 * which chooses state, sign, meta line and box colours by slot type. Tooltips are composed line by
 * line by plotTip and railTip, either into every cell and entry when Tooltips::built or one at a
 * time through plotTip and stockTip. pestLook and timeLeftMs are shared by cells, tooltips and
 * plotSpokenName so all three agree at the same now; nothing is kept between calls.
 */
#include "views/garden_view.h"

#include <algorithm>
#include <cmath>

#include "config/plants.h"
#include "config/soils.h"
#include "config/weather_items.h"
#include "game/field.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/checked.h"
#include "views/palette.h"

namespace velmora {
namespace {

constexpr std::string_view kHive = "beehive";

// What a plot's pests look like at `now`: a shoo that has run out leaves no pests to show.
struct PestLook {
  bool shown = false;
  bool shooing = false;
};

PestLook pestLook(const PlotSlot& plot, std::int64_t now) {
  // Pests show while there is no shoo or the shoo still runs: a pest with shooUntil 5000 shows at
  // now 4000 (shooing) but not at now 6000; no pest shows nothing.
  const bool shooRunning = plot.shooUntil && now < *plot.shooUntil;
  return {plot.pest && (!plot.shooUntil || shooRunning), plot.pest && shooRunning};
}

std::string hiveEmoji() {
  const ItemDef* hive = findItem(kHive);
  // A catalogue without the hive gives an empty emoji rather than a null dereference.
  return hive ? std::string(hive->emoji) : std::string();
}

std::string plantBlurb(const PlantDef& plant) {
  return msg("plant_blurb", {{"buy", plant.buy}, {"sell", plant.sell}});
}

// Milliseconds the plant still needs; an unset planting time counts as now.
double timeLeftMs(const GameState& state, int index, std::int64_t now) {
  const PlotSlot& plot = state.slots[index];
  const std::int64_t plantedAt = plot.plantedAt.value_or(now);
  return effectiveGrowMs(state, index) - static_cast<double>(timeDiff(now, plantedAt));
}

void addLine(std::string& text, const std::string& line) {
  // The newline goes only between lines, so a tip never starts or ends with one.
  if (!text.empty()) text += '\n';
  text += line;
}

void emptyTip(std::string& tip, const GameState& state, const PlotSlot& plot,
              const std::optional<std::string>& selection) {
  addLine(tip, msg("plot_empty"));
  addLine(tip, describeSoil(plot));
  addLine(tip, soilBlurb(getSoil(plot).id));
  addLine(tip, msg("plot_mood", {{"blurb", moodBlurb(getMood(plot).id)}}));
  // The hive is tested before plants; shownSelection has already turned any other id into none, so
  // the last branch means nothing is selected.
  if (selection && *selection == kHive) {
    addLine(tip, msg("plot_hive_selected", {{"emoji", hiveEmoji()},
                                            {"name", itemName(kHive)},
                                            {"qty", itemCount(state, kHive)}}));
    addLine(tip, itemBlurb(kHive));
    addLine(tip, msg("plot_click_place_hive"));
  } else if (const PlantDef* plant = selection ? findPlant(*selection) : nullptr) {
    addLine(tip, msg("plot_plant_selected", {{"emoji", plant->emoji},
                                             {"name", plantName(plant->id)},
                                             {"qty", stockCount(state, plant->id)}}));
    addLine(tip, plantBlurb(*plant));
    addLine(tip, msg("plot_click_plant"));
  } else {
    addLine(tip, msg("plot_no_seed"));
  }
}

void obstacleTip(std::string& tip, const GameState& state, const PlotSlot& plot) {
  const ObstacleDef& obstacle = *getObstacle(plot);
  addLine(tip, std::string(obstacle.emoji) + " " + obstacleName(obstacle.id));
  const std::string soil = describeSoil(plot);
  // A hive can only be blasted: its tip shows the aura of the current hive upgrade tier instead of
  // a dig cost and returns before the dynamite hint.
  if (isHiveObstacle(plot)) {
    const int tier = upgradeTier(state, "hive");
    addLine(tip, msg("plot_hive_blast_only"));
    addLine(tip, msg("plot_hive_aura", {{"grow", hiveGrowReducePercentForTier(tier)},
                                        {"pest", hivePestReducePercentForTier(tier)}}));
    addLine(tip, msg("plot_underneath", {{"soil", soil}}));
    addLine(tip, msg("plot_click_blast_hive"));
    return;
  }
  addLine(tip, msg("plot_dig_cost", {{"cost", obstacle.cost}}));
  addLine(tip, msg("plot_underneath", {{"soil", soil}}));
  // The blast hint appears only with at least one dynamite, naming the count.
  if (const std::int64_t dynamite = itemCount(state, "dynamite"); dynamite >= 1) {
    addLine(tip, msg("plot_blast_hint", {{"n", dynamite}}));
  }
  addLine(tip, msg("plot_click_dig"));
}

void plantTip(std::string& tip, const GameState& state, int index, std::int64_t now) {
  const PlotSlot& plot = state.slots[index];
  const PlantDef* plant = findPlant(plot.plantId.value_or(""));
  // With no plant definition found, the tip stops after the unknown-plant line.
  if (!plant) {
    addLine(tip, msg("plot_unknown_plant"));
    return;
  }
  addLine(tip, std::string(plant->emoji) + " " + plantName(plant->id));
  addLine(tip, describeSoil(plot));
  addLine(tip, plantBlurb(*plant));
  const PestLook pests = pestLook(plot, now);
  // Pests take over the tip: it returns before progress, the water hint and the tags. A running
  // shoo shows its time left; otherwise the spray and shoo actions are offered.
  if (pests.shown) {
    addLine(tip, msg("plot_pest"));
    if (pests.shooing) {
      addLine(tip, msg("plot_shoo",
                       {{"left", formatDur(static_cast<double>(timeDiff(*plot.shooUntil, now)))}}));
    } else {
      addLine(tip, msg("plot_click_spray"));
      addLine(tip, msg("plot_click_shoo"));
    }
    return;
  }
  const double progress = slotProgress(state, index, now);
  if (progress >= 1.0) {
    addLine(tip, msg("plot_ready"));
    addLine(tip, msg("plot_click_harvest"));
  } else {
    // Floored, so a plant at 0.999 shows 99 and full growth appears only as the ready line; 0.456
    // → 45.
    const auto pct = static_cast<std::int64_t>(std::floor(progress * 100));
    addLine(tip, msg("plot_growing",
                     {{"pct", pct}, {"left", formatDur(timeLeftMs(state, index, now))}}));
    addLine(tip, msg("plot_click_water"));
  }
  // The water count is always shown; fertiliser, companion and hive neighbour join it with " · "
  // when they apply.
  std::string tags = msg("plot_tag_water", {{"n", plot.waters}, {"max", kMaxWaters}});
  if (plot.fert) tags += " · " + msg("plot_tag_fert");
  if (hasCompanion(state, index)) tags += " · " + msg("plot_tag_companion");
  if (hasHiveNeighbor(state, index)) tags += " · " + msg("plot_tag_hive");
  addLine(tip, tags);
}

struct SoilLook {
  std::string_view id;
  palette::SoilColors colors;
};

constexpr SoilLook kSoilLooks[] = {
    {"sand", palette::sand},
    {"clay", palette::clay},
    {"rich", palette::rich},
};
constexpr SoilLook kLoamLook = {"loam", palette::loam};

CellDecor decoration(const PlotSlot& plot, bool ready, bool pestsShown) {
  CellDecor d;
  const std::string_view mood = getMood(plot).id;
  // Only the blessed and exhausted moods glow; every other mood gets none.
  d.glow = mood == "blessed"     ? CellGlow::blessed
           : mood == "exhausted" ? CellGlow::exhausted
                                 : CellGlow::none;
  // Obstacles return here with their own diagonal colours, so soil, pest and ready highlights
  // never apply to them.
  if (plot.type == SlotType::obstacle) {
    d.diagonal = true;
    d.top = palette::obstacleTop;
    d.bottom = palette::obstacleBottom;
    d.border = palette::wood;
    return d;
  }
  // Any soil id missing from kSoilLooks, loam included, keeps kLoamLook.
  SoilLook look = kLoamLook;
  for (const SoilLook& row : kSoilLooks) {
    if (row.id == getSoil(plot).id) look = row;
  }
  d.top = look.colors.top;
  d.bottom = look.colors.bottom;
  d.border = look.colors.border;
  // Pests outrank ready: a red border at 0.7 and the pest fill at both ends, while ready changes
  // only the border, to primary at 0.65.
  if (pestsShown) {
    d.border = palette::error;
    d.borderOpacity = 0.7;
    d.top = d.bottom = palette::pestFill;
  } else if (ready) {
    d.border = palette::primary;
    d.borderOpacity = 0.65;
  }
  return d;
}

std::string plantMeta(const GameState& state, int index, std::int64_t now, bool ready,
                      const PestLook& pests) {
  const PlotSlot& plot = state.slots[index];
  // Order matters: a ready plant without pests shows the tick, a shoo countdown comes before the
  // spray prompt, and only a growing plant without pests gets its time left followed by markers
  // for fertiliser, companion and hive neighbour.
  if (ready && !pests.shown) return "✓";
  if (pests.shooing) return formatDur(static_cast<double>(timeDiff(*plot.shooUntil, now)));
  if (pests.shown) return msg("plot_meta_spray");
  std::string meta = formatDur(timeLeftMs(state, index, now));
  if (plot.fert) meta += "✦";
  if (hasCompanion(state, index)) meta += "🤝";
  if (hasHiveNeighbor(state, index)) meta += "🐝";
  return meta;
}

GardenCell buildCell(const GameState& state, int index, std::int64_t now,
                     const std::optional<std::string>& selectedSeed, Tooltips tips) {
  const PlotSlot& plot = state.slots[index];
  GardenCell cell;
  cell.index = index;
  cell.tap = {TapKind::plot, index, {}, {}, {}};
  // The tooltip is composed only when asked for; otherwise tip stays empty.
  if (tips == Tooltips::built) cell.tip = plotTip(state, index, now, selectedSeed);
  cell.numberColor = palette::header;
  cell.metaColor = palette::faint;
  // ready and pests stay false for obstacles and empty plots, so decoration adds no pest or ready
  // highlight to them.
  bool ready = false;
  PestLook pests;
  if (plot.type == SlotType::obstacle) {
    const ObstacleDef& obstacle = *getObstacle(plot);
    cell.state = CellState::obstacle;
    cell.sign = obstacle.emoji;
    // A hive obstacle shows a bomb since it can only be blasted; others show their dig cost, e.g.
    // cost 50 → "50$".
    cell.meta = isHiveObstacle(plot) ? "💣" : std::to_string(obstacle.cost) + "$";
    cell.numberColor = palette::bronze;
    cell.metaColor = palette::gold;
  } else if (plot.type == SlotType::empty) {
    cell.state = CellState::empty;
    cell.sign = "·";
    cell.meta = getMood(plot).emoji;
    cell.soilEmoji = getSoil(plot).emoji;
    cell.moodLook = moodPip(getMood(plot).id);
    cell.moodPip = cell.moodLook.color;
  } else {
    const PlantDef* plant = findPlant(plot.plantId.value_or(""));
    const double progress = slotProgress(state, index, now);
    pests = pestLook(plot, now);
    ready = progress >= 1.0;
    // Precedence is shooing, then pests, then ready, then growing; a ready plant with pests reads
    // as pests.
    cell.state = pests.shooing ? CellState::shooing
                 : pests.shown ? CellState::pests
                 : ready       ? CellState::ready
                               : CellState::growing;
    cell.sign = pests.shown ? "🐛" : plant ? std::string(plant->emoji) : "?";
    cell.shooHand = pests.shooing;
    cell.meta = plantMeta(state, index, now, ready, pests);
    // The bar is kept in 0..1 whatever slotProgress returns.
    cell.bar = std::clamp(progress, 0.0, 1.0);
    cell.barColor = ready ? palette::primary : palette::growing;
  }
  cell.decor = decoration(plot, ready, pests.shown);
  return cell;
}

// The rail entry of a stock id, without its tooltip; none for an id that is no plant or hive.
std::optional<RailEntry> railEntry(const GameState& state, const std::string& id) {
  RailEntry entry;
  // The hive entry counts items and a plant entry counts stock; anything else has no entry.
  if (id == kHive) {
    entry.emoji = hiveEmoji();
    entry.name = itemName(kHive);
    entry.qty = itemCount(state, kHive);
  } else if (const PlantDef* plant = findPlant(id)) {
    entry.emoji = plant->emoji;
    entry.name = plantName(id);
    entry.qty = stockCount(state, id);
  } else {
    return std::nullopt;
  }
  entry.id = id;
  entry.tap = {TapKind::seed, 0, id, {}, {}};
  return entry;
}

std::string railTip(const RailEntry& entry) {
  const PlantDef* plant = findPlant(entry.id);
  // An id that is no plant takes the hive's blurb and last line; railEntry only makes plant and
  // hive entries.
  const std::string blurb = plant ? plantBlurb(*plant) : itemBlurb(kHive);
  return msg("ui_stock_tip_header",
             {{"emoji", entry.emoji}, {"name", entry.name}, {"qty", entry.qty}}) +
         "\n" + blurb + "\n" + msg(entry.id == kHive ? "ui_stock_tip_hive" : "ui_stock_tip_lock");
}

StockRail buildRail(const GameState& state, const std::optional<std::string>& selectedSeed,
                    Tooltips tips) {
  StockRail rail;
  rail.header = msg("ui_stock");
  const std::vector<std::string> ids = stockIds(state);
  // The hint is set only when there are no stock ids; an id railEntry cannot describe is skipped,
  // not shown.
  if (ids.empty()) rail.hint = msg("ui_buy_plants");
  for (const std::string& id : ids) {
    std::optional<RailEntry> entry = railEntry(state, id);
    if (!entry) continue;
    entry->selected = selectedSeed && *selectedSeed == id;
    if (tips == Tooltips::built) entry->tip = railTip(*entry);
    rail.entries.push_back(std::move(*entry));
  }
  return rail;
}

}  // namespace

std::optional<std::string> shownSelection(const std::optional<std::string>& selectedSeed) {
  // A stale or unknown selection reads as none, so the empty-plot tip falls back to the no-seed
  // line.
  if (selectedSeed && (*selectedSeed == kHive || findPlant(*selectedSeed))) return selectedSeed;
  return std::nullopt;
}

std::vector<std::string> stockIds(const GameState& state) {
  std::vector<std::string> ids;
  for (std::string_view id : ownedStockIds(state)) ids.emplace_back(id);
  // The hive comes after every plant, and only while at least one is owned.
  if (itemCount(state, kHive) > 0) ids.emplace_back(kHive);
  return ids;
}

std::string plotTip(const GameState& state, int index, std::int64_t now,
                    const std::optional<std::string>& selectedSeed) {
  // An out-of-range index returns empty before slots is indexed.
  if (index < 0 || index >= static_cast<int>(state.slots.size())) return {};
  const PlotSlot& plot = state.slots[index];
  // Plots are numbered from 1: index 4 shows as 5.
  std::string tip = msg("plot_slot", {{"n", index + 1}});
  if (plot.type == SlotType::empty) {
    emptyTip(tip, state, plot, shownSelection(selectedSeed));
  } else if (plot.type == SlotType::obstacle) {
    obstacleTip(tip, state, plot);
  } else {
    plantTip(tip, state, index, now);
  }
  return tip;
}

std::string stockTip(const GameState& state, const std::string& id) {
  // Goes through railEntry so the tip matches the one buildRail attaches to the entry.
  const std::optional<RailEntry> entry = railEntry(state, id);
  return entry ? railTip(*entry) : std::string();
}

std::string plotSpokenName(const GameState& state, int index, std::int64_t now) {
  if (index < 0 || index >= static_cast<int>(state.slots.size())) return {};
  const PlotSlot& plot = state.slots[index];
  std::string name = std::to_string(index + 1);
  // Every part follows the number after " · ", e.g. "5 · Carrot · …".
  const auto add = [&name](const std::string& part) { name += " · " + part; };
  if (plot.type == SlotType::obstacle) {
    const ObstacleDef& obstacle = *getObstacle(plot);
    add(obstacleName(obstacle.id));
    add(isHiveObstacle(plot) ? msg("spoken_plot_blast_only")
                             : msg("spoken_plot_dig", {{"cost", obstacle.cost}}));
    return name;
  }
  if (plot.type == SlotType::empty) {
    add(msg("spoken_plot_empty"));
    add(soilName(getSoil(plot).id));
    add(moodName(getMood(plot).id));
    return name;
  }
  const PlantDef* plant = findPlant(plot.plantId.value_or(""));
  add(plant ? plantName(plant->id) : msg("plot_unknown_plant"));
  const double progress = slotProgress(state, index, now);
  if (progress >= 1.0) {
    add(msg("spoken_plot_ready"));
  } else {
    add(msg("spoken_plot_growing", {{"pct", static_cast<std::int64_t>(std::floor(progress * 100))},
                                    {"left", formatDur(timeLeftMs(state, index, now))}}));
  }
  // Unlike the tooltip, the spoken name keeps the progress when pests are present and adds the
  // pest state after it.
  const PestLook pests = pestLook(plot, now);
  if (pests.shooing) {
    add(msg("spoken_plot_shooing",
            {{"left", formatDur(static_cast<double>(timeDiff(*plot.shooUntil, now)))}}));
  } else if (pests.shown) {
    add(msg("spoken_plot_pests"));
  }
  return name;
}

GardenView buildGardenView(const GameState& state, const std::optional<std::string>& selectedSeed,
                           std::int64_t now, Tooltips tips) {
  GardenView view;
  view.rail = buildRail(state, selectedSeed, tips);
  view.rows = gridRowsFor(state);
  view.extraRow = extraRowOwned(state);
  // Cells are built in slot order, so cells[i].index is i.
  for (int i = 0; i < static_cast<int>(state.slots.size()); ++i) {
    view.cells.push_back(buildCell(state, i, now, selectedSeed, tips));
  }
  return view;
}

palette::MoodPip moodPip(std::string_view moodId) {
  if (moodId == "blessed") return palette::blessedPip;
  if (moodId == "tired") return palette::tiredPip;
  if (moodId == "exhausted") return palette::exhaustedPip;
  // Any other mood id, unknown ones included, gets the fresh pip.
  return palette::freshPip;
}

std::string seedTapLine(const GameState& state, std::string_view id,
                        const std::optional<std::string>& selectedBefore) {
  // Tapping the selected entry again reports clearing before anything else, so deselecting the
  // hive or a plant that has run out both say cleared.
  if (selectedBefore && *selectedBefore == id) return msg("ui_seed_cleared");
  if (id == kHive) {
    return msg("ui_ready_to_place_hive", {{"emoji", hiveEmoji()}, {"name", itemName(kHive)}});
  }
  const PlantDef* plant = findPlant(id);
  // An id that is neither hive nor plant logs nothing.
  if (!plant) return {};
  if (stockCount(state, id) > 0) {
    return msg("ui_ready_to_plant", {{"emoji", plant->emoji}, {"name", plantName(id)}});
  }
  // A plant without stock says so and names its id.
  return msg("ui_seed_empty", {{"emoji", plant->emoji}, {"id", id}});
}

}  // namespace velmora
