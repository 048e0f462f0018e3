// Entity texts of the soil, mood and obstacle catalogues.
#include "l10n/catalog.h"

namespace velmora {
namespace {

// There are four soil ids, and the blurb table below uses the same ids.
constexpr EntityText kSoilNames[] = {
    {"loam", "Loam", "Ziemia ogrodowa"},
    {"sand", "Sand", "Piasek"},
    {"clay", "Clay", "Glina"},
    {"rich", "Rich earth", "Żyzna ziemia"},
};

// These blurbs are lower-case fragments with no final stop, unlike the item and upgrade blurbs.
constexpr EntityText kSoilBlurbs[] = {
    {"loam", "ordinary, dependable soil", "zwykła, pewna ziemia"},
    {"sand", "light soil with a mind of its own", "lekka ziemia o własnym charakterze"},
    {"clay", "heavy soil for patient hands", "ciężka ziemia dla cierpliwych rąk"},
    {"rich", "dark, exceptionally fertile soil", "ciemna, wyjątkowo żyzna ziemia"},
};

// The mood ids are separate from the soil ids; a plot's mood and its soil type are looked up under
// different kinds.
constexpr EntityText kMoodNames[] = {
    {"blessed", "Blessed", "Błogosławiona"},
    {"fresh", "Fresh", "Świeża"},
    {"tired", "Tired", "Zmęczona"},
    {"exhausted", "Exhausted", "Wyjałowiona"},
};

// Each row here carries the same id as its row in kMoodNames.
constexpr EntityText kMoodBlurbs[] = {
    {"blessed", "rare sparkle — plant while it lasts", "rzadki błysk — sadź, póki trwa"},
    {"fresh", "ready for a healthy crop", "gotowa na zdrowy plon"},
    {"tired", "needs rest — rotate plots", "potrzebuje odpoczynku — zmieniaj poletka"},
    {"exhausted", "worn out — leave fallow or use fert",
     "wyjałowiona — odłóż na ugór albo daj nawóz"},
};

// "beehive" uses the same id as an item row, but each EntityKind has its own table, so the two
// lookups never clash.
constexpr EntityText kObstacleNames[] = {
    {"weed", "Wild Weeds", "Dzikie chwasty"},
    {"stone", "Stone", "Kamień"},
    {"stump", "Tree Stump", "Pniak"},
    {"rubble", "Brick Rubble", "Gruz"},
    {"beehive", "Hive", "Ul"},
};

}  // namespace

// Obstacles have names only; EntityKind has no obstacle blurb kind.
std::span<const EntityText> soilNameTexts() { return kSoilNames; }
std::span<const EntityText> soilBlurbTexts() { return kSoilBlurbs; }
std::span<const EntityText> moodNameTexts() { return kMoodNames; }
std::span<const EntityText> moodBlurbTexts() { return kMoodBlurbs; }
std::span<const EntityText> obstacleNameTexts() { return kObstacleNames; }

}  // namespace velmora
