/*
 * Routes each EntityKind to its text table and looks up entity texts by id. findEntityText scans
 * the chosen table from the start and returns a pointer to the matching row's English or Polish
 * field. The name and blurb wrappers pass it the language L10n::current() reports, so each call
 * follows whatever language is set at that moment. A missing name falls back to the id itself, and
 * a missing blurb becomes an empty string.
 */
#include "l10n/catalog.h"

#include "l10n/l10n.h"

namespace velmora {

std::span<const EntityText> entityTexts(EntityKind kind) {
  switch (kind) {
    case EntityKind::plantNames:
      return plantNameTexts();
    case EntityKind::recipeNames:
      return recipeNameTexts();
    case EntityKind::itemNames:
      return itemNameTexts();
    case EntityKind::upgradeNames:
      return upgradeNameTexts();
    case EntityKind::soilNames:
      return soilNameTexts();
    case EntityKind::moodNames:
      return moodNameTexts();
    case EntityKind::obstacleNames:
      return obstacleNameTexts();
    case EntityKind::weatherNames:
      return weatherNameTexts();
    case EntityKind::weatherBlurbs:
      return weatherBlurbTexts();
    case EntityKind::soilBlurbs:
      return soilBlurbTexts();
    case EntityKind::moodBlurbs:
      return moodBlurbTexts();
    case EntityKind::itemBlurbs:
      return itemBlurbTexts();
    case EntityKind::upgradeBlurbs:
      return upgradeBlurbTexts();
    case EntityKind::recipeFlavorBlurbs:
      return recipeFlavorTexts();
  }
  // Reached only for a value cast to EntityKind that is not one of its enumerators; the empty span
  // makes every lookup for it return nullptr.
  return {};
}

const std::string_view* findEntityText(EntityKind kind, std::string_view id, AppLang lang) {
  for (const EntityText& row : entityTexts(kind)) {
    // The first row with an equal id wins, so a duplicated id would hide the later row. The
    // pointer refers into a namespace-scope constexpr array, so it stays valid after the call
    // returns. Any lang other than pl selects English.
    if (row.id == id) return lang == AppLang::pl ? &row.pl : &row.en;
  }
  return nullptr;
}

namespace {

std::string pickName(EntityKind kind, std::string_view id) {
  const std::string_view* text = findEntityText(kind, id, L10n::current());
  // An unknown id is copied out unchanged, so plantName("kale") yields "kale".
  return std::string(text ? *text : id);
}

std::string pickBlurb(EntityKind kind, std::string_view id) {
  const std::string_view* text = findEntityText(kind, id, L10n::current());
  // There is no fallback text for blurbs, so an unknown id gives "" and callers can test for
  // emptiness.
  return text ? std::string(*text) : std::string();
}

}  // namespace

// Each wrapper differs from the others only in the table it searches, so the same id can mean
// different things in different kinds.
std::string plantName(std::string_view id) { return pickName(EntityKind::plantNames, id); }
std::string recipeName(std::string_view id) { return pickName(EntityKind::recipeNames, id); }
std::string itemName(std::string_view id) { return pickName(EntityKind::itemNames, id); }
std::string upgradeName(std::string_view id) { return pickName(EntityKind::upgradeNames, id); }
std::string soilName(std::string_view id) { return pickName(EntityKind::soilNames, id); }
std::string moodName(std::string_view id) { return pickName(EntityKind::moodNames, id); }
std::string obstacleName(std::string_view id) { return pickName(EntityKind::obstacleNames, id); }
std::string weatherName(std::string_view id) { return pickName(EntityKind::weatherNames, id); }

std::string weatherBlurb(std::string_view id) { return pickBlurb(EntityKind::weatherBlurbs, id); }
std::string soilBlurb(std::string_view id) { return pickBlurb(EntityKind::soilBlurbs, id); }
std::string moodBlurb(std::string_view id) { return pickBlurb(EntityKind::moodBlurbs, id); }
std::string itemBlurb(std::string_view id) { return pickBlurb(EntityKind::itemBlurbs, id); }
std::string upgradeBlurb(std::string_view id) { return pickBlurb(EntityKind::upgradeBlurbs, id); }
std::string recipeFlavorBlurb(std::string_view id) {
  return pickBlurb(EntityKind::recipeFlavorBlurbs, id);
}

}  // namespace velmora
