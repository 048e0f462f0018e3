// The rolling quest: choosing, scaling, labelling, counting events and paying out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/quests.h"
#include "game/models/game_state.h"
#include "platform/random_source.h"

namespace velmora {

// Length of the pause between a finished quest and the next one.
inline constexpr std::int64_t kQuestPauseMs = 300000;

// Obstacle plots that are not hives.
int countObstacles(const GameState& state);
bool isQuestTemplateAchievable(const GameState& state, const QuestTemplate& t);
bool isQuestStateAchievable(const GameState& state, const QuestState& quest);
// The templates a new quest is drawn from at the farmer's level.
std::vector<const QuestTemplate*> achievableQuestPool(const GameState& state);

// Rolls and stores a new active quest (one draw), and ends any pause.
const QuestState& rollQuest(GameState& state, std::int64_t now, Random& random);
// The active quest after rolling one when the pause is over or the active one cannot be
// finished; none while the pause runs. Writes no lines.
std::optional<QuestState> ensureQuest(GameState& state, std::int64_t now, Random& random);
// Ends the active quest and starts the five-minute pause.
void beginQuestCooldown(GameState& state, std::int64_t now);

// The quest's text in the current language.
std::string questLabelFor(std::string_view type, std::int64_t need,
                          const std::optional<std::string>& plantId);
// Relabels the active quest in the current language.
void relocalizeQuest(GameState& state);

// The announcement of a new quest.
GameLogLine questNewLine(const QuestState& quest);

// Counts one event for the active quest; pays out and starts the pause when it is reached.
LogLines advanceQuest(GameState& state, const QuestEvent& event, std::int64_t now, Random& random);

}  // namespace velmora
