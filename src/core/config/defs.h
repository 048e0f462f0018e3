// Small record types shared by the constant catalogues.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// Shop price of one unit and what one unit fetches when sold.
struct BuySell {
  std::int64_t buy = 0;
  std::int64_t sell = 0;
};

// Farmer level from which a plant is unlocked, and experience per harvested plot.
struct UnlockXp {
  int unlockLevel = 0;
  std::int64_t xp = 0;
};

// A catalogue row keyed by id.
template <typename T>
struct IdValue {
  std::string_view id;
  T value;
};

}  // namespace velmora
