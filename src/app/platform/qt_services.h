// The Qt side of the controller's seams: the host window channel, the one-second timer, the
// update request and the desktop's URL opener.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/desktop_shell.h"
#include "platform/http_get.h"
#include "platform/services.h"

class QWidget;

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

// HTTPS GETs, each read under its HttpLimits (see HttpGet); redirects only to HTTPS. The client
// owns every pending exchange: destroying it aborts them, and no answer arrives afterwards.
class QtHttpClient final : public HttpClient {
 public:
  explicit QtHttpClient(HttpSchemes schemes = HttpSchemes::httpsOnly);
  ~QtHttpClient() override;
  QtHttpClient(const QtHttpClient&) = delete;
  QtHttpClient& operator=(const QtHttpClient&) = delete;
  void get(const std::string& url, const std::map<std::string, std::string>& headers,
           const HttpLimits& limits, std::function<void(HttpResponse)> done) override;
  // The most bytes one reply has made the client hold at any moment: unparsed input and the
  // decoded body, beside the socket's buffer of kHttpReadChunk.
  std::size_t largestHeld() const { return held_; }

 private:
  HttpSchemes schemes_;
  std::size_t held_ = 0;
  std::unique_ptr<QObject> exchanges_;  // the parent of pending exchanges; destroyed first
};

// Opens an address with the desktop's URL opener.
void openWithDesktop(const std::string& url);

}  // namespace velmora::ui
