// Kitchen commands: the report, cooking, claiming and serving.
#include <algorithm>

#include "commands/handlers.h"
#include "game/kitchen.h"
#include "game/quests.h"
#include "l10n/messages.h"
#include "util/numbers.h"
#include "util/text.h"

namespace velmora {
namespace {

// Drops the first argument; it is called only after args.front() matched a word, so args is never
// empty here.
Args restOf(const Args& args) { return Args(args.begin() + 1, args.end()); }

// Only ASCII digits count, so a sign or a space makes the word a recipe name instead.
bool isDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The counter position a typed customer number names; -1 (no such customer) for 0 or a number
// too large to read.
std::int64_t customerIndexOf(std::string_view digits) {
  const auto n = parseWholeNumber(digits);
  return n ? *n - 1 : -1;
}

// Builds a quest event of the given type and amount, with no plant ids.
QuestEvent questEvent(std::string type, std::int64_t amount) {
  return QuestEvent{.type = std::move(type), .plantIds = {}, .plantId = {}, .amount = amount};
}

}  // namespace

void cmdKitchen(CommandContext& ctx, RouterState& router, const Args& args) {
  const std::string first = args.empty() ? std::string() : args.front();
  // Counter words only switch the view and print a header; anything not matched below opens the
  // cook view with the status line.
  if (first == "counter" || first == "pantry" || first == "customers" || first == "sell" ||
      first == "s") {
    ctx.ui.view = View::kitchen;
    ctx.ui.kitchenMode = KitchenMode::counter;
    ctx.log.log(msg("header_counter"), LogStyle::system);
    return;
  }
  // Sub-commands pass the rest of the line on, so "kitchen cook soup" equals "cook soup".
  if (first == "cook" || first == "c") return cmdCook(ctx, router, restOf(args));
  if (first == "claim") return cmdClaim(ctx, router, restOf(args));
  if (first == "serve") return cmdServe(ctx, router, restOf(args));
  const auto now = ctx.clock();
  ctx.ui.view = View::kitchen;
  ctx.ui.kitchenMode = KitchenMode::cook;
  // The kitchen is ensured first, so its burners and counter exist to be counted.
  const KitchenState& kitchen = ensureKitchen(ctx.state, now);
  ctx.log.log(msg("header_kitchen"), LogStyle::system);
  ctx.log.log(msg("kitchen_status", {{"burners", std::ssize(kitchen.burners)},
                                     {"waiting", std::ssize(kitchen.counter.customers)},
                                     {"pct", cookSuccessPercent(ctx.state)},
                                     {"rep", ctx.state.kitchenRep}}),
              LogStyle::dim);
}

void cmdCook(CommandContext& ctx, RouterState&, const Args& args) {
  const auto now = ctx.clock();
  const std::string word = args.empty() ? std::string() : toLowerUtf8(args.front());
  if (word.empty()) {
    ctx.ui.view = View::kitchen;
    ctx.ui.kitchenMode = KitchenMode::cook;
    ctx.log.log(msg("cook_usage"), LogStyle::dim);
    return;
  }
  const RuleResult<CookStarted> result = startCook(ctx.state, resolveRecipeWord(word), now);
  // A refused cook leaves the view unchanged and saves nothing.
  if (!result.ok) return ctx.log.log(*result.error, LogStyle::error);
  ctx.log.log(*result.message, LogStyle::success);
  ctx.ui.view = View::kitchen;
  ctx.ui.kitchenMode = KitchenMode::cook;
  ctx.refresh();
}

void cmdClaim(CommandContext& ctx, RouterState&, const Args& args) {
  const auto now = ctx.clock();
  ensureKitchen(ctx.state, now);
  // Clearing only burned or broken dishes changes the game too: any change is saved.
  const GameState before = ctx.state;
  // "claim" or "claim all" takes every ready burner; a number claims that burner 1-based, so
  // "claim 2" asks for index 1.
  if (!args.empty() && args.front() != "all") {
    const auto n = parseWholeNumber(args.front());
    if (!n || *n < 1) return ctx.log.log(msg("claim_usage"), LogStyle::error);
    const RuleResult<BurnerClaimed> result = claimBurner(ctx.state, *n - 1, now, ctx.random());
    if (!result.ok) {
      ctx.log.log(*result.error, LogStyle::error);
      if (ctx.state != before) ctx.refresh();
      return;
    }
    const bool burned = result.extras.burned;
    // A burned dish is logged as a warning and does not advance cook quests.
    ctx.log.log(*result.message, burned ? LogStyle::warning : LogStyle::success);
    if (!burned) logLines(ctx, advanceQuest(ctx.state, questEvent("cook", 1), now, ctx.random()));
    ctx.refresh();
    return;
  }
  const ClaimReadyResult claimed = claimReady(ctx.state, now, ctx.random());
  logLines(ctx, claimed.lines);
  // Cook quests advance by the number claimed, in one event.
  if (claimed.count > 0) {
    logLines(ctx, advanceQuest(ctx.state, questEvent("cook", claimed.count), now, ctx.random()));
  }
  if (ctx.state != before) ctx.refresh();
}

void cmdServe(CommandContext& ctx, RouterState&, const Args& args) {
  const auto now = ctx.clock();
  ensureKitchen(ctx.state, now);
  // A refused serve may still drop a customer whose dish no recipe has: that change is saved.
  const GameState before = ctx.state;
  const std::string word = args.empty() ? std::string() : toLowerUtf8(args.front());
  RuleResult<Served> result;
  // A word other than next or any is either a customer number or a recipe word; digits win, so a
  // recipe cannot be named by digits.
  if (!word.empty() && word != "next" && word != "any") {
    // customerIndexOf gives -1 for "0", leaving serveCustomer to refuse it.
    result = isDigits(word) ? serveCustomer(ctx.state, customerIndexOf(word), now)
                            : serveNext(ctx.state, now, resolveRecipeWord(word));
  } else {
    result = serveNext(ctx.state, now);
  }
  // The counter view is shown whether or not the serve succeeds.
  ctx.ui.view = View::kitchen;
  ctx.ui.kitchenMode = KitchenMode::counter;
  if (!result.ok) {
    ctx.log.log(*result.error, LogStyle::error);
    if (ctx.state != before) ctx.refresh();
    return;
  }
  // A serve with a tip is logged in the warning style; any other serve is logged as a success.
  ctx.log.log(*result.message, result.extras.tip > 0 ? LogStyle::warning : LogStyle::success);
  if (result.extras.leveled) {
    ctx.log.log(msg("level_up", {{"level", result.extras.level}}), LogStyle::warning);
  }
  // Each successful serve advances serve quests by one, after the level-up line.
  logLines(ctx, advanceQuest(ctx.state, questEvent("serve", 1), now, ctx.random()));
  ctx.refresh();
}

}  // namespace velmora
