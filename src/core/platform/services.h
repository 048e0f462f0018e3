// Seams for the outside world used by the controller: the periodic tick, one HTTP GET and the
// desktop's URL opener. The front ends provide the tick and the opener; the GET is
// CurlHttpClient (curl_http_client.h) in both; tests and the harness provide fakes.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace velmora {

// A periodic timer on the UI thread.
class TickTimer {
 public:
  virtual ~TickTimer() = default;
  // (Re)starts the timer: `fire` runs every `periodMs` milliseconds until stop().
  virtual void start(int periodMs, std::function<void()> fire) = 0;
  virtual void stop() = 0;
};

// A timer that never fires by itself (the harness ticks by hand).
class ManualTimer final : public TickTimer {
 public:
  void start(int, std::function<void()> fire) override { fire_ = std::move(fire); }
  void stop() override { fire_ = nullptr; }
  // Fires once, when started.
  void fire() {
    if (fire_) fire_();
  }

 private:
  std::function<void()> fire_;
};

struct HttpResponse {
  int status = 0;  // 0 when no answer came (network error, a limit below exceeded)
  std::string body;
};

// Everything one GET may make the process hold or wait for. A reply that goes beyond any of
// them is aborted and answers nothing, so a hostile or broken server costs a bounded amount of
// memory and time.
struct HttpLimits {
  int totalMs = 0;              // the whole exchange, redirects included
  std::size_t headerBytes = 0;  // the status line and header lines of one reply, together
  int headerCount = 0;          // header lines of one reply
  std::size_t bodyBytes = 0;    // the body, once decoded from its transfer framing
  int redirects = 0;            // redirects followed before giving up

  bool operator==(const HttpLimits&) const = default;
};

// One HTTP GET. `done` is called exactly once, on the UI thread.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual void get(const std::string& url, const std::map<std::string, std::string>& headers,
                   const HttpLimits& limits, std::function<void(HttpResponse)> done) = 0;
};

// Opens an address outside the application; failures are swallowed.
using UrlOpener = std::function<void(const std::string& url)>;

}  // namespace velmora
