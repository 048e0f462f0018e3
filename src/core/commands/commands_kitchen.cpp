// Kitchen commands: the report, cooking, claiming and serving.
#include <algorithm>

#include "commands/commands.h"
#include "game/kitchen.h"
#include "game/quests.h"
#include "l10n/messages.h"
#include "util/numbers.h"
#include "util/text.h"

namespace velmora {
namespace {

CommandRouter::Args restOf(const CommandRouter::Args& args) {
  return CommandRouter::Args(args.begin() + 1, args.end());
}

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

QuestEvent questEvent(std::string type, std::int64_t amount) {
  return QuestEvent{.type = std::move(type), .plantIds = {}, .plantId = {}, .amount = amount};
}

}  // namespace

void CommandRouter::_cmdKitchen(const Args& args) {
  const std::string first = args.empty() ? std::string() : args.front();
  if (first == "counter" || first == "pantry" || first == "customers" || first == "sell" ||
      first == "s") {
    ctx.ui.view = View::kitchen;
    ctx.ui.kitchenMode = KitchenMode::counter;
    _log(msg("header_counter"), LogStyle::system);
    return;
  }
  if (first == "cook" || first == "c") return _cmdCook(restOf(args));
  if (first == "claim") return _cmdClaim(restOf(args));
  if (first == "serve") return _cmdServe(restOf(args));
  const auto now = ctx.clock();
  ctx.ui.view = View::kitchen;
  ctx.ui.kitchenMode = KitchenMode::cook;
  const KitchenState& kitchen = ensureKitchen(ctx.state, now);
  _log(msg("header_kitchen"), LogStyle::system);
  _log(msg("kitchen_status", {{"burners", std::ssize(kitchen.burners)},
                              {"waiting", std::ssize(kitchen.counter.customers)},
                              {"pct", cookSuccessPercent(ctx.state)},
                              {"rep", ctx.state.kitchenRep}}),
       LogStyle::dim);
}

void CommandRouter::_cmdCook(const Args& args) {
  const auto now = ctx.clock();
  const std::string word = args.empty() ? std::string() : toLowerUtf8(args.front());
  if (word.empty()) {
    ctx.ui.view = View::kitchen;
    ctx.ui.kitchenMode = KitchenMode::cook;
    _log(msg("cook_usage"), LogStyle::dim);
    return;
  }
  const RuleResult<CookStarted> result = startCook(ctx.state, resolveRecipeWord(word), now);
  if (!result.ok) return _log(*result.error, LogStyle::error);
  _log(*result.message, LogStyle::success);
  ctx.ui.view = View::kitchen;
  ctx.ui.kitchenMode = KitchenMode::cook;
  _refresh();
}

void CommandRouter::_cmdClaim(const Args& args) {
  const auto now = ctx.clock();
  ensureKitchen(ctx.state, now);
  // Clearing only burned or broken dishes changes the game too: any change is saved.
  const GameState before = ctx.state;
  if (!args.empty() && args.front() != "all") {
    const auto n = parseWholeNumber(args.front());
    if (!n || *n < 1) return _log(msg("claim_usage"), LogStyle::error);
    const RuleResult<BurnerClaimed> result = claimBurner(ctx.state, *n - 1, now, ctx.random());
    if (!result.ok) {
      _log(*result.error, LogStyle::error);
      if (ctx.state != before) _refresh();
      return;
    }
    const bool burned = result.extras.burned;
    _log(*result.message, burned ? LogStyle::warning : LogStyle::success);
    if (!burned) _logLines(advanceQuest(ctx.state, questEvent("cook", 1), now, ctx.random()));
    _refresh();
    return;
  }
  const ClaimReadyResult claimed = claimReady(ctx.state, now, ctx.random());
  _logLines(claimed.lines);
  if (claimed.count > 0) {
    _logLines(advanceQuest(ctx.state, questEvent("cook", claimed.count), now, ctx.random()));
  }
  if (ctx.state != before) _refresh();
}

void CommandRouter::_cmdServe(const Args& args) {
  const auto now = ctx.clock();
  ensureKitchen(ctx.state, now);
  // A refused serve may still drop a customer whose dish no recipe has: that change is saved.
  const GameState before = ctx.state;
  const std::string word = args.empty() ? std::string() : toLowerUtf8(args.front());
  RuleResult<Served> result;
  if (!word.empty() && word != "next" && word != "any") {
    result = isDigits(word) ? serveCustomer(ctx.state, customerIndexOf(word), now)
                            : serveNext(ctx.state, now, resolveRecipeWord(word));
  } else {
    result = serveNext(ctx.state, now);
  }
  ctx.ui.view = View::kitchen;
  ctx.ui.kitchenMode = KitchenMode::counter;
  if (!result.ok) {
    _log(*result.error, LogStyle::error);
    if (ctx.state != before) _refresh();
    return;
  }
  _log(*result.message, result.extras.tip > 0 ? LogStyle::warning : LogStyle::success);
  if (result.extras.leveled) {
    _log(msg("level_up", {{"level", result.extras.level}}), LogStyle::warning);
  }
  _logLines(advanceQuest(ctx.state, questEvent("serve", 1), now, ctx.random()));
  _refresh();
}

}  // namespace velmora
