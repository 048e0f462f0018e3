// The window's accessibility: the factory that gives Qt an accessible interface for each painted
// widget, and the calls widgets make when what they show changed. Every call does nothing while
// no accessibility client listens, so the window pays nothing for it then.
#pragma once

class QWidget;

namespace velmora::ui::access {

// Installs the factory once per process; call it before the window is built.
void installFactory();

// `widget`'s model changed: its accessible interface brings itself up to date and tells a
// listening client what a reader should know (new log lines, a new tab, new names).
void widgetChanged(QWidget* widget);

// The keyboard focus mark inside `widget` moved, or the widget took the focus: the focused part
// becomes the accessible focus.
void focusMoved(QWidget* widget);

// Implemented by the interfaces that follow a model.
class Follower {
 public:
  virtual ~Follower() = default;
  virtual void follow(bool announce) = 0;
  virtual void announceFocus() {}
};

}  // namespace velmora::ui::access
