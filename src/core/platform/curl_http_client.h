// The HttpClient seam over libcurl. GETs run on one worker thread, each read under its
// HttpLimits; every answer is handed back through the front end's `post`, so `done` runs on the
// UI thread. Certificates are always verified; proxies come from the environment (http_proxy,
// https_proxy, no_proxy), as libcurl reads them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/services.h"

namespace velmora {

// Runs a function on the UI thread, later; callable from any thread.
using PostToUi = std::function<void(std::function<void()>)>;

// The schemes a GET may use: HTTPS only, or plain HTTP too (the tests' local servers). A GET
// that starts on HTTPS is never redirected to HTTP.
enum class HttpSchemes { httpsOnly, httpAndHttps };

struct CurlHttpSettings {
  HttpSchemes schemes = HttpSchemes::httpsOnly;
  // A PEM file of the certificate authorities to trust instead of the system's (the tests'
  // own authority); empty: the system's.
  std::string caFile;
};

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(PostToUi post, CurlHttpSettings settings = {});
  // Aborts the GETs in progress and joins the worker at once; no `done` runs afterwards, even
  // for an answer already posted.
  ~CurlHttpClient() override;

  // Call on the UI thread. `done` is called exactly once, on the UI thread, with status 0 and no
  // body on any failure or exceeded limit, unless the client is destroyed first.
  void get(const std::string& url, const std::map<std::string, std::string>& headers,
           const HttpLimits& limits, std::function<void(HttpResponse)> done) override;

 private:
  class Worker;
  using Waiting = std::map<std::uint64_t, std::function<void(HttpResponse)>>;

  // Touched on the UI thread only; the worker's posts reach it through a weak pointer.
  std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
  std::uint64_t nextId_ = 0;
  std::unique_ptr<Worker> worker_;
};

}  // namespace velmora
