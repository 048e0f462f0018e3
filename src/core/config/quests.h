// Quest templates and how quest sizes and rewards grow with the farmer level.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

struct QuestTemplate {
  std::string_view id;
  std::string_view type;  // "harvest", "harvest_any", "sell", "cook", "serve", "dig", "water"
  std::optional<std::string_view> plantId;
  int minLevel = 0;
  int maxLevel = 0;
  std::int64_t need = 0;
  std::int64_t reward = 0;
};

inline constexpr std::size_t kQuestTemplateCount = 37;

// Every template, in table order.
const std::array<QuestTemplate, kQuestTemplateCount>& questPool();
// Templates whose level range holds `level`, in table order; the whole table when none does.
std::vector<const QuestTemplate*> questsForLevel(int level);

// How much larger quests get at `level` (1.0 below level 5, 13.5 at level 35).
double questNeedMultiplier(int level);
std::int64_t scaleQuestNeed(std::int64_t need, int level);
std::int64_t scaleQuestReward(std::int64_t reward, int level);
// Experience for a quest of (already scaled) `need` at `level`: at least 6.
std::int64_t scaleQuestXp(std::int64_t need, int level);

}  // namespace velmora
