// One choice of panel for every front end, and the colours bars are drawn with.
#include "views/side_panel.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "views/inventory_view.h"
#include "views/kitchen_view.h"
#include "views/shop_view.h"

namespace velmora {
namespace {

using velmora::testing::plainGame;

constexpr std::int64_t kNow = 1'700'000'000'000;

TEST(SidePanel, EachViewShowsItsOwnPanelWithItsSubtab) {
  GameState state = plainGame(kNow);
  state.inventory.stock.set("carrot", 2);
  // A stocked carrot and a waiting customer ensure the inventory and kitchen panels being compared
  // are not empty.
  state.kitchen.counter.customers.push_back({.face = "🧑",
                                             .name = "Wren",
                                             .recipeId = "fodder",
                                             .qty = 1,
                                             .pay = 5,
                                             .arrivedAt = kNow - 1'000,
                                             .leavesAt = kNow + 60'000});
  // Each view's mode is set in the shared base, so buildPanel must read the mode that belongs to
  // the view it builds.
  const UiState base{.shopMode = ShopMode::sell,
                     .toolsMode = ToolsMode::upgrades,
                     .kitchenMode = KitchenMode::counter};
  struct Case {
    View view;
    std::optional<PanelView> expected;
  };
  const Case cases[] = {
      {View::garden, std::nullopt},
      {View::inv, buildInventoryPanel(state, kNow)},
      {View::shop, buildShopPanel(state, ShopMode::sell)},
      {View::tools, buildToolsPanel(state, ToolsMode::upgrades)},
      {View::kitchen, buildKitchenPanel(state, KitchenMode::counter, kNow)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.view));
    UiState ui = base;
    ui.view = c.view;
    // buildPanel must equal the view's own builder called with the mode from ui, and the garden
    // view has no side panel.
    EXPECT_EQ(buildPanel(state, ui, kNow), c.expected);
  }
  UiState kitchen = base;
  kitchen.view = View::kitchen;
  // The kitchen panel carries its mode's name, counter, as its subtab.
  EXPECT_EQ(buildPanel(state, kitchen, kNow)->subtab, "counter");
}

TEST(Palette, ColoursAlongABarBlendBetweenTheirStops) {
  const std::vector<palette::GradientStop> patience = {
      {0, 0xFF00FF00}, {0.5, 0xFFFFFF00}, {1, 0xFFFF0000}};
  struct Case {
    double t;
    std::uint32_t color;
  };
  // At t 0.25, halfway between the first two stops, the top colour channel moves from 0x00 toward
  // 0xFF and lands on 127.5, which rounds to 0x80. Values of t below 0 or above 1 clamp to the end
  // stops.
  const Case cases[] = {
      {-1, 0xFF00FF00},   {0, 0xFF00FF00}, {0.25, 0xFF80FF00}, {0.5, 0xFFFFFF00},
      {0.75, 0xFFFF8000}, {1, 0xFFFF0000}, {2, 0xFFFF0000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_EQ(palette::colorAlong(patience, c.t), c.color);
  }
  // One stop is one colour, made opaque; no stop draws nothing.
  const std::vector<palette::GradientStop> one = {{0, 0x80123456}};
  // A single stop gives its colour at any t, with the top byte forced to 0xFF. An empty list
  // returns 0.
  EXPECT_EQ(palette::colorAlong(one, 0.7), 0xFF123456u);
  EXPECT_EQ(palette::colorAlong({}, 0.7), 0u);
}

TEST(Palette, BlendAndFadeRoundHalfUp) {  // checked when it compiles
  // Each static_assert turns a rounding error into a build failure. Blending a 0xFF channel at
  // alpha 0x80 over 0x00 gives 0x80. For faded, 0.55×255 = 140.25 becomes 0x8C, and 0.7×255 =
  // 178.5 rounds half up to 0xB3 in the top byte.
  static_assert(palette::blend(0x80FFFFFF, 0xFF000000) == 0xFF808080u);
  static_assert(palette::blend(0xFFFF0000, 0xFF000000, 0.5) == 0xFF800000u);
  static_assert(palette::faded(palette::well, 0.55) == 0x8C0A0C0Fu);
  static_assert(palette::faded(palette::well, 0.7) == 0xB30A0C0Fu);
}

}  // namespace
}  // namespace velmora
