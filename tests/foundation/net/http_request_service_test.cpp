// The transport's request headers, query encoding, the connectivity probe and what it logs.
#include "foundation/net/http_request_service.h"

#include "engine/core/log.h"
#include "foundation/net/loggable_url.h"
#include "foundation/net/request_handler_calls.h"
#include "net_fixture.h"

namespace brimble::testing {
namespace {

using standin::Reply;

// Works with two servers, the base fixture's `server` as the game server and `outside` for other
// hosts, so a test can compare what each of them received.
class Transport : public NetFixture {
 protected:
  // The base setup comes first because the pump it provides is configured here, and `outside` must
  // be started before its address is used for the probe.
  void SetUp() override {
    NetFixture::SetUp();
    ASSERT_TRUE(outside.Start());
    pump->settings.connectivityProbeUrl = outside.url("probe");
  }

  // Runs one exchange to its end; the reply body, or "fail: text".
  std::string Exchange(bool get, std::string url, QueryValues values = {}, std::string body = "") {
    // Stays "none" if neither callback runs, which tests use to recognise a reply that was dropped
    // on the way.
    std::string outcome = "none";
    HttpRequestService service;
    service.response = [&](const std::string& b) { outcome = b; };
    service.requestFailed = [&](const std::string& text, HttpErrorCode) {
      outcome = "fail: " + text;
    };
    // Query values are used only for a GET and the body only for a POST; the other argument is
    // ignored.
    Run(get ? service.GetHttpRequest(std::move(url), std::move(values))
            : service.PostHttpRequest(std::move(url), std::move(body)));
    // The callbacks refer to locals of this function, so the exchange has to finish before the
    // function returns.
    EXPECT_TRUE(RunCalls());
    return outcome;
  }

