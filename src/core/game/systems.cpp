#include "game/systems.h"

#include "game/quests.h"

namespace velmora {
namespace {

// Rolls the next quest once the pause is over and announces it; a quest that replaced an
// active one is not announced here.
void questStage(GameState& state, std::int64_t now, Random& random, LogLines& lines) {
  const bool hadQuest = state.quest.has_value();
  ensureQuest(state, now, random);
  if (!hadQuest && state.quest) lines.push_back(questNewLine(*state.quest));
}

}  // namespace

LogLines tickWorldSystems(GameState& state, std::int64_t now, Random& random) {
  LogLines lines;
  // Weather rotation, hand-shooing, pests, soil recovery and the kitchen run here, in this
  // order, as each of those systems arrives.
  questStage(state, now, random, lines);
  return lines;
}

}  // namespace velmora
