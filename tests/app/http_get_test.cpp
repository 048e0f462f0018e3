// The bounded GET against a local server that misbehaves: every reply that goes beyond a limit
// is aborted with no answer, and what the client held stays within the limit.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/qt_services.h"
#include "state/update_check.h"

namespace velmora::ui {
namespace {

// Answers connection N with replies[N] (the last one again past the end), then, when `filler`
// is set, sends it over and over for as long as the client reads; closes after the reply when
// `closeAfter`.
class LocalServer {
 public:
  // The server listens on loopback at whatever port is free. Each new connection, including
  // several queued at once, is handed to serve.
  LocalServer(std::vector<QByteArray> replies, QByteArray filler = {}, bool closeAfter = false)
      : replies_(std::move(replies)), filler_(std::move(filler)), closeAfter_(closeAfter) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) serve(socket);
    });
  }

  // Builds the URL from the port actually bound, so tests never hard-code one.
  std::string url(const char* path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }
  // connections counts accepted sockets. closedByClient counts disconnects the server did not
  // start itself. firstRequest gathers the bytes of connection 0 only.
  int connections = 0;
  int closedByClient = 0;
  QByteArray firstRequest;

 private:
  void serve(QTcpSocket* socket) {
    // n is taken before the increment, so the first connection uses replies_[0], and any
    // connection past the end reuses the last reply.
    const int n = connections++;
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, n] {
      const QByteArray bytes = socket->readAll();
      if (n == 0) firstRequest += bytes;
    });
    // Once the server has begun closing, a disconnect is not counted as the client's.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
      if (!closing_) ++closedByClient;
      socket->deleteLater();
    });
    socket->write(replies_[std::min<std::size_t>(n, replies_.size() - 1)]);
    if (!filler_.isEmpty()) {
      // Keeps about 64 KiB queued: as much as the client takes, without end.
      QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] {
        // Refills until about 64 KiB are queued or a write fails, so the client is never starved
        // while it keeps reading.
        while (socket->bytesToWrite() < 64 * 1024 && socket->write(filler_) > 0) {
        }
      });
      // This first write starts the chain of bytesWritten signals that keeps the filler flowing.
      socket->write(filler_);
    }
    if (closeAfter_) {
      closing_ = true;
      socket->disconnectFromHost();
    }
  }

  QTcpServer server_;
  std::vector<QByteArray> replies_;
  QByteArray filler_;
  bool closeAfter_;
  bool closing_ = false;
};

// The header and body limits are small so that misbehaving replies cross them quickly. The 30 s
// total stays below the 60 s that fetch waits.
constexpr HttpLimits kLimits{
    .totalMs = 30000, .headerBytes = 2048, .headerCount = 16, .bodyBytes = 3000, .redirects = 2};

// Spins the event loop until the callback fires. If nothing arrives within 60 s, a failure is
// recorded and nullopt is returned.
std::optional<HttpResponse> fetch(QtHttpClient& client, const std::string& url,
                                  const HttpLimits& limits = kLimits) {
  std::optional<HttpResponse> answer;
  client.get(url, {{"Accept", "application/json"}}, limits,
             [&](HttpResponse response) { answer = std::move(response); });
  EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 60000));
  return answer;
}

