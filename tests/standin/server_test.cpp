#include "standin/server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "platform/http/http_client.h"
#include "standin/wait.h"
#include "wire.h"

namespace standin {
namespace {

class StandinServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }

  platform::HttpResponse Call(std::string method, std::string path, std::string body = "") {
    platform::HttpRequest request;
    request.method = std::move(method);
    request.url = server.url(path);
    request.body = std::move(body);
    request.timeoutSeconds = 5;
    std::optional<platform::HttpResponse> got = testing::Exchange(client, request);
    EXPECT_TRUE(got.has_value());
    return got.value_or(platform::HttpResponse{});
  }

  Server server;
  platform::HttpClient client;
};

TEST_F(StandinServerTest, EnvelopeNamesKeepTheirCase) {
  server.Route("GET", "api/user", Reply::Envelope(0, "ok", {{"Id", 7}, {"DisplayName", "x"}}));
  server.Route("GET", "api/none", Reply::Envelope(1, "خطا"));
  EXPECT_EQ(Call("GET", "api/user").text(),
            R"({"Code":0,"Message":"ok","Model":{"Id":7,"DisplayName":"x"}})");
  EXPECT_EQ(Call("GET", "api/none").text(), R"({"Code":1,"Message":"خطا","Model":null})");
}

TEST_F(StandinServerTest, HandlersSeeTheWholeRequestAndEveryRequestIsRecorded) {
  server.Route("POST", "/api/echo", [](const Request& r) {
    return Reply::Json({{"method", r.method},
                        {"path", r.path},
                        {"q", r.queryValue("a").value_or("")},
                        {"body", r.body}},
                       201);
  });
  const platform::HttpResponse r = Call("POST", "api/echo?a=x+y", "{\"k\":1}");
  EXPECT_EQ(r.status, 201);
  EXPECT_EQ(r.text(), R"({"method":"POST","path":"/api/echo","q":"x y","body":"{\"k\":1}"})");
  EXPECT_EQ(Call("GET", "api/echo").status, 404);  // routes are per method
  EXPECT_EQ(Call("GET", "nowhere").status, 404);

  const auto all = server.requests();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].query, "a=x+y");
  EXPECT_EQ(all[2].path, "/nowhere");
  EXPECT_EQ(server.requests("POST", "api/echo").size(), 1u);
  server.ClearRequests();
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(StandinServerTest, RepliesCanBeDelayedMalformedOrReplaced) {
  server.Route("GET", "slow", Reply::Text("late").Delayed(0.2));
  server.Route("GET", "bad", Reply::Malformed());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Call("GET", "slow").text(), "late");
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));

  const platform::HttpResponse bad = Call("GET", "bad");
  EXPECT_EQ(bad.status, 200);
  EXPECT_TRUE(nlohmann::json::parse(bad.text(), nullptr, false).is_discarded());

  server.Route("GET", "bad", Reply::Status(500));
  EXPECT_EQ(Call("GET", "bad").status, 500);
  server.RemoveRoute("GET", "bad");
  EXPECT_EQ(Call("GET", "bad").status, 404);
}

TEST_F(StandinServerTest, AHeldReplyComesOnlyOnceItsGateOpens) {
  auto gate = std::make_shared<ReplyGate>();
  server.Route("GET", "held", Reply::Text("at last").HeldBy(gate));
  platform::HttpRequest request;
  request.url = server.url("held");
  request.timeoutSeconds = 5;
  platform::HttpCall call = client.Start(request);
  ASSERT_TRUE(WaitUntil([&] { return server.requests().size() == 1; }, 5,
                        [&] {
                          client.WaitForActivity(2);
                          client.Poll();
                        }));
  client.Poll();
  EXPECT_FALSE(call.IsDone());
  gate->Open();
  ASSERT_TRUE(WaitUntil([&] { return call.IsDone(); }, 5,
                        [&] {
                          client.WaitForActivity(2);
                          client.Poll();
                        }));
  EXPECT_EQ(call.response().text(), "at last");
}

TEST(StandinServer, TwoServersGetTheirOwnPortsAndAStoppedOneRefusesConnections) {
  Server a;
  Server b;
  ASSERT_TRUE(a.Start());
  ASSERT_TRUE(b.Start());
  EXPECT_NE(a.port(), b.port());
  EXPECT_NE(a.port(), 0);

  ServerOptions taken;
  taken.port = a.port();
  Server c(taken);
  std::string error;
  EXPECT_FALSE(c.Start(&error));
  EXPECT_NE(error.find(std::to_string(a.port())), std::string::npos);
  a.Stop();
  EXPECT_FALSE(a.running());
  // The stopped server keeps its port without listening: a caller is refused at once.
  platform::HttpClient client;
  platform::HttpRequest request;
  request.url = a.url("anything");
  request.timeoutSeconds = 5;
  std::optional<platform::HttpResponse> got = testing::Exchange(client, request);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->failure, platform::HttpFailure::CouldNotConnect);
}

}  // namespace
}  // namespace standin