  standin::Server outside;  // the server directory's host and the outside web site
};

TEST_F(Transport, BearerTokenGoesOnlyToTheGameServer) {
  server.Route("GET", "api/v1/Startup/Get", Reply::Envelope(0));
  server.Route("POST", "api/v1/Auth/RefreshTokens", Reply::Envelope(0));
  outside.Route("GET", "api/server/gettarnbrimbleserver", Reply::Json({{"CurrentServer", "x"}}));
  outside.Route("GET", "probe", Reply::Text("<html>up</html>", "text/html"));

  Exchange(true, Url("Startup/Get"));
  Exchange(false, api.GetRefreshTokenApi(), {}, "{}");
  Exchange(true, outside.url("api/server/gettarnbrimbleserver"));
  Exchange(true, outside.url("probe"));
  // Removes the stored token between two otherwise equal requests, so the first and third requests
  // at the game server differ only in that.
  prefs.ClearAccessToken();
  Exchange(true, Url("Startup/Get"));

  auto game = server.requests();
  // Of the five exchanges, three went to the game server and two outside. The counts are asserted
  // first because the entries are then read by index.
  ASSERT_EQ(game.size(), 3u);
  EXPECT_EQ(game[0].header("Authorization"), "Bearer access-1");
  EXPECT_EQ(game[1].header("Authorization"), "Bearer access-1");
  // No token stored: "Bearer " alone, whose closing blank HTTP does not count as the value's.
  EXPECT_EQ(game[2].header("Authorization"), "Bearer");
  for (const auto& r : game) {
    EXPECT_EQ(r.header("Content-type"), "application/json; charset=UTF-8");
    EXPECT_EQ(r.header("User-Agent"), pump->settings.userAgent);
  }
  auto away = outside.requests();
  ASSERT_EQ(away.size(), 2u);
  for (const auto& r : away) {
    EXPECT_FALSE(r.hasHeader("Authorization")) << r.path;
    EXPECT_EQ(r.header("Content-type"), "application/json; charset=UTF-8");
  }
}

TEST_F(Transport, ProbeRepliesSkipTheResultCodeCheckAndOthersPassUnread) {
  // The same body is served at two addresses, so a different outcome can come only from the
  // address.
  const std::string refused = R"({"Code":5,"Message":"x"})";
  outside.Route("GET", "probe", Reply::Text(refused));
  outside.Route("GET", "other", Reply::Text(refused));
  server.Route("GET", "api/v1/Empty", Reply::Status(200, ""));
  server.Route("GET", "api/v1/Html", Reply::Text("<html></html>", "text/html"));
  server.Route("GET", "api/v1/Directory", Reply::Json({{"CurrentServer", "https://b"}}));

  // Delivered as it is and the token is kept. The token has to be checked before the next
  // exchange, which clears it.
  EXPECT_EQ(Exchange(true, outside.url("probe")), refused);
  EXPECT_EQ(prefs.GetAccessToken(), "access-1");
  EXPECT_EQ(Exchange(true, outside.url("other")), "none");  // only the exact probe address
  EXPECT_EQ(prefs.GetAccessToken(), "");
  // An empty body, HTML and JSON without a result code all reach the response callback unchanged.
  EXPECT_EQ(Exchange(true, Url("Empty")), "");
  EXPECT_EQ(Exchange(true, Url("Html")), "<html></html>");
  EXPECT_EQ(Exchange(true, Url("Directory")), R"({"CurrentServer":"https://b"})");
}

TEST_F(Transport, QueryValuesAreFormEncodedInTheirOrder) {
  server.Route("GET", "api/v1/Users/Find", Reply::Envelope(0));
  Exchange(true, Url("Users/Find"), {{"two words", "a&b"}, {"platform", "1"}, {"x", "ü/="}});
  auto got = server.requests("GET", "api/v1/Users/Find");
  ASSERT_EQ(got.size(), 1u);
  // A blank becomes "+", "&" becomes %26, and "ü" becomes its two UTF-8 bytes, %C3%BC. Pairs keep
  // the order they were given in and are not sorted by name.
  EXPECT_EQ(got[0].query, "two+words=a%26b&platform=1&x=%C3%BC%2F%3D");
  EXPECT_EQ(got[0].queryValue("two words"), "a&b");
}

TEST_F(Transport, StoppingTheTaskAbandonsTheExchange) {
  // The gate holds the reply back, so the exchange is certainly still open when the task is
  // stopped.
  auto reply = std::make_shared<standin::ReplyGate>();
  server.Route("GET", "api/v1/Slow", Reply::Envelope(0).HeldBy(reply));
  int calls = 0;
  HttpRequestService service;
  service.response = [&](const std::string&) { ++calls; };
  service.requestFailed = [&](const std::string&, HttpErrorCode) { ++calls; };
  eng::TaskHandle task = Run(service.GetHttpRequest(Url("Slow")));
  // Waits until the server has the request; stopping earlier could end the task before anything
  // was sent.
  ASSERT_TRUE(RunUntil([&] { return server.requests().size() == 1; }));
  runner->StopTask(task);
  // The exchange counts as done at once, while the server is still holding the reply.
  EXPECT_TRUE(service.exchange().IsDone());
  // Lets the reply go after the stop and runs the transfers out, giving a late reply its chance to
  // reach a callback. The count of 0 covers both success and failure.
  reply->Open();
  ASSERT_TRUE(RunTransfers());
  EXPECT_EQ(calls, 0);
}

TEST_F(Transport, SecretsNeverReachTheLog) {
  // Each secret is a different string in a different place: the token header, a reply, a posted
  // body, query values and a query already inside the address. A failed search therefore shows
  // which route leaked.
  prefs.SetAccessToken("secret-access-token");
  server.Route("POST", "api/v1/Auth/Login",
               Reply::Envelope(0, "", {{"AccessToken", "secret-reply-token"}}));
  // This reply and the next one take the failure paths, whose messages are searched as well.
  server.Route("GET", "api/v1/Auth/GetGuestAccount", Reply::Malformed());
  server.Route("GET", "api/v1/Users/GetGameData", Reply::Envelope(1, "nope"));

  eng::LogCapture logs;
  Exchange(false, Url("Auth/Login"), {}, R"({"Password":"secret-password"})");
  Exchange(true, Url("Auth/GetGuestAccount"), {{"encryptedDeviceId", "secret-device-id"}});
  Exchange(true, Url("Users/GetGameData?userId=secret-user-id"));
  // Goes through the request handler instead of the bare service, so what that layer logs is
  // covered too.
  Run(handler->GetHttpRequest<Payload>(
      "Auth/GetGuestAccount?encryptedDeviceId=secret-device-2", {},
      [](const ApiResultModel<Payload>&) {}, {}, nullptr));
  ASSERT_TRUE(RunCalls());

  for (const auto& line : logs.lines())
    for (const char* secret : {"secret-access-token", "secret-reply-token", "secret-password",
                               "secret-device-id", "secret-user-id", "secret-device-2"})
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  // Shows that the requests were logged at all; with an empty log the search above would pass
  // without proving anything. Parameter names stay readable and values become "*".
  EXPECT_TRUE(logs.Contains(Url("Auth/GetGuestAccount") + "?encryptedDeviceId=*"));
  EXPECT_TRUE(logs.Contains(Url("Auth/Login")));
}

TEST(LoggableUrl, HidesEveryQueryValue) {
  EXPECT_EQ(LoggableUrl("https://s/api/v1/Users/Get"), "https://s/api/v1/Users/Get");
  EXPECT_EQ(LoggableUrl("https://s/a?id=42&name=x+y"), "https://s/a?id=*&name=*");
  // An empty value is masked like any other, so the log does not show that it was empty. "flag"
  // has no "=" and is masked whole, the empty piece after the last "&" stays empty, and the
  // fragment is cut off.
  EXPECT_EQ(LoggableUrl("https://s/a?deviceId=&flag&#frag"), "https://s/a?deviceId=*&*&");
  EXPECT_EQ(LoggableUrl("https://s/a?token=abc#part"), "https://s/a?token=*");
}

}  // namespace
}  // namespace brimble::testing
