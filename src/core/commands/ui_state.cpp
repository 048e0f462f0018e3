/*
 * Maps each UI enum to its id and back through arrays indexed by the enum's value, so each array
 * must list ids in its enum's declaration order, not in the kViews display order.
 */
#include "commands/ui_state.h"

namespace velmora {
namespace {

// A linear search. An unknown id casts index 0, the first enumerator: garden, buy, buy or cook.
template <typename E, std::size_t N>
E parseId(std::string_view id, const std::array<std::string_view, N>& ids) {
  for (std::size_t i = 0; i < N; ++i) {
    if (ids[i] == id) return static_cast<E>(i);
  }
  return static_cast<E>(0);
}

constexpr std::array<std::string_view, 5> kViewIds = {"garden", "inv", "shop", "tools", "kitchen"};
constexpr std::array<std::string_view, 2> kShopIds = {"buy", "sell"};
constexpr std::array<std::string_view, 3> kToolsIds = {"buy", "sell", "upgrades"};
constexpr std::array<std::string_view, 2> kKitchenIds = {"cook", "counter"};

}  // namespace

// The enum value is used directly as the array index, with no lookup.
std::string_view viewId(View view) { return kViewIds[static_cast<std::size_t>(view)]; }
std::string_view modeId(ShopMode mode) { return kShopIds[static_cast<std::size_t>(mode)]; }
std::string_view modeId(ToolsMode mode) { return kToolsIds[static_cast<std::size_t>(mode)]; }
std::string_view modeId(KitchenMode mode) { return kKitchenIds[static_cast<std::size_t>(mode)]; }

View parseView(std::string_view id) { return parseId<View>(id, kViewIds); }
ShopMode parseShopMode(std::string_view id) { return parseId<ShopMode>(id, kShopIds); }
ToolsMode parseToolsMode(std::string_view id) { return parseId<ToolsMode>(id, kToolsIds); }
KitchenMode parseKitchenMode(std::string_view id) { return parseId<KitchenMode>(id, kKitchenIds); }

}  // namespace velmora
