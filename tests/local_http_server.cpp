/*
 * Serves scripted HTTP on loopback for client tests: one thread accepts connections and starts a
 * thread for each, which reads the request to its blank line, sends its reply and then streams
 * filler, half-closes or waits for the client to hang up. Counters, the first request and the open
 * sockets share one mutex, and a condition variable wakes tests waiting on connections or closes.
 * The destructor shuts every socket to unblock the threads before joining them.
 * makeTestCertificates makes the TLS files with the openssl command.
 */
#include "local_http_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace velmora::testing {
namespace {

// A request is read up to its blank line; a longer one than this is not waited for.
constexpr std::size_t kMaxRequest = 64 * 1024;

// The zeroed port asks the kernel for any free one, which getsockname reads back into port; on
// failure port keeps its old value.
int listenOnLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (fd < 0 || ::bind(fd, generic, size) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, generic, &size) != 0) {
    ADD_FAILURE() << "no local server socket";
    return fd;
  }
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

// One connection's bytes, in the clear or through TLS.
class LocalHttpServer::Stream {
 public:
  // With a TLS context each connection gets its own SSL object on the socket; without one, every
  // call goes straight to the socket.
  Stream(int fd, SSL_CTX* tls) : fd_(fd), ssl_(tls ? SSL_new(tls) : nullptr) {
    if (ssl_) SSL_set_fd(ssl_, fd_);
  }
  ~Stream() { SSL_free(ssl_); }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  bool handshake() { return !ssl_ || SSL_accept(ssl_) == 1; }
  long read(char* into, int size) {
    return ssl_ ? SSL_read(ssl_, into, size) : ::recv(fd_, into, size, 0);
  }
  bool write(const std::string& bytes) {
    if (ssl_) return SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size())) > 0;
    // MSG_NOSIGNAL keeps a plain send to a closed client from raising SIGPIPE; a partial send
    // counts as failure.
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }
  // Says the server has nothing more to send; the client's end is still read.
  void closeSending() {
    if (ssl_) SSL_shutdown(ssl_);
    ::shutdown(fd_, SHUT_WR);
  }
  // The request, up to its blank line (or whatever came before the client stopped).
  std::string readRequest() {
    std::string request;
    char buffer[4096];
    // Stops at the blank line, at kMaxRequest bytes, or when a read returns 0 or fails; the last
    // read can pass the limit by up to one buffer.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequest) {
      const long count = read(buffer, sizeof buffer);
      if (count <= 0) break;
      request.append(buffer, static_cast<std::size_t>(count));
    }
    return request;
  }
  // Reads until the client closes its end or the connection fails.
  void drain() {
    char buffer[4096];
    while (read(buffer, sizeof buffer) > 0) {
    }
  }

 private:
  int fd_;
  SSL* ssl_;
};

// tls_, listener_ and port_ are all set before the acceptor starts, since it and the connection
// threads read them without the lock.
LocalHttpServer::LocalHttpServer(ServerScript script, std::optional<TlsIdentity> tls)
    : script_(std::move(script)) {
  std::signal(SIGPIPE, SIG_IGN);  // a TLS write to a closed client fails instead
  if (tls) {
    tls_ = SSL_CTX_new(TLS_server_method());
    if (SSL_CTX_use_certificate_chain_file(tls_, tls->cert.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls_, tls->key.c_str(), SSL_FILETYPE_PEM) != 1) {
      ADD_FAILURE() << "the server cannot load " << tls->cert;
    }
  }
  listener_ = listenOnLoopback(port_);
  acceptor_ = std::thread([this] { acceptConnections(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    // Under this lock a connection accepted during shutdown is closed rather than served, and
    // every fd in open_ is still unclosed when shut down.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    // Wakes every blocked accept, read and write.
    for (const int fd : open_) ::shutdown(fd, SHUT_RDWR);
    ::shutdown(listener_, SHUT_RDWR);
  }
  // The acceptor is joined first so tasks_ stops growing; the context is freed only after every
  // thread reading it has ended.
  acceptor_.join();
  for (std::thread& task : tasks_) task.join();
  ::close(listener_);
  SSL_CTX_free(tls_);
}

std::string LocalHttpServer::url(std::string_view path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) +
         std::string(path);
}

int LocalHttpServer::connections() const {
  const std::lock_guard lock(mutex_);
  return connections_;
}

std::size_t LocalHttpServer::bytesSent() const {
  const std::lock_guard lock(mutex_);
  return bytesSent_;
}

std::string LocalHttpServer::firstRequest() const {
  const std::lock_guard lock(mutex_);
  return firstRequest_;
}

bool LocalHttpServer::waitForConnections(int count) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::minutes(1), [&] { return connections_ >= count; });
}

