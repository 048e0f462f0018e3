#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// How long the idle worker sleeps between looks; a new GET or the client's end wakes it sooner.
constexpr int kIdleWaitMs = 60'000;

void initCurlOnce() {
  // Once per process, before any other libcurl call; a static's initialisation is thread-safe.
  static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)init;
}

struct Request {
  std::uint64_t id = 0;
  std::string url;
  std::map<std::string, std::string> headers;
  HttpLimits limits;
};

// One GET on one easy handle, with the callbacks that hold it to its limits.
class Transfer {
 public:
  Transfer(const Request& request, const CurlHttpSettings& settings)
      : id_(request.id), limits_(request.limits), easy_(curl_easy_init()) {
    if (!easy_) return;
    for (const auto& [name, value] : request.headers) {
      curl_slist* longer = curl_slist_append(headerList_, (name + ": " + value).c_str());
      if (!longer) {
        refused_ = true;
        return;
      }
      headerList_ = longer;
    }
    configure(request.url, settings);
  }
  ~Transfer() {
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headerList_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  std::uint64_t id() const { return id_; }
  CURL* easy() const { return easy_; }
  // False when the handle could not be made or refused an option: the GET must not run.
  bool ready() const { return easy_ && !refused_; }

  HttpResponse answer(CURLcode result) {
    long status = 0;
    if (result != CURLE_OK ||
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) {
      return {};
    }
    return {.status = static_cast<int>(status), .body = std::move(body_)};
  }

 private:
  void configure(const std::string& url, const CurlHttpSettings& settings) {
    const bool plain = settings.schemes == HttpSchemes::httpAndHttps;
    const bool startsPlain = std::string_view(url).starts_with("http:");
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, plain ? "http,https" : "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, plain && startsPlain ? "http,https" : "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    // libcurl reads a time-out of 0 and −1 redirects as no limit: a limit here never is.
    set(CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, limits_.redirects)));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, limits_.totalMs)));
    // A length announced beyond the limit ends the GET before any of the body is read.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.bodyBytes));
    set(CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HTTPHEADER, headerList_);
    set(CURLOPT_USERAGENT, "velmora/" VELMORA_VERSION);
    set(CURLOPT_NOSIGNAL, 1L);
    // Nothing stays open once answered, and a name lookup still running never delays the end.
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);
    if (!settings.caFile.empty()) set(CURLOPT_CAINFO, settings.caFile.c_str());
  }

  template <typename Value>
  void set(CURLoption option, Value value) {
    if (curl_easy_setopt(easy_, option, value) != CURLE_OK) refused_ = true;
  }

  // Each header line as it arrives (status line and final blank line included). A short count
  // aborts the GET.
  static std::size_t onHeader(char* data, std::size_t, std::size_t count, void* self) {
    return static_cast<Transfer*>(self)->takeHeaderLine({data, count}) ? count : 0;
  }
  static std::size_t onBody(char* data, std::size_t, std::size_t count, void* self) {
    return static_cast<Transfer*>(self)->takeBody({data, count}) ? count : 0;
  }

  // The limits hold per reply. A status line opens a reply: the first line, or the first after a
  // blank one. Interim replies (1xx) count with the reply they precede, so an endless run of them
  // is bounded too; a reply after a redirect starts from nothing.
  bool takeHeaderLine(std::string_view line) {
    const bool blank = line == "\r\n" || line == "\n";
    if (atBlockStart_ && line.starts_with("HTTP/")) {
      if (!interim_) {
        headerBytes_ = 0;
        headerLines_ = 0;
        body_.clear();
      }
      const std::size_t space = line.find(' ');
      interim_ = space != std::string_view::npos && line.substr(space + 1).starts_with('1');
    } else if (!blank) {
      ++headerLines_;
    }
    atBlockStart_ = blank;
    headerBytes_ += line.size();
    return headerBytes_ <= limits_.headerBytes && headerLines_ <= limits_.headerCount;
  }

  // A chunked body or one read until the server closes announces no size: what arrives counts.
  bool takeBody(std::string_view data) {
    if (data.size() > limits_.bodyBytes - body_.size()) return false;
    body_.append(data);
    return true;
  }

  std::uint64_t id_;
  HttpLimits limits_;
  CURL* easy_;
  curl_slist* headerList_ = nullptr;
  bool refused_ = false;
  std::size_t headerBytes_ = 0;
  int headerLines_ = 0;
  bool interim_ = false;
  bool atBlockStart_ = true;
  std::string body_;
};

}  // namespace

