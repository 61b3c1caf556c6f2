// One call per request in flight, the watchdog, and calls that are stopped on their way.
#include <atomic>

#include "foundation/net/request_handler_calls.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/ui/names.h"
#include "net_fixture.h"
#include "platform/analytics/recording_sink.h"

namespace brimble::testing {
namespace {

using standin::Reply;

class RequestFlight : public NetFixture {
 protected:
  eng::Task Get(std::string route, QueryValues values, int* replies) {
    return handler->GetHttpRequest<Payload>(
        std::move(route), std::move(values),
        [replies](const ApiResultModel<Payload>&) { ++*replies; }, {}, nullptr);
  }
  eng::Task Post(std::string route, Payload body, int* replies) {
    return handler->PostHttpRequest(std::move(route), body, {}, nullptr,
                                    [replies](ResultCode, const std::string&) { ++*replies; });
  }
};

TEST_F(RequestFlight, OneCallPerMethodUrlAndBody) {
  server.Route("GET", "api/v1/Users/GetFriends", Reply::Envelope(0));
  server.Route("POST", "api/v1/Chats/SendMessage", Reply::Envelope(0));
  struct Case {
    const char* name;
    std::function<eng::Task(int*)> first, second;
    const char* method;
    const char* path;
    size_t sent;
    int replies;
  };
  const Case cases[] = {
      {"double GET", [&](int* n) { return Get("Users/GetFriends", {}, n); },
       [&](int* n) { return Get("Users/GetFriends", {}, n); }, "GET", "api/v1/Users/GetFriends", 1,
       1},
      {"GETs with other query values",
       [&](int* n) {
         return Get("Users/GetFriends", {{"page", "1"}}, n);
       },
       [&](int* n) {
         return Get("Users/GetFriends", {{"page", "2"}}, n);
       },
       "GET", "api/v1/Users/GetFriends", 2, 2},
      {"double POST of one body",
       [&](int* n) {
         return Post("Chats/SendMessage", {1, "hi"}, n);
       },
       [&](int* n) {
         return Post("Chats/SendMessage", {1, "hi"}, n);
       },
       "POST", "api/v1/Chats/SendMessage", 1, 1},
      {"second chat line",
       [&](int* n) {
         return Post("Chats/SendMessage", {1, "hi"}, n);
       },
       [&](int* n) {
         return Post("Chats/SendMessage", {1, "again"}, n);
       },
       "POST", "api/v1/Chats/SendMessage", 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    int replies = 0;
    Run(c.first(&replies));
    Run(c.second(&replies));                 // same frame
    EXPECT_EQ(loading->shows(), c.replies);  // a dropped call shows nothing
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(server.requests(c.method, c.path).size(), c.sent);
    EXPECT_EQ(replies, c.replies);
    EXPECT_EQ(handler->ActiveRequestCount(), 0);
  }
}

TEST_F(RequestFlight, ACallFromItsOwnCallbackIsDropped) {
  server.Route("GET", "api/v1/Users/GetFriends", Reply::Envelope(0));
  int inner = 0;
  Run(handler->GetHttpRequest<Payload>(
      "Users/GetFriends", {},
      [&](const ApiResultModel<Payload>&) { Run(Get("Users/GetFriends", {}, &inner)); }, {},
      nullptr));
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(server.requests("GET", "api/v1/Users/GetFriends").size(), 1u);
}

TEST_F(RequestFlight, WatchdogReportsAndForgetsACallUnansweredForMoreThan15Seconds) {
  platform::analytics::RecordingAnalyticsSink sink;
  auto* analytics = engine.CreateObject("analytics")->AddComponent<GameAnalyticsManager>(sink, "");
  analytics->Initialize();
  // The unanswered calls the game-analytics service heard of, as critical errors.
  auto bugs = [&] {
    std::vector<std::string> out;
    for (const auto& r : sink.Calls("game", "error")) {
      EXPECT_EQ(r["severity"], 5);
      out.push_back(r["message"].get<std::string>());
    }
    return out;
  };
  // Both calls are held by the stand-in until the test lets their replies go: the first long
  // after 15 s of stepped engine time, then the later one.
  auto firstReply = std::make_shared<standin::ReplyGate>();
  auto secondReply = std::make_shared<standin::ReplyGate>();
  std::atomic<int> arrivals{0};
  server.Route("GET", "api/v1/Slow/Get", [&](const standin::Request&) {
    return Reply::Envelope(0).HeldBy(arrivals++ == 0 ? firstReply : secondReply);
  });
  int first = 0;
  int second = 0;
  Run(Get("Slow/Get", {{"id", "12345"}}, &first));
  // At the stand-in before any engine time passes, so that it is the call the first gate holds.
  ASSERT_TRUE(standin::WaitUntil([&] { return arrivals == 1; }, 10,
                                 [&] {
                                   http.WaitForActivity(2);
                                   http.Poll();
                                 }));
  for (int i = 0; i < 29; ++i) Frame(0.5);  // 14.5 s
  EXPECT_EQ(handler->ActiveRequestCount(), 1);
  EXPECT_TRUE(bugs().empty());
  EXPECT_TRUE(loading->IsShown());
  for (int i = 0; i < 4; ++i) Frame(0.5);  // 16.5 s
  EXPECT_EQ(handler->ActiveRequestCount(), 0);
  EXPECT_EQ(bugs(), std::vector<std::string>{"Request is unresponsive. API: " + Url("Slow/Get")});
  EXPECT_FALSE(loading->IsShown());

  // Forgotten, it may be made again; the late reply still reaches the first caller, and its
  // end leaves the new call in flight.
  Run(Get("Slow/Get", {{"id", "12345"}}, &second));
  EXPECT_EQ(handler->ActiveRequestCount(), 1);
  firstReply->Open();
  ASSERT_TRUE(RunUntil([&] { return first == 1; }));
  EXPECT_EQ(handler->ActiveRequestCount(), 1);
  EXPECT_EQ(loading->shows(), 1);
  ASSERT_TRUE(RunUntil([&] { return arrivals == 2; }));
  secondReply->Open();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(second, 1);
  EXPECT_EQ(loading->shows(), 0);
}

TEST_F(RequestFlight, AStoppedCallReleasesItsPlaceAndItsLoadingShare) {
  // Held until both calls are stopped, so that their replies come after.
  auto held = std::make_shared<standin::ReplyGate>();
  server.Route("GET", "api/v1/Users/GetFriends", Reply::Envelope(0).HeldBy(held));
  int replies = 0;

  // The caller's task stopped: the task of a component that goes away.
  eng::TaskHandle call = Run(Get("Users/GetFriends", {}, &replies));
  RunUntil([&] { return server.requests().size() == 1; });
  EXPECT_EQ(handler->ActiveRequestCount(), 1);
  runner->StopTask(call);
  EXPECT_EQ(handler->ActiveRequestCount(), 0);
  EXPECT_EQ(loading->shows(), 0);

  // The scene changer ending every transfer: no callback, nothing left behind, and the
  // watchdog goes on.
  Run(Get("Users/GetFriends", {}, &replies));
  EXPECT_EQ(handler->ActiveRequestCount(), 1);  // the stopped call no longer blocks it
  handler->StopAllRequests();
  EXPECT_EQ(handler->ActiveRequestCount(), 0);
  EXPECT_EQ(loading->shows(), 0);
  held->Open();
  ASSERT_TRUE(RunCalls());
  ASSERT_TRUE(RunTransfers());
  EXPECT_EQ(replies, 0);
  EXPECT_EQ(handler->RunningTaskCount(), 1);  // the watchdog

  Run(Get("Users/GetFriends", {}, &replies));
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(replies, 1);
}

TEST_F(RequestFlight, RestartsForARefusedTokenStopAfterAFewInARow) {
  std::vector<int> loads;
  pump->settings.loadScene = [&](int scene) { loads.push_back(scene); };
  server.Route("GET", "api/v1/Users/GetGameData", Reply::Envelope(5));
  auto refusedOnce = [&] {
    prefs.SetAccessToken("access-again");
    int replies = 0;
    Run(Get("Users/GetGameData", {}, &replies));
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(replies, 0);
    EXPECT_EQ(prefs.GetAccessToken(), "");
    Frame(5);  // start-up takes a few seconds before the next refusal
  };

  for (int i = 0; i < RestartGuard::kMaxInARow; ++i) refusedOnce();
  EXPECT_EQ(loads, std::vector<int>(RestartGuard::kMaxInARow, 0));
  EXPECT_TRUE(errors.shown.empty());

  refusedOnce();
  EXPECT_EQ(loads.size(), static_cast<size_t>(RestartGuard::kMaxInARow));
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, Names::UnexpectedError());
  EXPECT_EQ(errors.shown[0].type, ErrorType::Restart);

  // A refusal long after the last one is a new streak.
  for (int i = 0; i < 7; ++i) Frame(5);
  refusedOnce();
  EXPECT_EQ(loads.size(), static_cast<size_t>(RestartGuard::kMaxInARow + 1));
}

}  // namespace
}  // namespace brimble::testing