TEST(HttpGet, ReadsTheBodyInEachFraming) {
  struct Case {
    const char* name;
    std::vector<QByteArray> replies;
    bool closeAfter;
    std::string body;
  };
  const std::string json = R"({"version":"9.0"})";
  // Content-Length 17 is the length of json. The chunked reply splits it into 5 bytes and 0xC = 12
  // bytes, the second carrying an extension. The HTTP/1.0 body ends when the server closes. The
  // interim 100 is skipped and bare LF line ends are accepted. Two redirects exactly meet the
  // limit, and the 307's body "xyz" is dropped.
  const Case cases[] = {
      {"length",
       {"HTTP/1.1 200 OK\r\nContent-Length: 17\r\n\r\n" + QByteArray(json.c_str())},
       false,
       json},
      {"chunked",
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
        "5\r\n{\"ver\r\nC;x=1\r\nsion\":\"9.0\"}\r\n0\r\n\r\n"},
       false,
       json},
      {"until close", {"HTTP/1.0 200 OK\r\nServer: x\r\n\r\nhello"}, true, "hello"},
      {"after an interim reply",
       {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\n\nok"},
       true,
       "ok"},
      {"after two redirects",
       {"HTTP/1.1 301 Moved\r\nLocation: /one\r\nContent-Length: 0\r\n\r\n",
        "HTTP/1.1 307 Again\r\nLocation: /two\r\nContent-Length: 3\r\n\r\nxyz",
        "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nlast"},
       false,
       "last"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh server and client for each case keep the counters and largestHeld from carrying
    // over.
    LocalServer server(c.replies, {}, c.closeAfter);
    QtHttpClient client(HttpSchemes::httpAndHttps);
    const auto answer = fetch(client, server.url("/version.json"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, c.body);
  }
}

// Whatever a server sends, the client holds no more than a limit plus one read, then aborts
// and answers nothing.
TEST(HttpGet, GivesUpOnAReplyBeyondAnyLimit) {
  struct Case {
    const char* name;
    QByteArray reply;
    QByteArray filler;  // sent without end after the reply
    int connections = 1;
  };
  // Chunk size 400 is hex for 1024, matching the filler. A Content-Length of 3001 is one past
  // bodyBytes. With a redirect limit of 2, the original and two followed redirects make 3
  // connections before the third Location is refused.
  const Case cases[] = {
      {"a header line without end", "HTTP/1.1 200 OK\r\nX-Pad: ", QByteArray(1024, 'a')},
      {"headers without end", "HTTP/1.1 200 OK\r\n", QByteArray("X-Pad: 1\r\n").repeated(100)},
      {"a status line without end", "HTTP/1.1 200 ", QByteArray(1024, 'O')},
      {"a body without end", "HTTP/1.1 200 OK\r\n\r\n", QByteArray(1024, 'x')},
      {"chunks without end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
       "400\r\n" + QByteArray(1024, 'x') + "\r\n"},
      {"a chunk size without end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
       QByteArray(1024, '0')},
      {"a length beyond the body limit", "HTTP/1.1 200 OK\r\nContent-Length: 3001\r\n\r\n", {}},
      {"interim replies without end", "", "HTTP/1.1 103 Early Hints\r\n\r\n"},
      {"redirects without end", "HTTP/1.1 302 Found\r\nLocation: /again\r\n\r\n", {}, 3},
      {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", {}},
  };
  // The limit is the larger of the two byte limits plus one read, for example 3000 +
  // kHttpReadChunk here.
  const std::size_t bound = std::max(kLimits.headerBytes, kLimits.bodyBytes) + kHttpReadChunk;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalServer server({c.reply}, c.filler);
    QtHttpClient client(HttpSchemes::httpAndHttps);
    const auto answer = fetch(client, server.url("/"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_EQ(answer->body, "");
    EXPECT_LE(client.largestHeld(), bound);
    // The client closed every connection it opened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.closedByClient == c.connections; }, 60000));
    EXPECT_EQ(server.connections, c.connections);
  }
}

TEST(HttpGet, AServerThatSaysNothingIsLeftWhenTheTimeIsUp) {
  // The empty reply accepts the connection but sends nothing. The only way out is the 100 ms total
  // limit, after which the client must still close its socket.
  LocalServer server({""});
  QtHttpClient client(HttpSchemes::httpAndHttps);
  HttpLimits limits = kLimits;
  limits.totalMs = 100;
  const auto answer = fetch(client, server.url("/"), limits);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.closedByClient == 1; }, 60000));
}

TEST(HttpGet, PlainHttpOnlyWhenAllowed) {
  LocalServer server({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"});
  // The default client refuses the http URL before connecting, so the server sees no connection at
  // all.
  QtHttpClient client;  // HTTPS only
  const auto answer = fetch(client, server.url("/"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_EQ(server.connections, 0);
}

// The update check over the real client: a newer version is found; a server sending headers
// without end is dropped once the check's header limit is passed, having cost no more.
TEST(UpdateCheckOverHttp, FindsANewerVersionAndGivesUpOnHeadersWithoutEnd) {
  // Turns the callback of fetchNewerVersion into a return value, waiting up to 60 s for it.
  const auto check = [](const std::string& site, QtHttpClient& client) {
    bool answered = false;
    std::optional<std::string> newer;
    fetchNewerVersion(client, site, [&](std::optional<std::string> version) {
      answered = true;
      newer = std::move(version);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 60000));
    return newer;
  };
  {
    LocalServer server({"HTTP/1.1 200 OK\r\nContent-Length: 18\r\n\r\n{\"version\":\"99.0\"}"});
    QtHttpClient client(HttpSchemes::httpAndHttps);
    // The site is given without a path, and the request shows "/version.json" being appended.
    EXPECT_EQ(check(server.url(""), client), "99.0");
    EXPECT_TRUE(server.firstRequest.startsWith(QByteArray::fromStdString(
        "GET /version.json HTTP/1.1\r\nHost: 127.0.0.1:" + server.url("").substr(17) + "\r\n")));
    EXPECT_TRUE(server.firstRequest.contains("\r\nAccept: application/json\r\n"));
  }
  // A header line of 1000 'a' repeated without a line end never completes, so only the header
  // limit stops it.
  LocalServer server({"HTTP/1.1 200 OK\r\n"}, QByteArray("X-Pad: ") + QByteArray(1000, 'a'));
  QtHttpClient client(HttpSchemes::httpAndHttps);
  EXPECT_EQ(check(server.url(""), client), std::nullopt);
  // The limit here is the update check's own header limit, not kLimits.
  EXPECT_LE(client.largestHeld(), kUpdateLimits.headerBytes + kHttpReadChunk);
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.closedByClient == 1; }, 60000));
}

}  // namespace
}  // namespace velmora::ui
