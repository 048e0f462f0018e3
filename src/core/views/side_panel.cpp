/*
 * Dispatches on ui.view to the matching panel builder and passes along the sub-tab mode that
 * UiState keeps for that view.
 */
#include "views/side_panel.h"

#include "views/inventory_view.h"
#include "views/kitchen_view.h"
#include "views/shop_view.h"

namespace velmora {

std::optional<PanelView> buildPanel(const GameState& state, const UiState& ui, std::int64_t now) {
  switch (ui.view) {
    case View::inv:
      return buildInventoryPanel(state, now);
    case View::shop:
      return buildShopPanel(state, ui.shopMode);
    case View::tools:
      return buildToolsPanel(state, ui.toolsMode);
    case View::kitchen:
      return buildKitchenPanel(state, ui.kitchenMode, now);
    case View::garden:
      break;
  }
  // Reached for the garden, and for any View value outside the listed cases.
  return std::nullopt;
}

}  // namespace velmora
