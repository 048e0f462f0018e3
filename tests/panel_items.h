// Reading a panel model in tests: its items of one kind, in display order.
#pragma once

#include <variant>
#include <vector>

#include "views/panel.h"

namespace velmora::testing {

template <class T>
std::vector<const T*> itemsOf(const PanelView& view) {
  std::vector<const T*> out;
  for (const PanelItem& item : view.items) {
    if (const T* found = std::get_if<T>(&item)) out.push_back(found);
  }
  return out;
}

}  // namespace velmora::testing
