#include "platform/http/http_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "platform/http/form_url.h"
#include "platform/hub/self_signed_tls_server.h"
#include "standin/server.h"
#include "standin/wait.h"

namespace platform {
namespace {

// The timeout keeps a stuck request from using up the longer wait in Run.
HttpRequest Get(std::string url) {
  HttpRequest r;
  r.url = std::move(url);
  r.timeoutSeconds = 5;
  return r;
}

HttpRequest Follow(HttpRequest r) {
  r.followRedirects = true;
  return r;
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Route("GET", "/ok", standin::Reply::Text("hello"));
    server.Route("GET", "/status/400", standin::Reply::Status(400, "bad"));
    server.Route("GET", "/status/404", standin::Reply::Status(404));
    server.Route("GET", "/status/500", standin::Reply::Status(500, "oops"));
    server.Route("GET", "/dropped", standin::Reply::Dropped());
    server.Route("GET", "/closed", standin::Reply::Closed());
    // 2 MiB, twice the cap of 1u << 20 that the oversize case sets.
    server.Route("GET", "/big", standin::Reply::Text(std::string(2u << 20, 'x')));
    server.Route("GET", "/moved", standin::Reply::Status(302).WithHeader("Location", "/ok"));
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // server.
    ASSERT_TRUE(server.Start());
  }

  // Runs the request to its end, pumping the client like frames would.
  HttpResponse Run(HttpRequest request) {
    // Stays empty until the callback fires, which tells "no reply yet" from a default response.
    std::optional<HttpResponse> got;
    client.Start(std::move(request), [&](const HttpResponse& r) { got = r; });
    EXPECT_TRUE(standin::WaitUntil([&] { return got.has_value(); }, 10,
                                   [&] {
                                     // Waits briefly for network activity, so the loop doesn't
                                     // spin between polls.
                                     client.WaitForActivity(5);
                                     client.Poll();
                                   }));
    // If the wait fails, a default response lets the caller's checks report the failure rather
    // than read an empty optional.
    return got.value_or(HttpResponse{});
  }

  // Declared before the client, so it is destroyed after it and is still there while the client
  // ends its open transfers.
  standin::Server server;
  HttpClient client;
};

struct StatusCase {
  const char* name;
  std::string path;  // on the fixture's server; empty: a port nobody listens on
  double timeout;
  // 0 sets no cap: the "200" case passes with it.
  size_t cap;
  int status;
  // None for any reply that arrives whole, whatever its status; a 404 or 500 is not a transport
  // failure.
  HttpFailure failure;
};

TEST_F(HttpClientTest, StatusesAndTransportFailuresAreToldApart) {
  // Started only to get a port of its own, then stopped, so that connecting to that address is
  // refused.
  standin::Server closedServer;
  ASSERT_TRUE(closedServer.Start());
  const std::string refusedUrl = closedServer.url("ok");
  closedServer.Stop();

  const StatusCase cases[] = {
      {"200", "ok", 5, 0, 200, HttpFailure::None},
      {"400", "status/400", 5, 0, 400, HttpFailure::None},
      {"404", "status/404", 5, 0, 404, HttpFailure::None},
      {"500", "status/500", 5, 0, 500, HttpFailure::None},
      {"refused port", "", 5, 0, 0, HttpFailure::CouldNotConnect},
      {"time-out", "dropped", 0.2, 0, 0, HttpFailure::TimedOut},
      {"oversize reply", "big", 5, 1u << 20, 0, HttpFailure::ReplyTooLarge},
      {"closed without reply", "closed", 5, 0, 0, HttpFailure::Other},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest request;
    request.url = c.path.empty() ? refusedUrl : server.url(c.path);
    request.timeoutSeconds = c.timeout;
    request.maxReplyBytes = c.cap;
    const HttpResponse r = Run(request);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.failure, c.failure) << r.error;
    EXPECT_EQ(r.transportFailed(), c.failure != HttpFailure::None);
    if (r.transportFailed()) {
      // A failed transfer explains itself and hands over no partial body, even when data had
      // arrived, as in the oversize case.
      EXPECT_FALSE(r.error.empty());
      EXPECT_TRUE(r.body.empty());
    }
  }
  EXPECT_EQ(Run(Get(server.url("ok"))).text(), "hello");
  // The body of an error status is delivered too.
  EXPECT_EQ(Run(Get(server.url("status/500"))).text(), "oops");
}

