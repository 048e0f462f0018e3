#include "platform/completion.h"

namespace velmora {

Completion completedNow() {
  std::promise<void> promise;
  promise.set_value();
  return promise.get_future().share();
}

}  // namespace velmora
