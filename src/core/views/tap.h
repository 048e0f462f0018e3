// What a click on a view element does, as data. The window, the harness and any other front
// end hand a Tap to the controller's runTap, so a click means the same everywhere.
#pragma once

#include <string>

namespace velmora {

enum class TapKind {
  none,  // the element does nothing
  plot,  // the plot click on `index` (0-based)
  seed,  // lock the stock id `id` for planting, or clear it when it is already locked
};

struct Tap {
  TapKind kind = TapKind::none;
  int index = 0;
  std::string id;
  bool operator==(const Tap&) const = default;
};

}  // namespace velmora