TEST_F(HttpClientTest, TlsIsRequiredWhereTheUrlSaysHttps) {
  std::string url = server.url("ok");
  // Swaps the first four letters, "http", for "https". The server speaks plain HTTP, so the
  // handshake fails, and the client must not fall back.
  url.replace(0, 4, "https");
  EXPECT_EQ(Run(Get(url)).failure, HttpFailure::Tls);
}

TEST_F(HttpClientTest, CertificatesNobodyVouchesForAreRefused) {
  // Here the handshake partner is real but its certificate is self-signed, so verification is what
  // has to fail.
  testing::SelfSignedTlsServer tls;
  const HttpResponse r = Run(Get("https://127.0.0.1:" + std::to_string(tls.port()) + "/"));
  EXPECT_EQ(r.failure, HttpFailure::Tls) << r.error;
  EXPECT_EQ(r.status, 0);
}

TEST_F(HttpClientTest, PostCarriesMethodHeadersAndBody) {
  server.Route("POST", "/echo", [](const standin::Request& r) {
    return standin::Reply::Text(r.body + "|" + r.header("X-Probe"));
  });
  const std::string body(5000, 'b');  // large enough that curl would otherwise ask to continue
  HttpRequest request = Get(server.url("echo"));
  request.method = "POST";
  request.headers = {{"X-Probe", "42"}, {"Content-type", "application/json"}};
  request.body = body;
  const HttpResponse r = Run(request);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.text(), body + "|42");
  const auto seen = server.requests("POST", "/echo");
  ASSERT_EQ(seen.size(), 1u);
  // Sent as "Content-type"; the lookup ignores letter case.
  EXPECT_EQ(seen[0].header("content-type"), "application/json");
  // Curl adds this header to large posts by itself and then waits for the server's go-ahead.
  EXPECT_FALSE(seen[0].hasHeader("Expect"));
}

TEST_F(HttpClientTest, QueryValuesAreFormEncoded) {
  server.Route("GET", "/search", standin::Reply::Text("found"));
  const std::string url =
      AppendQuery(server.url("search"), {{"two words", "a&b=c"}, {"name", "سلام"}});
  EXPECT_EQ(Run(Get(url)).status, 200);
  const auto seen = server.requests("GET", "/search");
  ASSERT_EQ(seen.size(), 1u);
  // The raw query: a space becomes +, while & and = inside a value become %26 and %3D so they
  // can't split it. Each of the four Persian letters is two UTF-8 bytes, hence eight escapes.
  EXPECT_EQ(seen[0].query, "two+words=a%26b%3Dc&name=%D8%B3%D9%84%D8%A7%D9%85");
  EXPECT_EQ(seen[0].queryValue("two words"), "a&b=c");
  EXPECT_EQ(seen[0].queryValue("name"), "سلام");
}

TEST(FormUrlEncode, KeepsOnlyTheUnreservedFormCharacters) {
  EXPECT_EQ(FormUrlEncode("Az09*-._"), "Az09*-._");
  // The tilde is escaped here, although general URL encoding leaves it alone.
  EXPECT_EQ(FormUrlEncode("a b~/?#+%"), "a+b%7E%2F%3F%23%2B%25");
  // An address that already has a query is extended with &, and an empty list adds not even a
  // question mark.
  EXPECT_EQ(AppendQuery("http://h/p?x=1", {{"y", "2"}}), "http://h/p?x=1&y=2");
  EXPECT_EQ(AppendQuery("http://h/p", {}), "http://h/p");
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyWhenAsked) {
  const HttpResponse notFollowed = Run(Get(server.url("moved")));
  EXPECT_EQ(notFollowed.status, 302);
  // The Location is just "/ok", so it must be resolved against the server's address.
  const HttpResponse followed = Run(Follow(Get(server.url("moved"))));
  EXPECT_EQ(followed.status, 200);
  EXPECT_EQ(followed.text(), "hello");
}

TEST_F(HttpClientTest, BinaryRepliesKeepEveryByte) {
  std::string picture("\x89PNG\r\n\x1a\n", 8);
  // The explicit length keeps both zero bytes; without it the literal would count as empty. Byte 9
  // of the whole is then the 0xff.
  picture.append(std::string("\0\xff\0", 3));
  server.Route("GET", "/picture.png", standin::Reply::Text(picture, "image/png"));
  const HttpResponse r = Run(Get(server.url("picture.png")));
  ASSERT_EQ(r.bytes().size(), picture.size());
  EXPECT_EQ(r.bytes()[0], std::byte{0x89});
  EXPECT_EQ(r.bytes()[9], std::byte{0xff});
}

