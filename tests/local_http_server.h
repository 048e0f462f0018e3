// A scripted HTTP server on 127.0.0.1 for the HTTP client's tests, plain or over TLS, and the
// certificates its TLS side shows (made with the openssl command at test time).
#pragma once

#include <openssl/ssl.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora::testing {

// What the server says. Connection N gets replies[N] (the last one again past the end) once its
// request has arrived, then `filler` over and over for as long as the client reads it when set;
// with `closeAfter` the server ends the connection after the reply.
struct ServerScript {
  std::vector<std::string> replies;
  std::string filler;
  bool closeAfter = false;
};

// A certificate (with its chain) and its key, PEM files.
struct TlsIdentity {
  std::filesystem::path cert;
  std::filesystem::path key;
};

class LocalHttpServer {
 public:
  explicit LocalHttpServer(ServerScript script, std::optional<TlsIdentity> tls = std::nullopt);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:PORT" + path, or https with TLS.
  std::string url(std::string_view path) const;
  int port() const { return port_; }
  int connections() const;
  // Every byte sent so far, on all connections.
  std::size_t bytesSent() const;
  // The bytes of the first connection's request.
  std::string firstRequest() const;
  // Whether `count` connections have come, within a minute (a hang guard only).
  bool waitForConnections(int count) const;
  // Whether the client has closed `count` connections, within a minute (a hang guard only).
  bool waitForClientCloses(int count) const;

 private:
  class Stream;
  void acceptConnections();
  void serve(int fd, int index);
  void sendReply(Stream& stream, int index);
  bool send(Stream& stream, const std::string& bytes);
  void ended(int fd, bool byClient);

  ServerScript script_;
  SSL_CTX* tls_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  int connections_ = 0;             // guarded by mutex_
  int closedByClient_ = 0;          // guarded by mutex_
  std::size_t bytesSent_ = 0;       // guarded by mutex_
  std::string firstRequest_;        // guarded by mutex_
  std::set<int> open_;              // guarded by mutex_
  std::vector<std::thread> tasks_;  // guarded by mutex_
  bool stopping_ = false;           // guarded by mutex_
};

// A test certificate authority and three server identities, made in `folder`.
struct TestCertificates {
  std::filesystem::path caFile;  // the authority's certificate
  TlsIdentity trusted;           // signed by the authority, for 127.0.0.1
  TlsIdentity otherName;         // signed by the authority, for other.example only
  TlsIdentity selfSigned;        // for 127.0.0.1, signed by nobody else
};
// None when the openssl command failed; its output is then in `folder`/openssl.log.
std::optional<TestCertificates> makeTestCertificates(const std::filesystem::path& folder);

}  // namespace velmora::testing
