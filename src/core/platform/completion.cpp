#include "platform/completion.h"

namespace velmora {

Completion completedNow() {
  // One finished future, shared: making a new one costs a lock and a wake-up on every call.
  static const Completion done = [] {
    std::promise<void> promise;
    promise.set_value();
    return promise.get_future().share();
  }();
  return done;
}

}  // namespace velmora
