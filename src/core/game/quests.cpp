/*
 * Keeps one active quest in GameState.quest: rollQuest draws a level-scaled template, advanceQuest
 * counts events toward it, and on completion payOut grants credits and XP before
 * beginQuestCooldown clears the quest and sets questReadyAt. advanceQuest calls ensureQuest before
 * counting, so an ended pause, or an active quest that can no longer be finished, is replaced
 * first. Only "dig" quests are ever judged unachievable, by comparing their need with the count of
 * non-hive obstacle plots.
 */
#include "game/quests.h"

#include <algorithm>

#include "game/farmer.h"
#include "game/garden.h"
#include "l10n/catalog.h"
#include "l10n/durations.h"
#include "l10n/messages.h"
#include "util/checked.h"

namespace velmora {
namespace {

// Keeps the templates of `list` that pass isQuestTemplateAchievable, in their original order.
std::vector<const QuestTemplate*> achievableOf(const GameState& state,
                                               const std::vector<const QuestTemplate*>& list) {
  std::vector<const QuestTemplate*> out;
  for (const QuestTemplate* t : list) {
    if (isQuestTemplateAchievable(state, *t)) out.push_back(t);
  }
  return out;
}

// How far one event advances the quest. Harvests count plant ids: "harvest_any" counts every id
// and "harvest" only the quest's plant, so {carrot, carrot, beet} gives 3, or 2 for a carrot
// quest. A sell counts its amount only for the quest's plant. Dig, water, cook and serve count
// their amount, or 1 without one. Every other pairing counts 0.
std::int64_t eventCount(const QuestState& quest, const QuestEvent& event) {
  if (event.type == "harvest" && (quest.type == "harvest" || quest.type == "harvest_any")) {
    const auto ids = event.plantIds.value_or(std::vector<std::string>{});
    if (quest.type == "harvest_any") return static_cast<std::int64_t>(ids.size());
    return std::count_if(ids.begin(), ids.end(),
                         [&](const std::string& id) { return quest.plantId == id; });
  }
  if (quest.type == "sell" && event.type == "sell") {
    return event.plantId && event.plantId == quest.plantId && event.amount ? *event.amount : 0;
  }
  const bool counted =
      quest.type == "dig" || quest.type == "water" || quest.type == "cook" || quest.type == "serve";
  if (counted && event.type == quest.type) return event.amount.value_or(1);
  return 0;
}

}  // namespace

GameLogLine questNewLine(const QuestState& quest) {
  return {
      msg("quest_new", {{"label", quest.label}, {"reward", quest.reward}, {"xp", quest.xpReward}}),
      LogStyle::system};
}

namespace {

// Pays out state.quest, which must be set, and returns the completion line, a level-up line when
// one happened, and the wait before the next quest. A stored xpReward below 1 is replaced by XP
// scaled from the need at the current level.
LogLines payOut(GameState& state, std::int64_t now) {
  QuestState& quest = *state.quest;
  LogLines lines;
  state.credits = satAdd(state.credits, quest.reward);
  const std::int64_t xp =
      quest.xpReward >= 1 ? quest.xpReward : scaleQuestXp(quest.need, farmerLevel(state));
  const auto grant = grantFarmXp(state, xp);
  lines.push_back(
      {msg("quest_complete", {{"label", quest.label}, {"reward", quest.reward}, {"xp", xp}}),
       LogStyle::success});
  if (grant.leveled)
    lines.push_back({msg("level_up", {{"level", grant.level}}), LogStyle::success});
  // Every read of `quest` happens above this line, because beginQuestCooldown clears state.quest.
  beginQuestCooldown(state, now);
  const std::int64_t wait = std::max<std::int64_t>(0, timeDiff(state.questReadyAt, now));
  lines.push_back(
      {msg("quest_wait", {{"dur", formatDur(static_cast<double>(wait))}}), LogStyle::system});
  return lines;
}

}  // namespace

int countObstacles(const GameState& state) {
  return static_cast<int>(std::count_if(state.slots.begin(), state.slots.end(), [](const auto& p) {
    return p.type == SlotType::obstacle && p.obstacleId != "beehive";
  }));
}

bool isQuestTemplateAchievable(const GameState& state, const QuestTemplate& t) {
  if (t.type != "dig") return true;
  // A dig template needs at least its scaled need in obstacles: a scaled need of 3 with 2
  // obstacles is unachievable.
  return countObstacles(state) >= scaleQuestNeed(t.need, farmerLevel(state));
}

bool isQuestStateAchievable(const GameState& state, const QuestState& quest) {
  if (quest.type != "dig") return true;
  // An active dig quest needs only the obstacles still left to clear: need 5 with progress 3 needs
  // 2.
  return countObstacles(state) >= satSub(quest.need, quest.progress);
}

// Falls back in steps: achievable templates for the level, then achievable templates from the
// whole pool, then the level's non-dig templates, and finally the level's templates unfiltered.
std::vector<const QuestTemplate*> achievableQuestPool(const GameState& state) {
  const auto forLevel = questsForLevel(farmerLevel(state));
  if (auto pool = achievableOf(state, forLevel); !pool.empty()) return pool;
  std::vector<const QuestTemplate*> all;
  for (const QuestTemplate& t : questPool()) all.push_back(&t);
  if (auto pool = achievableOf(state, all); !pool.empty()) return pool;
  std::vector<const QuestTemplate*> noDig;
  for (const QuestTemplate* t : forLevel) {
    if (t->type != "dig") noDig.push_back(t);
  }
  return noDig.empty() ? forLevel : noDig;
}

// Indexes achievableQuestPool with random.nextInt of its size. XP is scaled from the already
// scaled need. The id joins type and `now`, e.g. "sell-120000", and recap compares ids to spot a
// new quest.
const QuestState& rollQuest(GameState& state, std::int64_t now, Random& random) {
  ensureFarmXp(state);
  const int level = farmerLevel(state);
  const auto pool = achievableQuestPool(state);
  const QuestTemplate& t = *pool[random.nextInt(static_cast<std::int64_t>(pool.size()))];
  const std::int64_t need = scaleQuestNeed(t.need, level);
  const std::optional<std::string> plantId =
      t.plantId ? std::optional<std::string>(*t.plantId) : std::nullopt;
  state.quest = QuestState{.type = std::string(t.type),
                           .plantId = plantId,
                           .need = need,
                           .reward = scaleQuestReward(t.reward, level),
                           .xpReward = scaleQuestXp(need, level),
                           .label = questLabelFor(t.type, need, plantId),
                           .progress = 0,
                           .id = std::string(t.type) + "-" + std::to_string(now)};
  state.questReadyAt = 0;
  return *state.quest;
}

// Returns a copy of the active quest. With none, nothing is rolled until questReadyAt. An active
// quest that can no longer be finished is replaced at once, with no pause.
std::optional<QuestState> ensureQuest(GameState& state, std::int64_t now, Random& random) {
  if (!state.quest) {
    if (now < state.questReadyAt) return std::nullopt;
    return rollQuest(state, now, random);
  }
  if (!isQuestStateAchievable(state, *state.quest)) return rollQuest(state, now, random);
  return state.quest;
}

void beginQuestCooldown(GameState& state, std::int64_t now) {
  state.quest.reset();
  state.questReadyAt = satAdd(now, kQuestPauseMs);
}

// A type without a message of its own falls back to the type and need joined by a space. Without a
// plantId the plant name is empty.
std::string questLabelFor(std::string_view type, std::int64_t need,
                          const std::optional<std::string>& plantId) {
  const std::string name = plantId ? plantName(*plantId) : std::string();
  if (type == "harvest") return msg("quest_harvest", {{"name", name}, {"n", need}});
  if (type == "harvest_any") return msg("quest_harvest_any", {{"n", need}});
  if (type == "sell") return msg("quest_sell", {{"name", name}, {"n", need}});
  if (type == "cook") return msg("quest_cook", {{"n", need}});
  if (type == "serve") return msg("quest_serve", {{"n", need}});
  if (type == "dig") return msg("quest_dig", {{"n", need}});
  if (type == "water") return msg("quest_water", {{"n", need}});
  return std::string(type) + " " + std::to_string(need);
}

void relocalizeQuest(GameState& state) {
  if (!state.quest) return;
  QuestState& q = *state.quest;
  q.label = questLabelFor(q.type, q.need, q.plantId);
}

// An event arriving after the pause counts toward the quest that ensureQuest just rolled, and that
// quest's announcement is not returned. An event that counts 0 returns no lines.
LogLines advanceQuest(GameState& state, const QuestEvent& event, std::int64_t now, Random& random) {
  ensureQuest(state, now, random);
  if (!state.quest) return {};
  QuestState& quest = *state.quest;
  const std::int64_t count = eventCount(quest, event);
  if (count <= 0) return {};
  // Progress saturates and is capped at need: need 5, progress 4 and a count of 3 give 5, which
  // pays out.
  quest.progress = std::min(quest.need, satAdd(quest.progress, count));
  if (quest.progress >= quest.need) return payOut(state, now);
  if (isQuestStateAchievable(state, quest)) {
    return {{msg("quest_progress",
                 {{"progress", quest.progress}, {"need", quest.need}, {"label", quest.label}}),
             LogStyle::dim}};
  }
  // An active quest that became unachievable is replaced, so its progress is dropped, and the new
  // quest is announced.
  return {questNewLine(rollQuest(state, now, random))};
}

}  // namespace velmora
