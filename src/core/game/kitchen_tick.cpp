// The kitchen's share of the world tick.
#include <algorithm>

#include "config/recipes.h"
#include "game/farmer.h"
#include "game/kitchen.h"
#include "l10n/catalog.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

// Applies only while the player was recently active.
constexpr std::int64_t kRepPerDeparture = 3;

// "?" stands in for a recipe id that no longer resolves, for example one from an older save.
std::string_view recipeEmojiOr(std::string_view recipeId) {
  const RecipeDef* recipe = findRecipe(recipeId);
  return recipe ? recipe->emoji : "?";
}

// Announces each finished burner once, deciding its dish if nothing has yet.
void noticeBurners(GameState& state, std::int64_t now, Random& random, LogLines& lines) {
  auto& burners = state.kitchen.burners;
  for (std::size_t i = 0; i < burners.size(); ++i) {
    auto& job = burners[i];
    // Empty burners, burners already announced and burners not yet ready are skipped. notified is
    // set after resolving, so each job is announced once, and an outcome of none is reported as
    // burned.
    if (!job || job->notified || now < job->readyAt) continue;
    const bool good = resolveBurnerOutcome(state, *job, now, random).value_or(false);
    job->notified = true;
    TrArgs args = {{"n", static_cast<std::int64_t>(i + 1)},
                   {"emoji", recipeEmojiOr(job->recipeId)},
                   {"name", recipeName(job->recipeId)}};
    if (good) {
      lines.push_back({msg("burner_ready", args), LogStyle::warning});
    } else {
      // The burned line also quotes the current cook success percent.
      args.emplace_back("pct", cookSuccessPercent(state));
      lines.push_back({msg("burner_burned", args), LogStyle::error});
    }
  }
}

// Sends away every customer whose patience ran out; reputation suffers only when recent.
void sendAwayHungry(GameState& state, std::int64_t now, bool recent, LogLines& lines) {
  auto& customers = state.kitchen.counter.customers;
  std::int64_t departures = 0;
  std::int64_t loss = 0;
  // The counter is rebuilt in its existing order; the moved-from entries are discarded when
  // `customers` is reassigned.
  std::vector<Customer> staying;
  for (Customer& c : customers) {
    if (now < c.leavesAt) {
      staying.push_back(std::move(c));
      continue;
    }
    state.stats.leftHungry = satAdd(state.stats.leftHungry, 1);
    lines.push_back(
        {msg("customer_left",
             {{"face", c.face}, {"customer", c.name}, {"emoji", recipeEmojiOr(c.recipeId)}}),
         LogStyle::error});
    if (recent) {
      const std::int64_t before = state.kitchenRep;
      state.kitchenRep =
          std::min(std::max<std::int64_t>(satSub(before, kRepPerDeparture), 0), kKitchenRepCap);
      // The loss is the real drop after clamping, so at reputation 2 a departure costs 2, and at 0
      // it costs nothing.
      loss = satAdd(loss, satSub(before, state.kitchenRep));
    }
    ++departures;
  }
  customers = std::move(staying);
  // When the player was recent but reputation was already 0, departures get no summary line.
  if (departures > 0 && recent && loss > 0) {
    lines.push_back(
        {msg("kitchen_rep_lost", {{"n", departures}, {"lost", loss}, {"rep", state.kitchenRep}}),
         LogStyle::warning});
  } else if (departures > 0 && !recent) {
    lines.push_back({msg("kitchen_rep_offline_grace", {{"n", departures}}), LogStyle::dim});
  }
}

// Lets at most one customer in once the arrival time is due, then schedules the next check.
void admitCustomer(GameState& state, std::int64_t now, Random& random, LogLines& lines) {
  if (now < state.kitchen.counter.nextAt) return;
  const bool room = std::ssize(state.kitchen.counter.customers) < maxCustomers(farmerLevel(state));
  if (room) {
    if (const auto c = spawnCustomer(state, now, random)) {
      const std::string qtyNote = c->qty == 1 ? std::string() : msg("qty_note", {{"qty", c->qty}});
      lines.push_back({msg("customer_arrived", {{"face", c->face},
                                                {"customer", c->name},
                                                {"emoji", recipeEmojiOr(c->recipeId)},
                                                {"dish", recipeName(c->recipeId)},
                                                {"qtyNote", qtyNote},
                                                {"pay", c->pay}}),
                       LogStyle::system});
    }
  }
  // The next check is scheduled even when the counter is full, so a freed seat waits for the next
  // due time.
  _scheduleNextCustomer(state, now, random);
}

}  // namespace

bool kitchenGraceApplies(const GameState& state, std::int64_t now) {
  // The grace applies strictly after kKitchenGraceMs have passed since the last tick.
  return timeDiff(now, state.lastActiveAt) > kKitchenGraceMs;
}

LogLines tickKitchen(GameState& state, std::int64_t now, Random& random) {
  ensureKitchen(state, now);
  // This is read before lastActiveAt is updated, so it measures the gap since the previous tick.
  const bool recent = !kitchenGraceApplies(state, now);
  LogLines lines;
  noticeBurners(state, now, random, lines);
  // Departures run before arrivals, so a seat freed in this tick can be filled in the same tick.
  sendAwayHungry(state, now, recent, lines);
  admitCustomer(state, now, random, lines);
  state.lastActiveAt = now;
  return lines;
}

}  // namespace velmora
