// What a screen reader says for the painted elements of the views: one line per element, in the
// current language, built from the same view model the window paints, so the spoken and the
// painted texts never disagree. Plots are named by plotSpokenName (garden_view.h).
#pragma once

#include <string>
#include <vector>

#include "game/chips.h"
#include "views/garden_view.h"
#include "views/panel.h"

namespace velmora {

// "Carrot ×3": the stock entry's name and count.
std::string spokenName(const RailEntry& entry);
// "Carrot · stock": the row's title, then its grey note when it has one (its value is said as
// the element's value).
std::string spokenName(const PanelRow& row);
// "burner 2 · 🍵 Clover tea · 1m20s": the burner's number, its dish and its status.
std::string spokenName(const BurnerRow& burner);
// "Dove · Fodder ×2 · +24$ · has 1/2 · 5s": who waits, for what, the pay and the status.
std::string spokenName(const CustomerCard& card);
// "🍵 ×1 · 🥕 ×2": the pantry's chips, in the order they are drawn.
std::string spokenText(const PantryChips& chips);
// The status chips as one line of text, in the order they are drawn.
std::string spokenText(const std::vector<StyledSpan>& chips);

}  // namespace velmora
