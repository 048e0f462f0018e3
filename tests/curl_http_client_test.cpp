// The libcurl client against local servers on 127.0.0.1: the body in each framing, no answer
// from a reply beyond any limit, HTTPS only by default with certificates checked, proxies from
// the environment, and answers only on the UI thread while the client lives.
#include "platform/curl_http_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "local_http_server.h"
#include "state/update_check.h"

namespace velmora {
namespace {

using testing::LocalHttpServer;

std::string repeated(std::string_view text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// The test's stand-in for a UI thread: the client posts here, and the test's own thread runs
// what was posted while it waits.
class TestLoop {
 public:
  PostToUi post() {
    return [this](std::function<void()> call) {
      const std::lock_guard lock(mutex_);
      calls_.push_back(std::move(call));
      posted_.notify_all();
    };
  }
  // Runs posted calls until `ready` holds; false after a minute (a hang guard only).
  bool runUntil(const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!ready()) {
      std::unique_lock lock(mutex_);
      if (!posted_.wait_until(lock, deadline, [&] { return !calls_.empty(); })) return false;
      auto call = std::move(calls_.front());
      calls_.pop_front();
      lock.unlock();
      call();
    }
    return true;
  }
  bool waitForPosted() {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, std::chrono::minutes(1), [&] { return !calls_.empty(); });
  }
  void runPosted() {
    runUntil([&] {
      const std::lock_guard lock(mutex_);
      return calls_.empty();
    });
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> calls_;
};

// The proxy variables libcurl reads, cleared for each test and put back after it.
class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kProxyVariables) {
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (const char* name : kProxyVariables) ::unsetenv(name);
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
  }

  // One GET; the answer, checked to arrive once and on this thread.
  std::optional<HttpResponse> fetch(CurlHttpClient& client, const std::string& url,
                                    const HttpLimits& limits) {
    std::optional<HttpResponse> answer;
    int answers = 0;
    const auto self = std::this_thread::get_id();
    client.get(url, {{"Accept", "application/json"}}, limits, [&](HttpResponse response) {
      EXPECT_EQ(std::this_thread::get_id(), self);
      ++answers;
      answer = std::move(response);
    });
    EXPECT_TRUE(loop.runUntil([&] { return answer.has_value(); }));
    loop.runPosted();
    EXPECT_EQ(answers, 1);
    return answer;
  }

  static constexpr const char* kProxyVariables[] = {
      "http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"};
  static constexpr HttpLimits kLimits{
      .totalMs = 30000, .headerBytes = 2048, .headerCount = 16, .bodyBytes = 3000, .redirects = 2};
  const CurlHttpSettings plainToo{.schemes = HttpSchemes::httpAndHttps};
  TestLoop loop;  // outlives every client of a test

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(CurlHttpClientTest, ReadsTheBodyInEachFraming) {
  struct Case {
    const char* name;
    std::vector<std::string> replies;
    bool closeAfter;
    std::string body;
  };
  const std::string json = R"({"version":"9.0"})";
  const Case cases[] = {
      {"length", {"HTTP/1.1 200 OK\r\nContent-Length: 17\r\n\r\n" + json}, false, json},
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
    LocalHttpServer server({.replies = c.replies, .closeAfter = c.closeAfter});
    CurlHttpClient client(loop.post(), plainToo);
    const auto answer = fetch(client, server.url("/version.json"), kLimits);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, c.body);
  }
}

// Each limit holds to the byte: a reply just within it is answered, one just beyond is not.
// An interim reply's headers count with the reply it precedes; a redirect's do not.
TEST_F(CurlHttpClientTest, AnswersWithinEachLimitAndNothingBeyond) {
  struct Case {
    const char* name;
    std::vector<std::string> replies;
    bool closeAfter;
    int status;
    std::string body;
  };
  // A header line of `size` bytes, line end included.
  const auto padOf = [](std::size_t size) {
    return "X-Pad: " + std::string(size - 9, 'a') + "\r\n";
  };
  const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n";  // 36 bytes, 1 line
  const std::string full(3000, 'x');
  const Case cases[] = {
      {"16 header lines", {ok + repeated("X-Pad: 1\r\n", 15) + "\r\nok"}, false, 200, "ok"},
      {"17 header lines", {ok + repeated("X-Pad: 1\r\n", 16) + "\r\nok"}, false, 0, ""},
      {"17 header lines, most opening as a status line",
       {ok + repeated("HTTP/1.1 200 OK: x\r\n", 16) + "\r\nok"},
       false,
       0,
       ""},
      {"2048 header bytes", {ok + padOf(2010) + "\r\nok"}, false, 200, "ok"},
      {"2049 header bytes", {ok + padOf(2011) + "\r\nok"}, false, 0, ""},
      {"3000 body bytes until close", {"HTTP/1.1 200 OK\r\n\r\n" + full}, true, 200, full},
      {"3001 body bytes until close", {"HTTP/1.1 200 OK\r\n\r\n" + full + "x"}, true, 0, ""},
      {"3001 body bytes in chunks",
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nbb8\r\n" + full +
        "\r\n1\r\nx\r\n0\r\n\r\n"},
       false,
       0,
       ""},
      {"an interim reply and its reply beyond the header bytes",
       {"HTTP/1.1 103 Early Hints\r\n" + padOf(1100) + "\r\n" + ok + padOf(1000) + "\r\nok"},
       false,
       0,
       ""},
      {"a redirect and its target, each within the header bytes",
       {"HTTP/1.1 302 Found\r\nLocation: /next\r\nContent-Length: 0\r\n" + padOf(1500) + "\r\n",
        ok + padOf(1500) + "\r\nok"},
       false,
       200,
       "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server({.replies = c.replies, .closeAfter = c.closeAfter});
    CurlHttpClient client(loop.post(), plainToo);
    const auto answer = fetch(client, server.url("/"), kLimits);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status);
    EXPECT_EQ(answer->body, c.body);
  }
}