// Owns the multi handle and the thread that drives it. The UI thread only queues requests and,
// at the end, stops it; everything else happens on the worker.
class CurlHttpClient::Worker {
 public:
  Worker(PostToUi post, CurlHttpSettings settings, std::weak_ptr<Waiting> waiting)
      : post_(std::move(post)), settings_(std::move(settings)), waiting_(std::move(waiting)) {
    initCurlOnce();
    multi_ = curl_multi_init();
    if (multi_) thread_ = std::thread([this] { run(); });
  }

  ~Worker() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    if (!multi_) return;
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  void add(Request request) {
    if (!multi_) {
      deliver(request.id, {});
      return;
    }
    {
      const std::lock_guard lock(mutex_);
      queued_.push_back(std::move(request));
    }
    curl_multi_wakeup(multi_);
  }

 private:
  void run() {
    while (startQueued()) {
      int running = 0;
      curl_multi_perform(multi_, &running);
      answerFinished();
      curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
    // Stopped: the GETs still running are dropped unanswered.
    for (auto& [easy, transfer] : running_) curl_multi_remove_handle(multi_, easy);
    running_.clear();
  }

  // Puts the queued requests on the multi handle; false once the client is going away.
  bool startQueued() {
    std::vector<Request> queued;
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return false;
      queued.swap(queued_);
    }
    for (const Request& request : queued) {
      auto transfer = std::make_unique<Transfer>(request, settings_);
      if (!transfer->ready() || curl_multi_add_handle(multi_, transfer->easy()) != CURLM_OK) {
        deliver(request.id, {});
        continue;
      }
      running_.emplace(transfer->easy(), std::move(transfer));
    }
    return true;
  }

  void answerFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      const auto it = running_.find(easy);
      HttpResponse answer = it->second->answer(message->data.result);
      const std::uint64_t id = it->second->id();
      curl_multi_remove_handle(multi_, easy);
      running_.erase(it);
      deliver(id, std::move(answer));
    }
  }

  // Hands the answer to the UI thread, where it meets its `done` if the client is still there.
  void deliver(std::uint64_t id, HttpResponse answer) {
    post_([waiting = waiting_, id, answer = std::move(answer)]() mutable {
      const auto table = waiting.lock();
      if (!table) return;
      const auto it = table->find(id);
      if (it == table->end()) return;
      auto done = std::move(it->second);
      table->erase(it);
      done(std::move(answer));
    });
  }

  PostToUi post_;
  CurlHttpSettings settings_;
  std::weak_ptr<Waiting> waiting_;
  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<Request> queued_;                         // guarded by mutex_
  bool stopping_ = false;                               // guarded by mutex_
  std::map<CURL*, std::unique_ptr<Transfer>> running_;  // the worker's own
  std::thread thread_;
};

CurlHttpClient::CurlHttpClient(PostToUi post, CurlHttpSettings settings)
    : worker_(std::make_unique<Worker>(std::move(post), std::move(settings), waiting_)) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::get(const std::string& url, const std::map<std::string, std::string>& headers,
                         const HttpLimits& limits, std::function<void(HttpResponse)> done) {
  const std::uint64_t id = nextId_++;
  waiting_->emplace(id, std::move(done));
  worker_->add({.id = id, .url = url, .headers = headers, .limits = limits});
}

}  // namespace velmora