TEST_F(HttpClientTest, SequentialRequestsReuseTheConnection) {
  Run(Get(server.url("ok")));
  Run(Get(server.url("status/404")));
  Run(Get(server.url("ok")));
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 3u);
  // Run finishes each request before the next starts, so the connection is free for reuse, even
  // after a 404.
  EXPECT_EQ(seen[0].connection, seen[1].connection);
  EXPECT_EQ(seen[1].connection, seen[2].connection);
}

TEST_F(HttpClientTest, AbortedRequestsNeverCallBack) {
  int calls = 0;
  HttpCall call = client.Start(Get(server.url("dropped")), [&](const HttpResponse&) { ++calls; });
  // Waits until the server has the request, so that the abort hits a transfer truly under way.
  ASSERT_TRUE(standin::WaitUntil([&] { return !server.requests("GET", "/dropped").empty(); }, 5,
                                 [&] { client.Poll(); }));
  call.Abort();
  EXPECT_TRUE(call.IsDone());
  EXPECT_EQ(call.response().failure, HttpFailure::Aborted);
  EXPECT_EQ(client.inFlight(), 0);
  // A request aborted from another's callback is silent too.
  HttpCall second;
  // The callback captures the handle by reference, and the next line fills it before any Poll. The
  // returned handle is let go, but the callback still counts as an observer, so this transfer
  // isn't dropped.
  client.Start(Get(server.url("ok")), [&](const HttpResponse&) { second.Abort(); });
  second = client.Start(Get(server.url("dropped")), [&](const HttpResponse&) { ++calls; });
  ASSERT_TRUE(standin::WaitUntil([&] { return second.IsDone(); }, 5, [&] { client.Poll(); }));
  // Gives a late callback the chance to show itself before the count is checked.
  for (int i = 0; i < 5; ++i) client.Poll();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(second.response().failure, HttpFailure::Aborted);
}

TEST_F(HttpClientTest, DestroyingTheClientEndsTransfersSilently) {
  int calls = 0;
  // Lives outside the block so that it outlasts the client and can be asked afterwards.
  HttpCall call;
  {
    HttpClient local;
    call = local.Start(Get(server.url("dropped")), [&](const HttpResponse&) { ++calls; });
    local.Poll();
  }
  EXPECT_TRUE(call.IsDone());
  EXPECT_EQ(call.response().failure, HttpFailure::Aborted);
  call.Abort();  // harmless once the client is gone
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, UnobservedTransfersAreDropped) {
  // With neither a callback nor a kept handle nobody can see the result, so the next Poll discards
  // the transfer.
  client.Start(Get(server.url("dropped")));
  EXPECT_EQ(client.inFlight(), 1);
  client.Poll();
  EXPECT_EQ(client.inFlight(), 0);
}

class Fetcher : public eng::Component {
 public:
  Fetcher(HttpClient& client, std::string url) : client_(client), url_(std::move(url)) {}
  void Start() override { StartTask(Fetch()); }
  std::optional<HttpResponse> got;

 private:
  eng::Task Fetch() {
    // The task holds the handle across the wait. There is no callback, so this handle is what
    // keeps the transfer from being dropped as unobserved.
    HttpCall call = client_.Start(Get(url_));
    co_await call;
    got = call.response();
  }
  // Must outlive the component; in the test below the fixture owns the client and the engine is a
  // local that goes first.
  HttpClient& client_;
  std::string url_;
};

TEST_F(HttpClientTest, SteppedTasksAwaitReplies) {
  eng::Engine engine;
  auto* fetcher = engine.CreateObject("fetcher")->AddComponent<Fetcher>(client, server.url("ok"));
  ASSERT_TRUE(standin::WaitUntil([&] { return fetcher->got.has_value(); }, 5,
                                 [&] {
                                   client.WaitForActivity(5);
                                   client.Poll();
                                   // Stepping the engine resumes the waiting task, and doing so
                                   // after Poll lets it see a reply in the same round.
                                   engine.Step(1.0 / 60);
                                 }));
  EXPECT_EQ(fetcher->got->status, 200);
  EXPECT_EQ(fetcher->got->text(), "hello");
}

}  // namespace
}  // namespace platform