// Whatever a server sends, the client aborts once a limit is passed, answers nothing and
// closes every connection it opened. It stops long before the time limit: what the server got
// out stays within the limits plus the sockets' buffers, where a reply read to the end of the
// time limit would run to gigabytes.
TEST_F(CurlHttpClientTest, GivesUpOnAReplyBeyondAnyLimit) {
  struct Case {
    const char* name;
    std::string reply;
    std::string filler;  // sent without end after the reply
    int connections = 1;
  };
  constexpr std::size_t kSentBound = 32 << 20;
  const std::string chunk = "400\r\n" + std::string(1024, 'x') + "\r\n";
  const Case cases[] = {
      {"a header line without end", "HTTP/1.1 200 OK\r\nX-Pad: ", std::string(1024, 'a')},
      {"headers without end", "HTTP/1.1 200 OK\r\n", repeated("X-Pad: 1\r\n", 100)},
      {"a status line without end", "HTTP/1.1 200 ", std::string(1024, 'O')},
      {"a body without end", "HTTP/1.1 200 OK\r\n\r\n", std::string(1024, 'x')},
      {"chunks without end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", chunk},
      {"a chunk size without end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
       std::string(1024, '0')},
      {"a length beyond the body limit", "HTTP/1.1 200 OK\r\nContent-Length: 3001\r\n\r\n", ""},
      {"interim replies without end", "", "HTTP/1.1 103 Early Hints\r\n\r\n"},
      {"redirects without end",
       "HTTP/1.1 302 Found\r\nLocation: /again\r\nContent-Length: 0\r\n\r\n", "", 3},
      {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server({.replies = {c.reply}, .filler = c.filler});
    CurlHttpClient client(loop.post(), plainToo);
    const auto answer = fetch(client, server.url("/"), kLimits);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_EQ(answer->body, "");
    EXPECT_TRUE(server.waitForClientCloses(c.connections));
    EXPECT_EQ(server.connections(), c.connections);
    EXPECT_LE(server.bytesSent(), kSentBound);
  }
}

TEST_F(CurlHttpClientTest, AServerThatSaysNothingIsLeftWhenTheTimeIsUp) {
  LocalHttpServer server({.replies = {""}});
  CurlHttpClient client(loop.post(), plainToo);
  HttpLimits limits = kLimits;
  limits.totalMs = 100;
  const auto answer = fetch(client, server.url("/"), limits);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_TRUE(server.waitForClientCloses(1));
}

TEST_F(CurlHttpClientTest, PlainHttpOnlyWhenAllowed) {
  LocalHttpServer server({.replies = {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}});
  CurlHttpClient client(loop.post());  // HTTPS only
  const auto answer = fetch(client, server.url("/"), kLimits);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_EQ(server.connections(), 0);
}

// A proxy named by https_proxy carries the GET: the client asks it for a tunnel to the site.
TEST_F(CurlHttpClientTest, GoesThroughTheProxyTheEnvironmentNames) {
  LocalHttpServer proxy({.replies = {"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n"}});
  ::setenv("https_proxy", proxy.url("").c_str(), 1);
  CurlHttpClient client(loop.post());
  const auto answer = fetch(client, "https://velmora.example/version.json", kLimits);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_EQ(proxy.firstRequest().rfind("CONNECT velmora.example:443 HTTP/1.1\r\n", 0), 0u)
      << proxy.firstRequest();
}

// No `done` runs once the client is gone: neither for a GET still waiting on its server nor
// for an answer already posted to the UI thread.
TEST_F(CurlHttpClientTest, DestroyedClientAnswersNothing) {
  LocalHttpServer silent({.replies = {""}});
  LocalHttpServer prompt({.replies = {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}});
  int answers = 0;
  {
    CurlHttpClient client(loop.post(), plainToo);
    client.get(silent.url("/"), {}, kLimits, [&](HttpResponse) { ++answers; });
    ASSERT_TRUE(silent.waitForConnections(1));
    client.get(prompt.url("/"), {}, kLimits, [&](HttpResponse) { ++answers; });
    ASSERT_TRUE(loop.waitForPosted());  // the prompt server's answer waits on the loop
  }
  loop.runPosted();
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(silent.waitForClientCloses(1));
}

// HTTPS answers only from a certificate of the host that the trusted authorities signed; the
// test's authority is trusted only through the CA-file setting.
class CurlHttpClientTlsTest : public CurlHttpClientTest {
 protected:
  void SetUp() override {
    CurlHttpClientTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("velmora-tls-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    certificates = testing::makeTestCertificates(folder_);
    ASSERT_TRUE(certificates) << "the openssl command (scripts/setup installs it) failed; see "
                              << folder_ / "openssl.log";
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    CurlHttpClientTest::TearDown();
  }
  std::optional<testing::TestCertificates> certificates;

 private:
  std::filesystem::path folder_;
};

TEST_F(CurlHttpClientTlsTest, AnswersOnlyForATrustedCertificateOfTheHost) {
  struct Case {
    const char* name;
    testing::TlsIdentity identity;
    bool trustTestAuthority;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"signed by the trusted authority", certificates->trusted, true, 200, "ok"},
      {"signed by an authority not trusted", certificates->trusted, false, 0, ""},
      {"self-signed", certificates->selfSigned, true, 0, ""},
      {"self-signed, system authorities", certificates->selfSigned, false, 0, ""},
      {"for another host", certificates->otherName, true, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server({.replies = {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}},
                           c.identity);
    CurlHttpSettings settings;
    if (c.trustTestAuthority) settings.caFile = certificates->caFile.string();
    CurlHttpClient client(loop.post(), settings);
    const auto answer = fetch(client, server.url("/version.json"), kLimits);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status);
    EXPECT_EQ(answer->body, c.body);
    EXPECT_EQ(server.connections(), 1);
  }
}

// A GET that starts on HTTPS never follows a redirect to plain HTTP, even where HTTP is allowed.
TEST_F(CurlHttpClientTlsTest, NeverRedirectsFromHttpsToHttp) {
  LocalHttpServer plain({.replies = {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nplain"}});
  const std::string redirect =
      "HTTP/1.1 302 Found\r\nLocation: " + plain.url("/") + "\r\nContent-Length: 0\r\n\r\n";
  LocalHttpServer secure({.replies = {redirect}}, certificates->trusted);
  for (const HttpSchemes schemes : {HttpSchemes::httpsOnly, HttpSchemes::httpAndHttps}) {
    CurlHttpClient client(loop.post(),
                          {.schemes = schemes, .caFile = certificates->caFile.string()});
    const auto answer = fetch(client, secure.url("/"), kLimits);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
  }
  EXPECT_EQ(secure.connections(), 2);
  EXPECT_EQ(plain.connections(), 0);
}

// The update check over the real client: a newer version is found, asked for as JSON; a server
// sending headers without end is dropped once the check's header limit is passed.
TEST_F(CurlHttpClientTest, UpdateCheckFindsANewerVersionAndGivesUpOnHeadersWithoutEnd) {
  const auto check = [&](const std::string& site) {
    CurlHttpClient client(loop.post(), plainToo);
    bool answered = false;
    std::optional<std::string> newer;
    fetchNewerVersion(client, site, [&](std::optional<std::string> version) {
      answered = true;
      newer = std::move(version);
    });
    EXPECT_TRUE(loop.runUntil([&] { return answered; }));
    return newer;
  };
  LocalHttpServer newer(
      {.replies = {"HTTP/1.1 200 OK\r\nContent-Length: 18\r\n\r\n{\"version\":\"99.0\"}"}});
  EXPECT_EQ(check(newer.url("")), "99.0");
  const std::string request = newer.firstRequest();
  EXPECT_EQ(request.rfind("GET /version.json HTTP/1.1\r\nHost: 127.0.0.1:" +
                              std::to_string(newer.port()) + "\r\n",
                          0),
            0u)
      << request;
  EXPECT_NE(request.find("\r\nAccept: application/json\r\n"), std::string::npos) << request;
  EXPECT_NE(request.find("\r\nUser-Agent: velmora/" VELMORA_VERSION "\r\n"), std::string::npos)
      << request;

  LocalHttpServer endless(
      {.replies = {"HTTP/1.1 200 OK\r\n"}, .filler = "X-Pad: " + std::string(1000, 'a') + "\r\n"});
  EXPECT_EQ(check(endless.url("")), std::nullopt);
  EXPECT_TRUE(endless.waitForClientCloses(1));
}

}  // namespace
}  // namespace velmora
