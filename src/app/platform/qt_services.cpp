/*
 * Carries out the platform services with Qt. The window channel maps method names from its callers
 * onto the widget: "quit" runs the before-quit hook and then quits the application, while the
 * other methods act only while the widget still exists. The tick timer, the queued post onto the
 * event loop and the desktop URL opener are thin wrappers over QTimer, QMetaObject and
 * QDesktopServices.
 */
#include "platform/qt_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace velmora::ui {

QtWindowChannel::QtWindowChannel(QWidget* window, std::function<void()> beforeQuit,
                                 std::function<void(QSize)> resize)
    : window_(window), beforeQuit_(std::move(beforeQuit)), resize_(std::move(resize)) {}

void QtWindowChannel::invokeMethod(const std::string& method,
                                   const std::optional<Arguments>& args) {
  // Reads an integer argument, giving none when the arguments are absent, the key is missing or
  // the value holds another type.
  auto intArg = [&](const char* key) -> std::optional<std::int64_t> {
    if (!args) return std::nullopt;
    auto it = args->find(key);
    if (it == args->end() || !std::holds_alternative<std::int64_t>(it->second)) {
      return std::nullopt;
    }
    return std::get<std::int64_t>(it->second);
  };
  // "quit" is handled before the window check, so the application can still quit after the widget
  // is gone.
  if (method == "quit") {
    if (beforeQuit_) beforeQuit_();
    QCoreApplication::quit();
    return;
  }
  if (!window_) return;
  if (method == "startDrag") {
    if (QWindow* handle = window_->windowHandle()) handle->startSystemMove();
  } else if (method == "setSize") {
    const auto w = intArg("width");
    const auto h = intArg("height");
    // A request without both sizes is ignored.
    if (!w || !h) return;
    const QSize size(static_cast<int>(*w), static_cast<int>(*h));
    if (resize_) {
      resize_(size);
    } else {
      window_->resize(size);
    }
  } else if (method == "setAlwaysOnTop") {
    // Changing a window flag hides a visible widget, so it is shown again only if it was shown
    // before.
    const bool wasVisible = window_->isVisible();
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (wasVisible) window_->show();
  }
}

void QtTickTimer::start(int periodMs, std::function<void()> fire) {
  // The old connection is dropped before the new one is made, so each tick runs only the latest
  // `fire`.
  timer_.stop();
  QObject::disconnect(&timer_, nullptr, nullptr, nullptr);
  QObject::connect(&timer_, &QTimer::timeout, [fire = std::move(fire)] { fire(); });
  timer_.start(periodMs);
}

void QtTickTimer::stop() { timer_.stop(); }

void postToQtLoop(std::function<void()> call) {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
  }
}

void openWithDesktop(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace velmora::ui
