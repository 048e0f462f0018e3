// Garden commands: plant, dig, hive, water, fert, spray, shoo and harvest.
#include <optional>
#include <vector>

#include "commands/args.h"
#include "commands/handlers.h"
#include "config/plants.h"
#include "config/weather_items.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/pests.h"
#include "game/quests.h"
#include "game/soil.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"
#include "util/checked.h"
#include "util/text.h"

namespace velmora {
namespace {

// Plot indices in index order for which `keep` holds.
template <typename Keep>
std::vector<int> plotsWhere(const GameState& state, Keep keep) {
  std::vector<int> out;
  // keep sees both the plot and its index, for rules such as isReady that take the index.
  for (int i = 0; i < static_cast<int>(state.slots.size()); ++i) {
    if (keep(state.slots[i], i)) out.push_back(i);
  }
  return out;
}

// Writes a rule's answer: its message in style LogStyle::success, or its error in style
// LogStyle::error.
template <class Extras>
bool logResult(CommandContext& ctx, const RuleResult<Extras>& result) {
  // A result without its message or error still writes an empty line, in the matching style.
  if (result.ok) {
    ctx.log.log(result.message.value_or(""), LogStyle::success);
  } else {
    ctx.log.log(result.error.value_or(""), LogStyle::error);
  }
  return result.ok;
}

// The plots a command works on: `all` when no plot is typed (answering `noneKey` in style
// LogStyle::warning when it is empty), otherwise the typed plot. None when a refusal was written.
std::optional<std::vector<int>> targetPlots(CommandContext& ctx, const Args& args,
                                            std::vector<int> all, std::string_view noneKey) {
  // No typed plot means every plot in all, so "water" alone waters each thirsty plot; a typed plot
  // is taken even when it is not in all, leaving the rule to refuse it.
  if (args.empty()) {
    if (all.empty()) {
      ctx.log.log(msg(noneKey), LogStyle::warning);
      return std::nullopt;
    }
    return all;
  }
  const std::optional<int> slot = readSlot(ctx, args.front());
  if (!slot) return std::nullopt;
  return std::vector<int>{*slot};
}

// The confirmed dig or blast: reads credits, charges and the plot only now.
void runDig(CommandContext& ctx, int index, bool blast) {
  const auto now = ctx.clock();
  const RuleResult<ObstacleCleared> result =
      clearObstacle(ctx.state, index, now, blast, ctx.random());
  if (!logResult(ctx, result)) return;
  // Only a clearing that reports dug advances dig quests; a refused clearing has already returned
  // after its error line.
  if (result.extras.dug) {
    logLines(ctx, advanceQuest(ctx.state, {.type = "dig", .amount = 1}, now, ctx.random()));
  }
  // refresh comes last, so the save includes the quest progress.
  ctx.refresh();
}

}  // namespace

void cmdPlant(CommandContext& ctx, RouterState& router, const Args& args) {
  const std::string id = args.empty() ? std::string() : toLowerUtf8(args.front());
  // A hive word redirects to cmdHive with the remaining arguments, so "plant hive 3" acts as "hive
  // 3".
  if (id == "beehive" || id == "hive" || id == "ul") {
    cmdHive(ctx, router, args.empty() ? Args{} : Args(args.begin() + 1, args.end()));
    return;
  }
  if (id.empty() || !findPlant(id)) {
    ctx.log.log(msg("plant_unknown", {{"plantId", args.empty() ? "" : args.front()}}),
                LogStyle::error);
    return;
  }
  ctx.ui.selectedSeed = id;  // selected even when the planting below is refused
  // Stock is checked before any plot is chosen, so an empty stock refuses even when there is no
  // free plot.
  if (stockCount(ctx.state, id) < 1) {
    ctx.log.log(msg("plant_no_stock_kept", {{"plantId", id}}), LogStyle::error);
    return;
  }
  int index = -1;
  if (args.size() < 2) {
    // Without a plot number, the plot findEmptySlot returns is used; a negative answer means no
    // plot is free.
    index = findEmptySlot(ctx.state);
    if (index < 0) {
      ctx.log.log(msg("no_empty_plots"), LogStyle::error);
      return;
    }
  } else {
    const std::optional<int> slot = readSlot(ctx, args[1]);
    if (!slot) return;
    index = *slot;
  }
  if (logResult(ctx, plantSeed(ctx.state, id, index, ctx.clock()))) ctx.refresh();
}

void cmdDig(CommandContext& ctx, RouterState& router, const Args& args) {
  if (args.empty()) {
    ctx.log.log(msg("dig_usage"), LogStyle::error);
    return;
  }
  const std::optional<int> slot = readSlot(ctx, args.front());
  if (!slot) return;
  const int i = *slot;
  // readSlot has already checked i against the slot count, so this indexing stays in range.
  const PlotSlot& plot = ctx.state.slots[i];
  const ObstacleDef* def = getObstacle(plot);
  if (!def) {
    ctx.log.log(msg("slot_no_obstacle", {{"n", i + 1}}), LogStyle::error);
    return;
  }
  // The blast word is compared as typed: "BLAST" asks for a paid dig.
  const bool blast = args.size() >= 2 && (args[1] == "blast" || args[1] == "dynamite");
  // A hive obstacle can only be blasted, and only while a dynamite item is held; an ordinary
  // obstacle may be cleared plainly or blasted.
  const bool hive = isHiveObstacle(plot);
  if (hive && !blast) {
    ctx.log.log(msg("hive_dig_need_blast", {{"n", i + 1}}), LogStyle::error);
    return;
  }
  if (hive && itemCount(ctx.state, "dynamite") < 1) {
    ctx.log.log(msg("no_blast_charges"), LogStyle::error);
    return;
  }
  // Repeating the same dig on the same plot with the same blast choice acts as confirming it; a
  // different plot or choice replaces the pending question.
  if (router.pending && router.pending->slot == i && router.pending->blast == blast) {
    doConfirm(ctx, router);
    return;
  }
  // Any other pending question is dropped silently before the new one is asked.
  cancelPending(ctx, router, true);
  const TrArgs what = {{"emoji", def->emoji}, {"name", obstacleName(def->id)}, {"n", i + 1}};
  std::string question;
  if (blast) {
    question = msg(hive ? "dig_confirm_blast_hive" : "dig_confirm_blast", what);
  } else {
    // Only the plain clearing names its price; the blast questions carry no cost.
    TrArgs withCost = what;
    withCost.emplace_back("cost", def->cost);
    question = msg("dig_confirm_clear", withCost);
  }
  // The action captures ctx by reference and i and blast by value; it runs only if a later confirm
  // word fires while the question is still pending.
  askConfirm(
      ctx, router, std::move(question), [&ctx, i, blast] { runDig(ctx, i, blast); }, i, blast);
}

void cmdHive(CommandContext& ctx, RouterState&, const Args& args) {
  // Without a beehive item nothing is selected or switched; with one, the seed and view are set
  // before any plot is read.
  if (itemCount(ctx.state, "beehive") < 1) {
    ctx.log.log(msg("hive_none"), LogStyle::error);
    return;
  }
  ctx.ui.selectedSeed = "beehive";
  ctx.ui.view = View::garden;
  // Without a plot, the hive stays selected for placing and only hints are written.
  if (args.empty()) {
    const ItemDef* item = findItem("beehive");
    ctx.log.log(msg("hive_usage"), LogStyle::dim);
    ctx.log.log(msg("ui_ready_to_place_hive",
                    {{"emoji", item ? item->emoji : ""}, {"name", itemName("beehive")}}),
                LogStyle::dim);
    return;
  }
  const std::optional<int> slot = readSlot(ctx, args.front());
  // A refused plot number is already logged by readSlot, so only a plot that was read reaches
  // placeHive.
  if (slot && logResult(ctx, placeHive(ctx.state, *slot))) ctx.refresh();
}

void cmdWater(CommandContext& ctx, RouterState&, const Args& args) {
  const auto now = ctx.clock();
  const auto thirsty = plotsWhere(ctx.state, [&](const PlotSlot& p, int i) {
    // Thirsty means a plant plot with no pest that is not yet ready to harvest.
    return p.type == SlotType::plant && !p.pest && !isReady(ctx.state, i, now);
  });
  const auto targets = targetPlots(ctx, args, thirsty, "nothing_to_water");
  if (!targets) return;
  const BatchLogs batch = waterSlots(ctx.state, *targets, now);
  logLines(ctx, batch.lines);
  // applied counts the plots actually watered; with none, quests, save and redraw are all skipped.
  if (batch.applied <= 0) return;
  logLines(ctx,
           advanceQuest(ctx.state, {.type = "water", .amount = batch.applied}, now, ctx.random()));
  ctx.refresh();
}

void cmdFert(CommandContext& ctx, RouterState&, const Args& args) {
  if (args.empty()) {
    ctx.log.log(msg("fert_usage"), LogStyle::error);
    return;
  }
  const std::optional<int> slot = readSlot(ctx, args.front());
  if (slot && logResult(ctx, fertilizeSlot(ctx.state, *slot, ctx.clock()))) ctx.refresh();
}

void cmdSpray(CommandContext& ctx, RouterState&, const Args& args) {
  const auto infested = plotsWhere(
      ctx.state, [](const PlotSlot& p, int) { return p.type == SlotType::plant && p.pest; });
  const auto targets = targetPlots(ctx, args, infested, "no_pests");
  if (!targets) return;
  bool sprayed = false;
  for (int i : *targets) {
    // A refused spray logs its error and the loop moves on to the next plot, so one blocked plot
    // does not stop the rest.
    if (!logResult(ctx, spraySlot(ctx.state, i, ctx.clock()))) continue;
    // The cleared-pest count rises once per successful spray.
    ctx.state.stats.pestsCleared = satAdd(ctx.state.stats.pestsCleared, 1);
    sprayed = true;
  }
  if (sprayed) ctx.refresh();
}

void cmdShoo(CommandContext& ctx, RouterState&, const Args& args) {
  const auto now = ctx.clock();
  // Plots whose shoo is running or has ended are left out.
  const auto unshooed = plotsWhere(ctx.state, [](const PlotSlot& p, int) {
    return p.type == SlotType::plant && p.pest && !p.shooUntil;
  });
  const auto targets = targetPlots(ctx, args, unshooed, "no_pests");
  if (!targets) return;
  bool started = false;
  // logResult is evaluated before the ||, so each target is tried even after one has succeeded.
  for (int i : *targets) started = logResult(ctx, shooSlot(ctx.state, i, now)) || started;
  if (started) ctx.refresh();
}

void cmdHarvest(CommandContext& ctx, RouterState&, const Args& args) {
  const auto now = ctx.clock();
  const auto ready = plotsWhere(ctx.state, [&](const PlotSlot& p, int i) {
    return p.type == SlotType::plant && isReady(ctx.state, i, now);
  });
  const auto targets = targetPlots(ctx, args, ready, "nothing_ready");
  if (!targets) return;
  const BatchLogs batch = harvestSlots(ctx.state, *targets, now, ctx.random());
  logLines(ctx, batch.lines);
  // crops counts harvested crops; with none, no quest event is sent and nothing is saved.
  if (batch.crops <= 0) return;
  // The quest event carries the harvested plant ids rather than an amount.
  const QuestEvent event{.type = "harvest", .plantIds = batch.plantIds};
  logLines(ctx, advanceQuest(ctx.state, event, now, ctx.random()));
  ctx.refresh();
}

}  // namespace velmora
