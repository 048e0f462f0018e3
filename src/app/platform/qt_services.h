// The Qt side of the controller's seams: the host window channel, the one-second timer, the
// UI-thread post of the update check's client and the desktop's URL opener.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <functional>

#include "platform/desktop_shell.h"
#include "platform/services.h"

class QWidget;

namespace velmora::ui {

// Carries out the window methods on a borderless top-level widget.
class QtWindowChannel final : public WindowChannel {
 public:
  // `beforeQuit` runs before the application quits (queued saves are finished there);
  // `resize`, when given, carries out "setSize" instead of a plain resize.
  QtWindowChannel(QWidget* window, std::function<void()> beforeQuit,
                  std::function<void(QSize)> resize = {});
  void invokeMethod(const std::string& method, const std::optional<Arguments>& args) override;

 private:
  QPointer<QWidget> window_;
  std::function<void()> beforeQuit_;
  std::function<void(QSize)> resize_;
};

class QtTickTimer final : public TickTimer {
 public:
  void start(int periodMs, std::function<void()> fire) override;
  void stop() override;

 private:
  QTimer timer_;
};

// Queues `call` on the application's event loop, from any thread: the HTTP client's answers
// reach the controller on the UI thread. Dropped when the application is gone.
void postToQtLoop(std::function<void()> call);

// Opens an address with the desktop's URL opener.
void openWithDesktop(const std::string& url);

}  // namespace velmora::ui
