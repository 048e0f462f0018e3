// The window's accessibility: the factory that gives Qt an accessible interface for each painted
// widget, and the calls widgets make when what they show changed. While no accessibility client
// listens, a call only keeps the interfaces made already up to date, and sends nothing: a window
// no client has read pays nothing for it.
#pragma once

class QWidget;

namespace velmora::ui::access {

// Installs the factory once per process; call it before the window is built.
void installFactory();

// `widget`'s model changed: its accessible interface brings itself up to date and tells a
// listening client what a reader should know (new log lines, a new tab, new names). While no
// client listens, only an interface made already follows, and says nothing.
void widgetChanged(QWidget* widget);

// The keyboard focus mark inside `widget` moved, or the widget took the focus: the focused part
// becomes the accessible focus.
void focusMoved(QWidget* widget);

// Implemented by the interfaces that follow a model. A follower made once keeps following while
// no client listens (quietly), so a client that comes back hears only what changes from then on.
class Follower {
 public:
  explicit Follower(QWidget* widget);
  virtual ~Follower();
  Follower(const Follower&) = delete;
  Follower& operator=(const Follower&) = delete;

  virtual void follow(bool announce) = 0;
  virtual void announceFocus() {}

 private:
  QWidget* widget_;
};

}  // namespace velmora::ui::access
