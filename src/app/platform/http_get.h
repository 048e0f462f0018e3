// One HTTP/1.1 GET read under hard limits (HttpLimits). Qt's network access manager holds a
// reply's headers without bound before any signal reaches its caller, so the exchange talks to
// the socket itself: it reads at most kHttpReadChunk bytes at a time, keeps only an unfinished
// line and the decoded body, and aborts the moment a limit is passed.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/services.h"

class QTcpSocket;

namespace velmora::ui {

// The most bytes taken from the socket in one read, and the size of the socket's own buffer.
inline constexpr qint64 kHttpReadChunk = 4096;

// The schemes a GET may use: HTTPS only, or plain HTTP too (the tests' local servers). A
// redirect never leaves HTTPS for HTTP.
enum class HttpSchemes { httpsOnly, httpAndHttps };

class HttpGet final : public QObject {
 public:
  // Starts at once; `done` is called exactly once, unless the object is destroyed first (then
  // never). `held` is raised to the most bytes this exchange has held at any moment.
  HttpGet(const QUrl& url, std::map<std::string, std::string> headers, const HttpLimits& limits,
          HttpSchemes schemes, std::function<void(HttpResponse)> done, std::size_t& held,
          QObject* parent);
  ~HttpGet() override;

 private:
  enum class Phase { headers, body, chunkSize, chunkData, chunkEnd };

  void connectTo(const QUrl& url);
  void sendRequest();
  void readAvailable();
  void parse();
  bool parseHeaderLine(const QByteArray& line);
  void headersDone();
  bool parseChunkSize(const QByteArray& line);
  void takeBody(qsizetype count);
  void closed();
  void redirect();
  void succeed();
  void fail();
  void finish(HttpResponse response);
  // One line from `pending_` without its line end, or none yet.
  std::optional<QByteArray> takeLine();

  std::map<std::string, std::string> headers_;
  HttpLimits limits_;
  HttpSchemes schemes_;
  std::function<void(HttpResponse)> done_;
  std::size_t& held_;
  QTimer deadline_;
  QUrl url_;
  QTcpSocket* socket_ = nullptr;
  int redirects_ = 0;
  bool finished_ = false;

  // The reply being read.
  Phase phase_ = Phase::headers;
  QByteArray pending_;  // bytes read but not parsed: never more than a line plus one read
  std::size_t headerBytes_ = 0;
  int headerLines_ = 0;
  int status_ = 0;
  qint64 contentLength_ = -1;  // -1: none given
  bool chunked_ = false;
  QByteArray location_;
  qint64 chunkLeft_ = 0;
  std::string body_;
};

}  // namespace velmora::ui