bool LocalHttpServer::waitForClientCloses(int count) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::minutes(1), [&] { return closedByClient_ >= count; });
}

void LocalHttpServer::acceptConnections() {
  for (;;) {
    // accept4 blocks outside the lock, so the destructor can shut the listener, which makes
    // accept4 fail and the loop find stopping_.
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    const std::lock_guard lock(mutex_);
    if (stopping_) {
      if (fd >= 0) ::close(fd);
      return;
    }
    if (fd < 0) continue;
    open_.insert(fd);
    // Indexes follow accept order from 0: the first connection gets 0 and leaves connections_ at
    // 1.
    tasks_.emplace_back([this, fd, index = connections_++] { serve(fd, index); });
    changed_.notify_all();
  }
}

void LocalHttpServer::serve(int fd, int index) {
  Stream stream(fd, tls_);
  if (!stream.handshake()) {
    ended(fd, false);
    return;
  }
  const std::string request = stream.readRequest();
  if (index == 0) {
    const std::lock_guard lock(mutex_);
    firstRequest_ = request;
  }
  sendReply(stream, index);
  // Reached once the client closed, the connection failed or shutdown woke it; in the last case
  // ended leaves the close count alone.
  ended(fd, true);
}

void LocalHttpServer::sendReply(Stream& stream, int index) {
  const auto& replies = script_.replies;
  // Past the list's end the last reply repeats: with three replies, connection 5 gets replies[2].
  const std::string& reply = replies[std::min<std::size_t>(index, replies.size() - 1)];
  if (!reply.empty() && !send(stream, reply)) return;
  if (!script_.filler.empty()) {
    while (send(stream, script_.filler)) {
    }
    return;  // the client stopped reading: it closed the connection
  }
  // Without filler the server waits in drain for the client to close, half-closing first when
  // closeAfter is set.
  if (script_.closeAfter) stream.closeSending();
  stream.drain();
}

// Only accepted writes are counted, and with TLS they are plaintext bytes, not what went over the
// wire.
bool LocalHttpServer::send(Stream& stream, const std::string& bytes) {
  if (!stream.write(bytes)) return false;
  const std::lock_guard lock(mutex_);
  bytesSent_ += bytes.size();
  return true;
}

// Erasing and closing under one lock keeps the destructor from shutting a descriptor number the
// system has already reused.
void LocalHttpServer::ended(int fd, bool byClient) {
  const std::lock_guard lock(mutex_);
  if (byClient && !stopping_) ++closedByClient_;
  open_.erase(fd);
  ::close(fd);
  changed_.notify_all();
}

// Runs every openssl step in folder as one shell command, joined by && after a leading true, with
// all output in openssl.log; a nonzero status gives nullopt. Keys are unencrypted (-nodes) and
// certificates last two days.
std::optional<TestCertificates> makeTestCertificates(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::string newKey = "openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes";
  // NAME.pem and NAME.key: a certificate for CN, with the alternative name ALT, signed by the
  // authority.
  const auto signedBy = [&](const std::string& name, const std::string& cn, const std::string& alt,
                            int serial) {
    // Each signed identity takes a new key and request, an extension file with its alternative
    // name, and the authority's signature under its own serial.
    return newKey + " -subj /CN=" + cn + " -keyout " + name + ".key -out " + name + ".csr" +
           " && printf 'subjectAltName=" + alt + "\\n' > " + name + ".ext" +
           " && openssl x509 -req -in " + name + ".csr -CA ca.pem -CAkey ca.key -set_serial " +
           std::to_string(serial) + " -days 2 -extfile " + name + ".ext -out " + name + ".pem";
  };
  const std::string steps[] = {
      newKey + " -x509 -days 2 -subj /CN=velmora-test-ca -keyout ca.key -out ca.pem",
      signedBy("trusted", "127.0.0.1", "IP:127.0.0.1", 2),
      signedBy("other", "other.example", "DNS:other.example", 3),
      newKey + " -x509 -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1" +
          " -keyout self.key -out self.pem",
  };
  std::string script = "cd '" + folder.string() + "' && { true";
  for (const std::string& step : steps) script += " && " + step;
  script += "; } > openssl.log 2>&1";
  if (std::system(script.c_str()) != 0) return std::nullopt;
  const auto identity = [&](const std::string& name) {
    return TlsIdentity{.cert = folder / (name + ".pem"), .key = folder / (name + ".key")};
  };
  return TestCertificates{.caFile = folder / "ca.pem",
                          .trusted = identity("trusted"),
                          .otherName = identity("other"),
                          .selfSigned = identity("self")};
}

}  // namespace velmora::testing
