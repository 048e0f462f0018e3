// What the player is looking at: the play pane's tab, each panel's sub-tab, the seed locked for
// click-planting and the zoom. Commands and clicks change it; it is never saved.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum class View { garden, inv, shop, tools, kitchen };
enum class ShopMode { buy, sell };
enum class ToolsMode { buy, sell, upgrades };
enum class KitchenMode { cook, counter };

// The tabs in display order, and each value's id as the harness and the tab keys write it.
inline constexpr std::array<View, 5> kViews = {View::garden, View::shop, View::tools, View::kitchen,
                                               View::inv};
std::string_view viewId(View view);
std::string_view modeId(ShopMode mode);
std::string_view modeId(ToolsMode mode);
std::string_view modeId(KitchenMode mode);

// The value an id names. An unknown view id shows the garden; an unknown mode id shows the
// panel's first sub-tab, as the panels treat any value they do not handle.
View parseView(std::string_view id);
ShopMode parseShopMode(std::string_view id);
ToolsMode parseToolsMode(std::string_view id);
KitchenMode parseKitchenMode(std::string_view id);

struct UiState {
  View view = View::garden;
  ShopMode shopMode = ShopMode::buy;
  ToolsMode toolsMode = ToolsMode::buy;
  KitchenMode kitchenMode = KitchenMode::cook;
  std::optional<std::string> selectedSeed;
  int uiScale = 100;
};

}  // namespace velmora
