/*
 * Builds each spoken line by joining an element's text fields with a middle dot, skipping empty
 * parts. A missing dish, order or status therefore leaves no stray separator.
 */
#include "views/spoken.h"

#include "l10n/messages.h"

namespace velmora {
namespace {

// An empty part adds nothing, and the first non-empty part goes in without a leading separator.
void addPart(std::string& text, const std::string& part) {
  if (part.empty()) return;
  if (!text.empty()) text += " · ";
  text += part;
}

}  // namespace

std::string spokenName(const RailEntry& entry) {
  return msg("spoken_stock", {{"name", entry.name}, {"qty", entry.qty}});
}

std::string spokenName(const PanelRow& row) {
  std::string text = row.title;
  if (row.meta) addPart(text, *row.meta);
  return text;
}

std::string spokenName(const BurnerRow& burner) {
  std::string text = msg("spoken_burner", {{"n", burner.number}});
  addPart(text, burner.dish);
  addPart(text, burner.status);
  return text;
}

std::string spokenName(const CustomerCard& card) {
  std::string text = card.name;
  addPart(text, card.order);
  addPart(text, card.pay);
  addPart(text, card.status);
  return text;
}

std::string spokenText(const PantryChips& chips) {
  std::string text;
  for (const PantryChip& chip : chips.chips) addPart(text, chip.text);
  return text;
}

// Unlike the pantry chips, these spans are joined with no separator, because each span already
// carries its own spacing.
std::string spokenText(const std::vector<StyledSpan>& chips) {
  std::string text;
  for (const StyledSpan& span : chips) text += span.text;
  // The chips are drawn with their own spacing; a reader needs no leading or trailing blanks.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // For example, "  a b " has its first non-blank at 2 and its last at 4, so substr(2, 3) yields
  // "a b".
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace velmora
