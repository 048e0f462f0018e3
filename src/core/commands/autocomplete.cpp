// Tab completion of the prompt: command words, then the first argument of a few commands.
#include <array>

#include "commands/commands.h"
#include "config/plants.h"
#include "config/recipes.h"
#include "config/weather_items.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "util/text.h"

namespace velmora {
namespace {

// Only the main words are offered, not aliases; a prefix such as "h" lists hive, harvest and help
// in this order.
constexpr std::array<std::string_view, 32> kCommandWords = {
    "plant", "dig",     "hive", "confirm", "cancel",  "water",   "fert",     "spray",
    "shoo",  "harvest", "shop", "tools",   "kitchen", "cook",    "claim",    "serve",
    "sell",  "buy",     "inv",  "garden",  "stats",   "weather", "forecast", "soil",
    "quest", "zoom",    "lang", "author",  "about",   "reset",   "clear",    "help"};

constexpr std::array<std::string_view, 15> kHelpTopics = {
    "basics",     "garden", "economy", "tools",    "kitchen", "weather", "soil", "pests",
    "companions", "quests", "level",   "upgrades", "stats",   "clicks",  "cmds"};

// A prefix longer than text makes substr return all of text, which then differs from prefix, so
// the test is false; an empty prefix matches every word.
bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// One completion rule for the first argument of a command.
struct ArgumentCompletion {
  std::vector<std::string> candidates;
  std::string prefix;  // what candidates must start with
  std::string head;    // what a single match is written after
  std::string tail;    // what follows a single match
};

// Picks the completion rule by the lower-cased command word; a command without a rule gives none,
// and the prompt then stays as it is.
std::optional<ArgumentCompletion> argumentRule(const GameState& state, const std::string& first,
                                               const std::string& second) {
  const std::string word = toLowerUtf8(first);
  const std::string lowered = toLowerUtf8(second);
  std::vector<std::string> candidates;
  if (word == "cook" || word == "recipe") {
    for (std::string_view id : recipeIds()) {
      if (recipeUnlocked(state, id)) candidates.emplace_back(id);
    }
    // head keeps the command word as typed, so "COOK so" completes with COOK intact; recipes not
    // yet unlocked are never offered.
    return ArgumentCompletion{candidates, lowered, first + " ", " "};
  }
  if (word == "zoom" || word == "scale" || word == "appsize" || word == "size") {
    // Zoom matches the argument as typed, not lower-cased, and adds nothing after a single match.
    return ArgumentCompletion{{"100", "125", "150", "175"}, second, first + " ", ""};
  }
  if (word == "lang" || word == "language" || word == "język") {
    // Any language alias is rewritten to "lang" on completion.
    return ArgumentCompletion{{"en", "pl"}, lowered, "lang ", ""};
  }
  if (word == "help" || word == "?") {
    return ArgumentCompletion{{kHelpTopics.begin(), kHelpTopics.end()}, lowered, "help ", ""};
  }
  if (word == "sell") {
    // "all" is always offered first, then plants in stock, then items held.
    candidates.emplace_back("all");
    for (std::string_view id : plantIds()) {
      if (stockCount(state, id) > 0) candidates.emplace_back(id);
    }
    for (std::string_view id : itemIds()) {
      if (itemCount(state, id) > 0) candidates.emplace_back(id);
    }
    return ArgumentCompletion{candidates, lowered, "sell ", " "};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CommandRouter::autocomplete(std::string_view text) {
  const std::vector<std::string> pieces = splitWhitespace(text);
  std::vector<std::string> matches;
  std::string head;
  // A completed command word gets a trailing space so the argument can be typed next.
  std::string tail(1, ' ');  // after a command word
  if (pieces.size() == 1) {
    const std::string prefix = toLowerUtf8(pieces[0]);
    for (std::string_view word : kCommandWords) {
      if (startsWith(word, prefix)) matches.emplace_back(word);
    }
  } else if (pieces.size() == 2) {
    auto rule = argumentRule(ctx_.state, pieces[0], pieces[1]);
    if (!rule) return std::nullopt;
    for (const std::string& c : rule->candidates) {
      if (startsWith(c, rule->prefix)) matches.push_back(c);
    }
    head = rule->head;
    tail = rule->tail;
  } else {
    return std::nullopt;
  }
  // A single match rebuilds the whole prompt, so "lang p" becomes "lang pl".
  if (matches.size() == 1) return head + matches.front() + tail;
  if (matches.size() > 1) {
    std::string listing;
    // Several matches are joined by two spaces into one dim log line, and the prompt stays
    // unchanged.
    for (const std::string& m : matches) listing += (listing.empty() ? "" : "  ") + m;
    ctx_.log.log(listing, LogStyle::dim);
  }
  return std::nullopt;
}

}  // namespace velmora
