/*
 * Fetches one URL with an HTTP/1.1 GET over a plain or TLS socket, reading the reply step by step
 * as bytes arrive: the status line and headers, then a body read to its length, until the server
 * closes, or in chunks. A redirect sends the same object to the resolved URL on a new socket,
 * while the deadline and the redirect count carry over. Limits on time, header bytes, header
 * lines, body bytes and redirects end the request as a failure. Every outcome goes through finish,
 * which acts once: it stops the timer, aborts the socket, schedules the object's deletion and
 * calls done. While reading, held records the largest number of bytes buffered at one time.
 */
#include "platform/http_get.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>

namespace velmora::ui {
namespace {

// A chunk-size line is a hex number with optional extensions: longer ones are not read.
constexpr qsizetype kMaxChunkLine = 1024;

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// "HTTP/1.1 200 OK" → 200; 0 when the line is not an HTTP/1 status line.
int statusOf(const QByteArray& line) {
  // In "HTTP/1.1 200 OK" the space sits at index 8, the code at 9 to 11 and the next space at 12.
  // "HTTP/1.1 200" with no reason is accepted, while "HTTP/1.1 2000" gives 0.
  if (!line.startsWith("HTTP/1.") || line.size() < 12 || line[8] != ' ') return 0;
  const QByteArray code = line.mid(9, 3);
  if (!std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  if (line.size() > 12 && line[12] != ' ') return 0;
  return code.toInt();
}

}  // namespace

HttpGet::HttpGet(const QUrl& url, std::map<std::string, std::string> headers,
                 const HttpLimits& limits, HttpSchemes schemes,
                 std::function<void(HttpResponse)> done, std::size_t& held, QObject* parent)
    : QObject(parent),
      headers_(std::move(headers)),
      limits_(limits),
      schemes_(schemes),
      done_(std::move(done)),
      held_(held) {
  // Started once here and never restarted by connectTo, so one deadline covers every redirect hop.
  deadline_.setSingleShot(true);
  QObject::connect(&deadline_, &QTimer::timeout, this, [this] { fail(); });
  deadline_.start(limits_.totalMs);
  connectTo(url);
}

HttpGet::~HttpGet() {
  // Stops socket signals from calling into this object while the socket, its child, is torn down
  // after this body has run.
  if (socket_) QObject::disconnect(socket_, nullptr, this, nullptr);
}

void HttpGet::connectTo(const QUrl& url) {
  const bool secure = url.scheme() == QLatin1String("https");
  const bool plainAllowed =
      url.scheme() == QLatin1String("http") && schemes_ == HttpSchemes::httpAndHttps;
  // HTTPS always passes, plain HTTP only when both schemes are allowed. Any other scheme or an
  // empty host fails, which also ends a redirect to such a URL.
  if ((!secure && !plainAllowed) || url.host().isEmpty()) {
    fail();
    return;
  }
  if (socket_) {
    QObject::disconnect(socket_, nullptr, this, nullptr);
    socket_->abort();
    // Deleted later, not now, because this may run inside one of the old socket's own signal
    // handlers by way of redirect.
    socket_->deleteLater();
  }
  url_ = url;
  // Each hop starts its reply afresh; redirects_ is left alone so the limit counts over the whole
  // request.
  phase_ = Phase::headers;
  pending_.clear();
  headerBytes_ = 0;
  headerLines_ = 0;
  status_ = 0;
  contentLength_ = -1;
  chunked_ = false;
  location_.clear();
  body_.clear();

  QSslSocket* tls = secure ? new QSslSocket(this) : nullptr;
  socket_ = tls ? tls : new QTcpSocket(this);
  socket_->setReadBufferSize(kHttpReadChunk);  // Qt's own buffer stays small too
  if (tls) {
    // TLS waits until the handshake is done before sending; plain TCP sends as soon as it
    // connects.
    QObject::connect(tls, &QSslSocket::encrypted, this, [this] { sendRequest(); });
  } else {
    QObject::connect(socket_, &QTcpSocket::connected, this, [this] { sendRequest(); });
  }
  QObject::connect(socket_, &QTcpSocket::readyRead, this, [this] { readAvailable(); });
  QObject::connect(socket_, &QTcpSocket::disconnected, this, [this] { closed(); });
  QObject::connect(socket_, &QTcpSocket::errorOccurred, this,
                   [this](QAbstractSocket::SocketError error) {
                     // A server closing the connection is treated as the end of the reply, so a
                     // body read until close can still succeed.
                     if (error == QAbstractSocket::RemoteHostClosedError) {
                       closed();
                     } else {
                       fail();
                     }
                   });
  const quint16 port = static_cast<quint16>(url.port(secure ? 443 : 80));
  if (tls) {
    tls->connectToHostEncrypted(url.host(), port);
  } else {
    socket_->connectToHost(url.host(), port);
  }
}

void HttpGet::sendRequest() {
  QByteArray target = url_.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (url_.hasQuery()) target += "?" + url_.query(QUrl::FullyEncoded).toLatin1();
  QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " +
                       url_.authority(QUrl::FullyEncoded | QUrl::RemoveUserInfo).toLatin1() +
                       "\r\n";
  for (const auto& [name, value] : headers_) {
    request += QByteArray::fromStdString(name) + ": " + QByteArray::fromStdString(value) + "\r\n";
  }
  // Identity encoding means the body never needs decompressing; Connection: close lets the
  // server's close mark the end of a body with no length.
  request += "User-Agent: velmora/" VELMORA_VERSION
             "\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
  socket_->write(request);
}

void HttpGet::readAvailable() {
  // Reads at most one chunk at a time and parses it before reading more, so nothing more is read
  // once the request has finished.
  while (!finished_ && socket_->bytesAvailable() > 0) {
    pending_ += socket_->read(kHttpReadChunk);
    held_ = std::max(held_, static_cast<std::size_t>(pending_.size()) + body_.size());
    parse();
  }
}

std::optional<QByteArray> HttpGet::takeLine() {
  const qsizetype end = pending_.indexOf('\n');
  if (end < 0) return std::nullopt;
  QByteArray line = pending_.left(end);
  // Lines end at a newline, and a carriage return before it is dropped, so bare newlines are
  // accepted too.
  if (line.endsWith('\r')) line.chop(1);
  pending_.remove(0, end + 1);
  return line;
}

void HttpGet::parse() {
  while (!finished_) {
    switch (phase_) {
      case Phase::headers: {
        const qsizetype before = pending_.size();
        const auto line = takeLine();
        if (!line) {
          // A line still without a newline fails once the bytes counted so far plus those waiting
          // pass the limit, so an endless header line cannot keep growing pending_.
          if (headerBytes_ + static_cast<std::size_t>(before) > limits_.headerBytes) fail();
          return;
        }
        headerBytes_ += static_cast<std::size_t>(before - pending_.size());
        if (headerBytes_ > limits_.headerBytes) {
          fail();
          return;
        }
        if (!parseHeaderLine(*line)) return;
        break;
      }
      case Phase::body: {
        qsizetype count = pending_.size();
        // With a known length no more than the remaining bytes are taken, so anything past the
        // body is left unread.
        if (contentLength_ >= 0) {
          count = std::min<qsizetype>(count, contentLength_ - static_cast<qint64>(body_.size()));
        }
        takeBody(count);
        // Without a length the body ends only when the server closes.
        if (!finished_ && contentLength_ == static_cast<qint64>(body_.size())) succeed();
        return;
      }
      case Phase::chunkSize: {
        const auto line = takeLine();
        if (!line) {
          if (pending_.size() > kMaxChunkLine) fail();
          return;
        }
        if (!parseChunkSize(*line)) return;
        break;
      }
      case Phase::chunkData: {
        const qsizetype count = std::min<qsizetype>(pending_.size(), chunkLeft_);
        takeBody(count);
        chunkLeft_ -= count;
        if (chunkLeft_ > 0) return;
        phase_ = Phase::chunkEnd;
        break;
      }
      case Phase::chunkEnd: {
        const auto line = takeLine();
        if (!line) {
          // After a chunk's data only an empty line may follow; more than two bytes waiting with
          // no newline cannot be one.
          if (pending_.size() > 2) fail();
          return;
        }
        if (!line->isEmpty()) {
          fail();
          return;
        }
        phase_ = Phase::chunkSize;
        break;
      }
    }
  }
}

bool HttpGet::parseHeaderLine(const QByteArray& line) {
  if (status_ == 0) {
    status_ = statusOf(line);
    if (status_ == 0) fail();
    return !finished_;
  }
  if (line.isEmpty()) {
    headersDone();
    return !finished_;
  }
  // Lines after the status line are counted, including those that are not headers.
  if (++headerLines_ > limits_.headerCount) {
    fail();
    return false;
  }
  const qsizetype colon = line.indexOf(':');
  if (colon <= 0) return true;  // not a header: ignored, but counted
  const QByteArray name = line.left(colon).trimmed().toLower();
  const QByteArray value = line.mid(colon + 1).trimmed();
  if (name == "content-length") {
    bool ok = false;
    // A repeated Content-Length keeps its last value; text or a negative number fails.
    contentLength_ = value.toLongLong(&ok);
    if (!ok || contentLength_ < 0) fail();
  } else if (name == "transfer-encoding") {
    // Any mention of chunked counts, so "gzip, chunked" reads as chunked.
    chunked_ = value.toLower().contains("chunked");
  } else if (name == "location") {
    location_ = value;
  }
  return !finished_;
}

void HttpGet::headersDone() {
  if (status_ >= 100 && status_ < 200) {  // an interim reply: the real one follows
    // headerBytes_ is kept, so interim replies count towards the header limit of the final one.
    status_ = 0;
    headerLines_ = 0;
    contentLength_ = -1;
    chunked_ = false;
    location_.clear();
    return;
  }
  // A redirect status without a Location is read as an ordinary reply with that status.
  if (isRedirect(status_) && !location_.isEmpty()) {
    redirect();
  } else if (status_ == 204 || status_ == 304 || (!chunked_ && contentLength_ == 0)) {
    succeed();
  } else if (chunked_) {
    phase_ = Phase::chunkSize;
  } else if (contentLength_ > static_cast<qint64>(limits_.bodyBytes)) {
    fail();
  } else {
    phase_ = Phase::body;  // up to the length given, else until the server closes
  }
}

bool HttpGet::parseChunkSize(const QByteArray& line) {
  const qsizetype extensions = line.indexOf(';');
  const QByteArray digits = (extensions < 0 ? line : line.left(extensions)).trimmed();
  bool ok = false;
  const qint64 size = digits.toLongLong(&ok, 16);
  // The chunk must fit in the body budget left: with a limit of 1000 and 900 bytes read, a chunk
  // of hex 80, that is 128 bytes, fails.
  if (!ok || size < 0 || size > static_cast<qint64>(limits_.bodyBytes - body_.size())) {
    fail();
    return false;
  }
  // Trailers and anything else still unread are ignored.
  if (size == 0) {  // the last chunk: trailers, if any, are not needed
    succeed();
    return false;
  }
  chunkLeft_ = size;
  phase_ = Phase::chunkData;
  return true;
}

void HttpGet::takeBody(qsizetype count) {
  body_.append(pending_.constData(), static_cast<std::size_t>(count));
  pending_.remove(0, count);
  if (body_.size() > limits_.bodyBytes) fail();
}

void HttpGet::closed() {
  if (finished_) return;
  // Reads what is still buffered first, since the last bytes of the reply may be there.
  readAvailable();
  if (finished_) return;
  // Only a body without a length may end at close; a close in the headers, inside a chunk or
  // before the declared length is reached fails.
  if (phase_ == Phase::body && contentLength_ < 0) {
    succeed();
  } else {
    fail();
  }
}

void HttpGet::redirect() {
  const QUrl next = url_.resolved(QUrl::fromEncoded(location_));
  // Redirects from HTTP to HTTPS are allowed, but never from HTTPS down to plain HTTP.
  if (++redirects_ > limits_.redirects ||
      (url_.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https"))) {
    fail();
    return;
  }
  connectTo(next);
}

void HttpGet::succeed() { finish({.status = status_, .body = std::move(body_)}); }

void HttpGet::fail() { finish({}); }

void HttpGet::finish(HttpResponse response) {
  // Later calls, such as a socket error after success, do nothing.
  if (finished_) return;
  finished_ = true;
  deadline_.stop();
  if (socket_) {
    QObject::disconnect(socket_, nullptr, this, nullptr);
    socket_->abort();
  }
  deleteLater();
  // The callback is moved to a local first, so it stays alive while it runs and this object no
  // longer holds it.
  const auto done = std::move(done_);
  done(std::move(response));
}

}  // namespace velmora::ui
