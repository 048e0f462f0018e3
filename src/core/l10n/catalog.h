// Names and blurbs of game entities in the current language.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "config/shops.h"
#include "l10n/app_lang.h"

namespace velmora {

// One entity's text in both languages.
struct EntityText {
  std::string_view id;
  std::string_view en;
  std::string_view pl;
};

// The fourteen entity maps, in catalogue order.
enum class EntityKind {
  plantNames,
  recipeNames,
  itemNames,
  upgradeNames,
  soilNames,
  moodNames,
  obstacleNames,
  weatherNames,
  weatherBlurbs,
  soilBlurbs,
  moodBlurbs,
  itemBlurbs,
  upgradeBlurbs,
  recipeFlavorBlurbs,
};

std::span<const EntityText> entityTexts(EntityKind kind);

// The text for `id` in `lang`, or none when the id is not in the map.
const std::string_view* findEntityText(EntityKind kind, std::string_view id, AppLang lang);

// Name lookups: the id itself when the id is unknown.
std::string plantName(std::string_view id);
std::string recipeName(std::string_view id);
std::string itemName(std::string_view id);
// The shop row's plant or item name in the current language; the id when it has none.
std::string shopName(const ShopEntry& entry);
std::string upgradeName(std::string_view id);
std::string soilName(std::string_view id);
std::string moodName(std::string_view id);
std::string obstacleName(std::string_view id);
std::string weatherName(std::string_view id);

// Blurb lookups: "" when the id is unknown.
std::string weatherBlurb(std::string_view id);
std::string soilBlurb(std::string_view id);
std::string moodBlurb(std::string_view id);
std::string itemBlurb(std::string_view id);
std::string upgradeBlurb(std::string_view id);
std::string recipeFlavorBlurb(std::string_view id);

// Per-kind text tables, each defined beside its catalogue's texts (l10n/catalog_*.cpp).
std::span<const EntityText> plantNameTexts();
std::span<const EntityText> recipeNameTexts();
std::span<const EntityText> recipeFlavorTexts();
std::span<const EntityText> itemNameTexts();
std::span<const EntityText> itemBlurbTexts();
std::span<const EntityText> upgradeNameTexts();
std::span<const EntityText> upgradeBlurbTexts();
std::span<const EntityText> soilNameTexts();
std::span<const EntityText> soilBlurbTexts();
std::span<const EntityText> moodNameTexts();
std::span<const EntityText> moodBlurbTexts();
std::span<const EntityText> obstacleNameTexts();
std::span<const EntityText> weatherNameTexts();
std::span<const EntityText> weatherBlurbTexts();

}  // namespace velmora
