// Tells the first press of a held key from the presses its auto-repeat sends.
//
// Qt flags auto-repeat with QKeyEvent::isAutoRepeat(), but on X11 that flag is not reliable: the
// server sends a held key as release/press pairs that share one timestamp, and Qt marks a pair
// as auto-repeat only when the press has already arrived when it reads the release. So a press
// also counts as a repeat when the same key was released at the very same timestamp, or when
// the key was never released since its last press (servers that repeat presses alone).
#pragma once

#include <QKeyEvent>
#include <set>

namespace velmora::ui {

class HeldKeys {
 public:
  // Records a press; true when it starts a hold, false for a repeat of a key already held.
  bool press(const QKeyEvent& event);
  // Records a release of a key.
  void release(const QKeyEvent& event);
  // Forgets every key (a release may go to another widget once the focus has moved on).
  void clear();

 private:
  struct Release {
    int key = 0;
    quint64 timestamp = 0;
  };
  std::set<int> down_;
  Release lastRelease_;
};

}  // namespace velmora::ui
