// "While you were away": what changed in the game over a stretch the player did not watch, told
// as a few log lines. A report only: it reads two games and changes neither.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/models/game_state.h"

namespace velmora {

// A stretch shorter than this is not recapped.
inline constexpr std::int64_t kRecapAfterMs = 600'000;

// The game as it was when the player went away, the weathers seen since, in order (the first
// is the weather of that moment), and the customers who left since at a tick that cost no
// reputation.
struct AwayWatch {
  GameState before;
  std::int64_t since = 0;
  std::vector<std::string> weathers;
  std::int64_t graced = 0;
};

// What the stretch changed; every count is of things that happened in it.
struct AwayRecap {
  std::int64_t awayMs = 0;
  int ready = 0;                             // plots that became ready to harvest
  int readyWithPests = 0;                    // of those, plots with pests
  int pestsLanded = 0;                       // plots pests landed on
  int dishesDone = 0;                        // burners that finished a good dish
  int dishesBurned = 0;                      // burners that finished a burned one
  std::int64_t arrived = 0;                  // customers who came to the counter
  std::int64_t left = 0;                     // customers who left hungry
  std::int64_t graced = 0;                   // of those, customers who cost no reputation
  std::vector<std::string> weathers;         // weathers that passed, in order (empty: no change)
  int soilRecovered = 0;                     // fallow plots whose soil mood got better
  int soilBlessed = 0;                       // plots whose soil became blessed
  std::optional<std::string> newQuest;       // the label of a quest rolled meanwhile
  std::optional<std::int64_t> questPauseMs;  // no quest yet: the pause left
};

// Compares the game at the start of the watch with `after` at `now`.
AwayRecap awayRecap(const AwayWatch& watch, const GameState& after, std::int64_t now);

// The header and one line per item that is not zero; nothing at all when nothing changed.
LogLines recapLines(const AwayRecap& recap);

}  // namespace velmora
