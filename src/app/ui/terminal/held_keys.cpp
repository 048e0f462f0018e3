#include "ui/terminal/held_keys.h"

namespace velmora::ui {

bool HeldKeys::press(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return false;
  const int key = event.key();
  // A timestamp of 0 is a synthetic event that carries no time: only the flag speaks for it.
  const bool releasedJustNow = event.timestamp() != 0 && lastRelease_.key == key &&
                               lastRelease_.timestamp == event.timestamp();
  const bool first = !releasedJustNow && !down_.count(key);
  down_.insert(key);
  return first;
}

void HeldKeys::release(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return;  // the key is still held
  down_.erase(event.key());
  lastRelease_ = {event.key(), event.timestamp()};
}

void HeldKeys::clear() {
  down_.clear();
  lastRelease_ = {};
}

}  // namespace velmora::ui
