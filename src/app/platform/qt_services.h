// The Qt side of the controller's seams: the host window channel, the one-second timer, the
// update request and the desktop's URL opener.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/desktop_shell.h"
#include "platform/services.h"

class QWidget;
class QNetworkAccessManager;

namespace velmora::ui {

// Carries out the window methods on a borderless top-level widget.
class QtWindowChannel final : public WindowChannel {
 public:
  // `beforeQuit` runs before the application quits (queued saves are finished there).
  QtWindowChannel(QWidget* window, std::function<void()> beforeQuit);
  void invokeMethod(const std::string& method, const std::optional<Arguments>& args) override;

 private:
  QPointer<QWidget> window_;
  std::function<void()> beforeQuit_;
};

class QtTickTimer final : public TickTimer {
 public:
  void start(int periodMs, std::function<void()> fire) override;
  void stop() override;

 private:
  QTimer timer_;
};

// One HTTPS GET with a time limit and a size cap; redirects only to HTTPS. The client owns its
// network manager, and with it every pending reply: destroying the client aborts them, and no
// answer arrives afterwards.
class QtHttpClient final : public HttpClient {
 public:
  QtHttpClient();
  ~QtHttpClient() override;
  QtHttpClient(const QtHttpClient&) = delete;
  QtHttpClient& operator=(const QtHttpClient&) = delete;
  void get(const std::string& url, const std::map<std::string, std::string>& headers, int timeoutMs,
           std::function<void(HttpResponse)> done) override;

 private:
  std::unique_ptr<QNetworkAccessManager> manager_;
};

// Opens an address with the desktop's URL opener.
void openWithDesktop(const std::string& url);

}  // namespace velmora::ui
