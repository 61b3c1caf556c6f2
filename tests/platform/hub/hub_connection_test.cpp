#include "platform/hub/hub_connection.h"
#include "platform/hub/hub_worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "platform/hub/hub_log_lines.h"
#include "platform/hub/self_signed_tls_server.h"
#include "standin/fault_proxy.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/wait.h"

namespace platform {
namespace {

// Ends each record. A frame may hold several records or a piece of one, so this byte, not the end
// of a frame, tells where a record stops.
constexpr char kSep = '\x1e';

std::string Rec(const std::string& json) {
  return json + kSep;
}

// False for nullopt, so a test that expects an error text also fails when there was no error at
// all.
bool Contains(const std::optional<std::string>& text, std::string_view part) {
  return text && text->find(part) != std::string::npos;
}

// Connections are locals of the test bodies, so they are destroyed before the queue they post to
// and the server they talk to.
class HubTest : public ::testing::Test {
 protected:
  // The hub is added before the server starts and belongs to the server; `hub` only points at it.
  // If the start fails, the fatal assertion keeps the test body from running.
  void SetUp() override {
    hub = &server.AddHub("hubs/game");
    ASSERT_TRUE(server.Start());
  }

  // Both headers must appear on the negotiate request and on the WebSocket upgrade, which the
  // first test checks.
  HubOptions Options() {
    HubOptions o;
    o.headers = {{"Authorization", "Bearer token-1"}, {"UniqueId", "device-7"}};
    return o;
  }

  // The executor only posts, so nothing the connection reports runs until Pump or Drain is called.
  // Closed events are gathered in `closes`, where a test can count them as well as read them.
  std::unique_ptr<HubConnection> Make(HubOptions o, std::string path = "hubs/game") {
    auto c = std::make_unique<HubConnection>(
        server.url(path), std::move(o),
        [this](std::function<void()> f) { queue.Post(std::move(f)); });
    c->OnClosed([this](std::optional<std::string> error) { closes.push_back(error); });
    return c;
  }

  // Drains the queue while it waits, so callbacks run on the test's own thread, inside this call.
  // False means the time ran out before the condition held.
  bool Pump(const std::function<bool()>& condition, double seconds = 5) {
    return standin::WaitUntil(condition, seconds, [this] { queue.Drain(); });
  }

  // Starts `c` and waits for the outcome: nullopt on success, else the error.
  std::optional<std::string> Start(HubConnection& c) {
    bool done = false;
    std::optional<std::string> error;
    c.Start([&](std::optional<std::string> e) {
      error = std::move(e);
      done = true;
    });
    // A fatal assertion cannot be used in a method that returns a value. On a time-out the failure
    // is recorded here and nullopt is still returned, so the recorded failure is what tells that
    // case from a success.
    EXPECT_TRUE(Pump([&] { return done; }));
    return error;
  }

  // The hub learns of openings and closings a little later than the client, so this waits until
  // exactly one connection is open. Tests with several connections must take the first one's id
  // before starting the second.
  std::string OnlyConnectionId() {
    EXPECT_TRUE(Pump([&] { return hub->openConnectionIds().size() == 1; }));
    auto ids = hub->openConnectionIds();
    return ids.empty() ? std::string() : ids[0];
  }

  // Plays the main thread's queue: posted callbacks stay here until drained.
  eng::MainThreadQueue queue;
  standin::Server server;
  standin::Hub* hub = nullptr;
  // One entry for each closed event, in order; nullopt is a close without an error, which is not
  // the same as no entry.
  std::vector<std::optional<std::string>> closes;
};

TEST_F(HubTest, ConnectSequenceCarriesTheHeaders) {
  auto c = Make(Options());
  EXPECT_EQ(c->state(), HubState::Disconnected);
  ASSERT_EQ(Start(*c), std::nullopt);
  EXPECT_EQ(c->state(), HubState::Connected);

  const auto requests = server.requests();
  // Fatal, because both requests are indexed below. A start is exactly two HTTP requests, the
  // negotiation and then the upgrade.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/hubs/game/negotiate");
  EXPECT_EQ(requests[0].query, "negotiateVersion=1");
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].path, "/hubs/game");
  // The id comes from the negotiation's reply and ties the upgrade to it; a token the hub never
  // gave out is refused with 404 in a later test.
  EXPECT_TRUE(requests[1].queryValue("id").has_value());
  EXPECT_EQ(requests[1].header("Upgrade"), "websocket");
  for (const auto& r : requests) {
    EXPECT_EQ(r.header("Authorization"), "Bearer token-1");
    EXPECT_EQ(r.header("UniqueId"), "device-7");
  }
  const auto info = hub->connection(OnlyConnectionId());
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->negotiated);
  EXPECT_TRUE(info->handshaken);
  EXPECT_EQ(c->state(), HubState::Connected);
}

TEST_F(HubTest, MessagesReachTheExecutorInOrderWhateverTheFraming) {
  auto c = Make(Options());
  std::vector<int> ticks;
  std::vector<std::string> texts;
  c->On<int>("Tick", [&](int n) { ticks.push_back(n); });
  // The 64-bit id is tried with 9007199254740993, which is 2^53 + 1: read through a double it
  // would come out as 9007199254740992. The optional last argument may be left out of the message.
  c->On<int64_t, std::string, std::optional<int>>(
      "Said", [&](int64_t who, std::string text, std::optional<int> extra) {
        texts.push_back(std::to_string(who) + ":" + text + ":" + (extra ? "x" : "-"));
      });
  ASSERT_EQ(Start(*c), std::nullopt);
  const std::string id = OnlyConnectionId();

  const std::string t1 = Rec(R"({"type":1,"target":"Tick","arguments":[1]})");
  const std::string t2 = Rec(R"({"type":1,"target":"Tick","arguments":[2]})");
  const std::string t3 = Rec(R"({"type":1,"target":"Said","arguments":[9007199254740993,"سلام"]})");
  const std::string t4 = Rec(R"({"type":1,"invocationId":"s1","target":"Tick","arguments":[4]})");
  // Five frames for four records: two pieces of the first, then its end with all of the second and
  // third, then the fourth without its separator, and the separator alone. The fourth must wait
  // for that last frame.
  ASSERT_TRUE(hub->SendFrames(id, {t1.substr(0, 10), t1.substr(10, 7), t1.substr(17) + t2 + t3,
                                   t4.substr(0, t4.size() - 1), std::string(1, kSep)}));
  for (int i = 5; i <= 50; ++i) hub->Invoke(id, "Tick", {i});
  // Ticks 1, 2 and 4 come from the raw frames and 5 to 50 are 46 more, 49 in all.
  ASSERT_TRUE(Pump([&] { return ticks.size() == 49; }));
  // No tick 3 is sent, so from index 2 on the value is the index plus 2: index 2 holds 4 and index
  // 48 holds 50.
  for (size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], i < 2 ? int(i) + 1 : int(i) + 2);
  EXPECT_EQ(texts, (std::vector<std::string>{"9007199254740993:سلام:-"}));

  // Many frames in one socket write, a record cut between two of them, and a frame larger than
  // a whole read.
  const std::string big(100000, 'x');
  std::vector<std::string> burst;
  for (int i = 51; i <= 250; ++i)
    burst.push_back(Rec(R"({"type":1,"target":"Tick","arguments":[)" + std::to_string(i) + "]}"));
  // The first 30 bytes end one frame, and the rest opens the next, ahead of a record of more than
  // 100000 bytes.
  burst.push_back(t3.substr(0, 30));
  burst.push_back(t3.substr(30) +
                  Rec(R"({"type":1,"target":"Said","arguments":[1,")" + big + R"("]})"));
  ASSERT_TRUE(hub->SendFramesAtOnce(id, std::move(burst)));
  // The texts were written after the ticks, so once the third text is here all 200 new ticks must
  // be too, and 49 + 200 is checked without another wait.
  ASSERT_TRUE(Pump([&] { return texts.size() == 3; }));
  ASSERT_EQ(ticks.size(), 249u);
  for (size_t i = 49; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], int(i) + 2);
  EXPECT_EQ(texts[1], "9007199254740993:سلام:-");
  EXPECT_EQ(texts[2], "1:" + big + ":-");

  // Messages are read into ones that ran before: nothing of an earlier one shows in a later.
  texts.clear();
  // Sent one at a time, each shorter than the last. The second leaves out the optional argument,
  // and the third gives null for both: the string must come out empty and the optional unset, not
  // as "b" or 5.
  for (const char* args : {R"([7,"long text here",5])", R"([8,"b"])", R"([9,null,null])"}) {
    const size_t had = texts.size();
    hub->Invoke(id, "Said", nlohmann::json::parse(args));
    ASSERT_TRUE(Pump([&] { return texts.size() > had; }));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"7:long text here:x", "8:b:-", "9::-"}));
}

// A burst waiting on the socket is handed on in batches, not as an action for every message.
TEST_F(HubTest, ABurstReachesTheExecutorInFewActions) {
  int posts = 0;
  HubConnection c(server.url("hubs/game"), Options(), [&](std::function<void()> f) {
    ++posts;
    queue.Post(std::move(f));
  });
  std::vector<int> ticks;
  c.On<int>("Tick", [&](int n) { ticks.push_back(n); });
  ASSERT_EQ(Start(c), std::nullopt);
  std::vector<std::string> burst;
  for (int i = 0; i < 200; ++i)
    burst.push_back(Rec(R"({"type":1,"target":"Tick","arguments":[)" + std::to_string(i) + "]}"));
  // Counted from here, so that the actions of the start itself are left out.
  const int before = posts;
  ASSERT_TRUE(hub->SendFramesAtOnce(OnlyConnectionId(), std::move(burst)));
  ASSERT_TRUE(Pump([&] { return ticks.size() == 200; }));
  for (int i = 0; i < 200; ++i) EXPECT_EQ(ticks[i], i);
  // The batch sizes depend on timing, so the bound is loose: fewer than 100 actions for 200
  // messages means more than two messages an action on average.
  EXPECT_LT(posts - before, 100);
}

// Records packed ten to a frame, each frame written by the hub's WebSocket: every receive holds
// enough records for the decoding threads. (A burst written raw at once would race the hub's
// own answer to the client's close frame.)
std::vector<std::string> TenToAFrame(const std::vector<std::string>& records) {
  std::vector<std::string> frames;
  for (size_t i = 0; i < records.size(); ++i) {
    // Index 0 opens the first frame, so back() always has one to add to. 25 records would give
    // frames of 10, 10 and 5.
    if (i % 10 == 0) frames.emplace_back();
    frames.back() += records[i];
  }
  return frames;
}

// A burst is decoded on several threads and still handed on in the order it came, records the
// fast reader leaves to the JSON one among the others.
TEST_F(HubTest, ABurstDecodedInParallelKeepsItsOrderAndAFailingRecordEndsIt) {
  struct Case {
    const char* name;
    int records;
    int malformedAt;  // -1: none
  };
  const Case cases[] = {
      {"clean", 3000, -1},
      {"malformed deep in the burst", 3000, 1777},
      {"malformed first", 300, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    closes.clear();
    auto c = Make(Options());
    std::vector<std::string> seen;
    c->On<int, std::string>(
        "Said", [&](int n, std::string text) { seen.push_back(std::to_string(n) + ":" + text); });
    ASSERT_EQ(Start(*c), std::nullopt);
    std::vector<std::string> burst, expected;
    for (int i = 0; i < k.records; ++i) {
      if (i == k.malformedAt) {
        // The empty place between the commas is not valid JSON. It is a whole record with its own
        // separator, so only its content is wrong, not its framing.
        burst.push_back(Rec(R"({"type":1,"target":"Said","arguments":[1,,2]})"));
        continue;
      }
      // Lengths vary, so that records end anywhere in a read; every seventh is read by the JSON
      // reader (a member named twice).
      const std::string text(static_cast<size_t>(i % 97) * 13, static_cast<char>('a' + i % 26));
      const std::string target =
          i % 7 == 3 ? R"("target":"Said","Target":"x")" : R"("target":"Said")";
      burst.push_back(Rec(R"({"type":1,)" + target + R"(,"arguments":[)" + std::to_string(i) +
                          ",\"" + text + "\"]}"));
      // Records after the malformed one are sent but not expected. Another thread may already have
      // decoded them, yet they must not be handed on.
      if (k.malformedAt < 0 || i < k.malformedAt)
        expected.push_back(std::to_string(i) + ":" + text);
    }
    ASSERT_TRUE(hub->SendFrames(OnlyConnectionId(), TenToAFrame(burst)));
    if (k.malformedAt < 0) {
      ASSERT_TRUE(Pump([&] { return seen.size() == expected.size(); }));
      EXPECT_TRUE(closes.empty());
    } else {
      // The closed event is the signal here. By the time it runs, every record before the bad one
      // must have been delivered, 1777 of them in the second case and none in the third.
      ASSERT_TRUE(Pump([&] { return !closes.empty(); }));
      EXPECT_TRUE(Contains(closes[0], "malformed")) << closes[0].value_or("(none)");
    }
    EXPECT_EQ(seen, expected);
  }
}

// Destroyed while a burst is being decoded: the decoding threads end with the connection and
// nothing of the burst runs after.
TEST_F(HubTest, DestroyedInTheMiddleOfABurstEndsCleanly) {
  // Where the destruction falls within the burst is a matter of timing, so it is tried three
  // times.
  for (int round = 0; round < 3; ++round) {
    auto c = Make(Options());
    int said = 0;
    c->On<int, std::string>("Said", [&](int, const std::string&) { ++said; });
    ASSERT_EQ(Start(*c), std::nullopt);
    std::vector<std::string> burst;
    const std::string text(1500, 'x');
    for (int i = 0; i < 5000; ++i)
      burst.push_back(Rec(R"({"type":1,"target":"Said","arguments":[)" + std::to_string(i) + ",\"" +
                          text + "\"]}"));
    ASSERT_TRUE(hub->SendFrames(OnlyConnectionId(), TenToAFrame(burst)));
    // One delivered record proves the burst is under way. The whole of it is 5000 records of over
    // 1500 bytes each, so much of it is likely still to come.
    ASSERT_TRUE(Pump([&] { return said > 0; }));
    c.reset();
    const int before = said;
    // Actions posted before the destruction may still be queued. Draining runs them, and they must
    // not reach the handler any more.
    queue.Drain();
    EXPECT_EQ(said, before);
    // The next round takes the id of the only open connection, so the hub must have let go of this
    // one first.
    ASSERT_TRUE(Pump([&] { return hub->openConnectionIds().empty(); }));
  }
}

TEST_F(HubTest, ServerInvocationsGoToOneConnectionOrAll) {
  auto a = Make(Options());
  auto b = Make(Options());
  std::vector<std::string> seen;
  a->On<std::string>("News", [&](std::string s) { seen.push_back("a:" + s); });
  b->On<std::string>("News", [&](std::string s) { seen.push_back("b:" + s); });
  ASSERT_EQ(Start(*a), std::nullopt);
  // Taken while `a` is the only connection; after `b` starts there would be no telling the two ids
  // apart.
  const std::string first = OnlyConnectionId();
  ASSERT_EQ(Start(*b), std::nullopt);
  ASSERT_TRUE(Pump([&] { return hub->openConnectionIds().size() == 2; }));
  EXPECT_TRUE(hub->Invoke(first, "News", {"one"}));
  ASSERT_TRUE(Pump([&] { return seen.size() == 1; }));
  // The result is the number of connections the message went to.
  EXPECT_EQ(hub->InvokeAll("News", {"all"}), 2);
  ASSERT_TRUE(Pump([&] { return seen.size() == 3; }));
  // Nothing orders one connection's messages against the other's, so the last two are sorted. The
  // first was waited for alone and keeps its place.
  std::sort(seen.begin() + 1, seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"a:one", "a:all", "b:all"}));
  EXPECT_FALSE(hub->Invoke("no-such-connection", "News", {"x"}));
}

TEST_F(HubTest, InvocationsCompleteWithResultOrError) {
  hub->OnInvocation("Add", [](const standin::Invocation& i) {
    return standin::Completion::Result(i.arguments[0].get<int>() + i.arguments[1].get<int>());
  });
  hub->OnInvocation("Fail", standin::Completion::Error("not your turn"));
  hub->OnInvocation("Nothing", standin::Completion::Void());
  auto c = Make(Options());

  // An invocation before the start still gets its callback, with an error.
  std::optional<InvokeResult> early;
  c->Invoke("Add", {1, 2}, [&](const InvokeResult& r) { early = r; });
  ASSERT_TRUE(Pump([&] { return early.has_value(); }));
  EXPECT_TRUE(Contains(early->error, "not connected"));

  ASSERT_EQ(Start(*c), std::nullopt);
  // Each callback writes to a place of its own, so the answers may come in any order.
  std::vector<InvokeResult> results(4);
  int done = 0;
  c->Invoke("Add", {2, 3}, [&](const InvokeResult& r) { results[0] = r, ++done; });
  c->Invoke("Fail", nlohmann::json::array(),
            [&](const InvokeResult& r) { results[1] = r, ++done; });
  c->Invoke("Nothing", nlohmann::json::array(),
            [&](const InvokeResult& r) { results[2] = r, ++done; });
  c->Invoke("Missing", {1}, [&](const InvokeResult& r) { results[3] = r, ++done; });
  // Starts as a text no send would give, so nullopt afterwards shows that the callback ran and had
  // no error.
  std::optional<std::string> sendError = "unset";
  c->Send("Note", {"hi"}, [&](std::optional<std::string> e) { sendError = e; });
  // A send gets no completion from the hub, so its arrival is looked for in what the hub recorded,
  // while the four invocations are counted by their callbacks.
  ASSERT_TRUE(Pump([&] { return done == 4 && hub->invocations("Note").size() == 1; }));

  EXPECT_TRUE(results[0].ok());
  EXPECT_EQ(results[0].result, 5);
  EXPECT_EQ(results[1].error, "not your turn");
  EXPECT_TRUE(results[2].ok());
  EXPECT_TRUE(results[2].result.is_null());
  EXPECT_TRUE(Contains(results[3].error, "Unknown hub method 'Missing'"));
  EXPECT_EQ(sendError, std::nullopt);

  const auto adds = hub->invocations("Add");
  // Add was called twice, but the call made before the start never reached the hub.
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_TRUE(adds[0].invocationId.has_value());
  EXPECT_EQ(adds[0].arguments, nlohmann::json({2, 3}));
  // An invocation without an id asks for no completion; this is what sets Send apart from Invoke.
  EXPECT_FALSE(hub->invocations("Note")[0].invocationId.has_value());
}

TEST_F(HubTest, PendingInvocationsFailWhenTheConnectionCloses) {
  hub->OnInvocation("Slow", standin::Completion::Never());
  auto c = Make(Options());
  ASSERT_EQ(Start(*c), std::nullopt);
  std::optional<InvokeResult> result;
  c->Invoke("Slow", nlohmann::json::array(), [&](const InvokeResult& r) { result = r; });
  // The hub must hold the invocation before it closes. Otherwise the call might fail for not being
  // sent, and the pending list would go untried.
  ASSERT_TRUE(Pump([&] { return hub->invocations("Slow").size() == 1; }));
  hub->Close(OnlyConnectionId());
  ASSERT_TRUE(Pump([&] { return result.has_value(); }));
  EXPECT_TRUE(Contains(result->error, "closed"));
}

TEST_F(HubTest, EveryKindOfCloseReachesTheClosedEventOnce) {
  struct Case {
    const char* name;
    std::function<void(standin::Hub&, const std::string&)> close;
    std::optional<std::string> says;  // nullopt: no error expected
  };
  // A close message without an error, one with an error, and a socket that ends with no close
  // message. The last must be reported as an error, though the hub said nothing.
  const Case cases[] = {
      {"close without error", [](standin::Hub& h, const std::string& id) { h.Close(id); },
       std::nullopt},
      {"close with error",
       [](standin::Hub& h, const std::string& id) { h.Close(id, "Game removed"); }, "Game removed"},
      {"socket dropped", [](standin::Hub& h, const std::string& id) { h.Drop(id); }, "lost"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    closes.clear();
    auto c = Make(Options());
    ASSERT_EQ(Start(*c), std::nullopt);
    k.close(*hub, OnlyConnectionId());
    ASSERT_TRUE(Pump([&] { return !closes.empty(); }));
    EXPECT_EQ(c->state(), HubState::Disconnected);
    // A new start runs on the same worker after the closed session: once it is up, whatever
    // that session still had to report has been reported.
    ASSERT_EQ(Start(*c), std::nullopt);
    ASSERT_EQ(closes.size(), 1u);
    if (k.says) {
      EXPECT_TRUE(Contains(closes[0], *k.says)) << closes[0].value_or("(none)");
    } else {
      EXPECT_EQ(closes[0], std::nullopt);
    }
    bool stopped = false;
    c->Stop([&] { stopped = true; });
    // Stop ends the second session, and its closed event comes before the stop callback. Waiting
    // for both keeps that event, and the connection at the hub, out of the next case.
    ASSERT_TRUE(Pump([&] { return stopped && hub->openConnectionIds().empty(); }));
  }
}

TEST_F(HubTest, StopClosesGracefullyAndTheConnectionCanStartAgain) {
  auto c = Make(Options());
  ASSERT_EQ(Start(*c), std::nullopt);
  const std::string first = OnlyConnectionId();
  std::vector<std::string> order;
  // Writes to the same list as the stop callback, so that the order of the two can be checked:
  // closed first, then stopped.
  c->OnClosed(
      [&](std::optional<std::string> e) { order.push_back(e ? "closed:" + *e : "closed"); });
  c->Stop([&] { order.push_back("stopped"); });
  ASSERT_TRUE(Pump([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"closed", "stopped"}));
  EXPECT_EQ(c->state(), HubState::Disconnected);
  // The hub reads the close in its own time, which may be after the client has reported itself
  // stopped.
  ASSERT_TRUE(Pump([&] { return !hub->connection(first)->open; }));
  EXPECT_EQ(hub->connection(first)->messagesReceived, 1);  // the close message

  ASSERT_EQ(Start(*c), std::nullopt);
  // A restart negotiates afresh and so gets a new id at the hub.
  EXPECT_NE(OnlyConnectionId(), first);
  std::optional<std::string> again;
  // A second start on a live connection is refused through its callback. "none" would mean it was
  // accepted, and an empty `again` that no callback ran.
  c->Start([&](std::optional<std::string> e) { again = e.value_or("none"); });
  ASSERT_TRUE(Pump([&] { return again.has_value(); }));
  EXPECT_TRUE(Contains(again, "already been started"));
}

TEST_F(HubTest, StartFailuresAreReportedAndNeverClose) {
  // Started only to be given a port and then stopped, which leaves a URL where nobody listens.
  standin::Server stopped;
  ASSERT_TRUE(stopped.Start());
  const std::string refusedUrl = stopped.url("hubs/game");
  stopped.Stop();

  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string path;
    const char* says;
    double handshakeTimeout = 5;
  };
  const std::string ws =
      R"("availableTransports":[{"transport":"WebSockets","transferFormats":["Text"]}])";
  // The cases follow a start along its way: connecting, negotiating, the upgrade and the hub
  // handshake. Each must end in the start callback with its own error and never in a closed event.
  const Case cases[] = {
      {"handshake refused",
       [&] { hub->SetHandshake(standin::HandshakeMode::Refuse, "Protocol not allowed"); },
       "hubs/game", "Protocol not allowed"},
      {"handshake unanswered", [&] { hub->SetHandshake(standin::HandshakeMode::Ignore); },
       "hubs/game", "handshake within the time-out", 0.2},
      {"negotiate redirect",
       [&] {
         hub->SetNegotiateReply(standin::Reply::Json({{"url", "http://x/"}}));
       },
       "hubs/game", "redirects"},
      {"no WebSockets",
       [&] {
         hub->SetNegotiateReply(standin::Reply::Json(nlohmann::ordered_json::parse(
             R"({"negotiateVersion":1,"connectionToken":"t","availableTransports":[{"transport":"ServerSentEvents","transferFormats":["Text"]}]})")));
       },
       "hubs/game", "no WebSockets"},
      {"unknown token",
       [&] {
         hub->SetNegotiateReply(standin::Reply::Json(nlohmann::ordered_json::parse(
             R"({"negotiateVersion":1,"connectionToken":"forged",)" + ws + "}")));
       },
       "hubs/game", "status 404"},
      {"no hub there", [] {}, "hubs/none", "status 404"},
      {"refused port", [] {}, "", "Could not connect"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    closes.clear();
    // The hub is shared by all cases, so the handshake and the negotiate reply go back to their
    // defaults before a case arranges its own.
    hub->SetHandshake(standin::HandshakeMode::Accept);
    hub->SetNegotiateReply(std::nullopt);
    k.arrange();
    HubOptions o = Options();
    o.handshakeTimeoutSeconds = k.handshakeTimeout;
    // An empty path stands for the port where nobody listens; any other path is taken on the
    // running server.
    auto c = k.path.empty() ? std::make_unique<HubConnection>(
                                  refusedUrl, o, [this](auto f) { queue.Post(std::move(f)); })
                            : Make(o, k.path);
    const std::optional<std::string> error = Start(*c);
    EXPECT_TRUE(Contains(error, k.says)) << error.value_or("(started)");
    EXPECT_EQ(c->state(), HubState::Disconnected);
    EXPECT_TRUE(closes.empty());
  }
}

TEST_F(HubTest, SilentServerTimesOutAndKeepAlivePingsFlow) {
  // The hub sends no pings of its own, so after the handshake the client hears nothing.
  hub->SetPingInterval(0);
  HubOptions o = Options();
  o.serverTimeoutSeconds = 0.3;
  // Six keep-alive intervals fit in the time-out, 0.3 / 0.05. Asking for only two pings below
  // leaves room for a slow machine. The client's own pings must not put off the server time-out.
  o.keepAliveSeconds = 0.05;
  auto c = Make(o);
  ASSERT_EQ(Start(*c), std::nullopt);
  const std::string id = OnlyConnectionId();
  ASSERT_TRUE(Pump([&] { return !closes.empty(); }));
  EXPECT_TRUE(Contains(closes[0], "Server timeout"));
  EXPECT_GE(hub->connection(id)->pingsReceived, 2);
}

TEST_F(HubTest, HubPingsKeepASilentConnectionAlive) {
  hub->SetPingInterval(0.05);
  HubOptions o = Options();
  // Six hub pings fit into one time-out, so a single late one does not end the connection.
  o.serverTimeoutSeconds = 0.3;
  auto c = Make(o);
  bool said = false;
  // Registered without argument types, a handler gets the arguments as JSON.
  c->On("Said", [&](const nlohmann::json&) { said = true; });
  ASSERT_EQ(Start(*c), std::nullopt);
  const std::string id = OnlyConnectionId();
  // Pings for twice the time-out, then a message written after them: once it is here, the
  // client has been through them all.
  ASSERT_TRUE(Pump([&] {
    auto info = hub->connection(id);
    return info && info->pingsSent >= 12;
  }));
  ASSERT_TRUE(hub->Invoke(id, "Said"));
  ASSERT_TRUE(Pump([&] { return said; }));
  EXPECT_TRUE(closes.empty());
  EXPECT_EQ(c->state(), HubState::Connected);
}

TEST_F(HubTest, StopDuringStartEndsTheStartFirst) {
  // The hub takes the connection but never answers the handshake, which holds the start open until
  // the stop comes.
  hub->SetHandshake(standin::HandshakeMode::Ignore);
  auto c = Make(Options());
  std::vector<std::string> order;
  c->Start([&](std::optional<std::string> e) { order.push_back(e ? "failed:" + *e : "started"); });
  // Waits until the hub has the connection, so that the stop falls in the middle of the start and
  // not before it.
  ASSERT_TRUE(Pump([&] { return !hub->connections().empty(); }));
  c->Stop([&] { order.push_back("stopped"); });
  ASSERT_TRUE(Pump([&] { return order.size() == 2; }));
  EXPECT_NE(order[0].find("stopped before it had started"), std::string::npos) << order[0];
  EXPECT_EQ(order[1], "stopped");
  EXPECT_TRUE(closes.empty());

  // The same with no pause at all between the two, and a start after the stop.
  hub->SetHandshake(standin::HandshakeMode::Accept);
  order.clear();
  c->Start([&](std::optional<std::string> e) { order.push_back(e ? "failed" : "started"); });
  c->Stop([&] { order.push_back("stopped"); });
  c->Start([&](std::optional<std::string> e) { order.push_back(e ? "failed" : "started"); });
  ASSERT_TRUE(Pump([&] { return order.size() == 3; }));
  // The first entry is left open: the start may have finished or failed by the time the stop takes
  // effect. What is fixed is that it reports before the stop, and that the later start succeeds.
  EXPECT_EQ(order[1], "stopped");
  EXPECT_EQ(order[2], "started");
  EXPECT_EQ(c->state(), HubState::Connected);
}

TEST_F(HubTest, BadInputClosesWithAnErrorAndNeverCrashes) {
  struct Case {
    const char* name;
    std::vector<std::string> frames;
    const char* says;
  };
  const std::string big(3000, 'x');
  // The nested brackets are 1000 bytes, under the limit of 2048, so they are refused for their
  // content and not for their size. In the last case each frame holds 1500 bytes and no separator:
  // neither is too large alone, but the record they build up is.
  const Case cases[] = {
      {"not JSON", {Rec("{not json")}, "malformed"},
      {"not UTF-8 in a string",
       {Rec("{\"type\":1,\"target\":\"Tick\",\"arguments\":[\"\xff\"]}")},
       "malformed"},
      {"not UTF-8 in a member nobody reads",
       {Rec("{\"type\":1,\"target\":\"Tick\",\"x\":\"\xc3\",\"arguments\":[1]}")},
       "malformed"},
      {"no type", {Rec(R"({"target":"Tick"})")}, "malformed"},
      {"invocation without arguments", {Rec(R"({"type":1,"target":"Tick"})")}, "malformed"},
      {"deep nesting", {Rec(std::string(500, '[') + std::string(500, ']'))}, "malformed"},
      {"record over the limit in one frame",
       {Rec(R"({"type":1,"target":"Tick","arguments":[")" + big + "\"]}")},
       "larger than"},
      {"record over the limit across frames",
       {big.substr(0, 1500), big.substr(1500)},
       "larger than"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    closes.clear();
    HubOptions o = Options();
    o.maxMessageBytes = 2048;
    auto c = Make(o);
    ASSERT_EQ(Start(*c), std::nullopt);
    const std::string id = OnlyConnectionId();
    ASSERT_TRUE(hub->SendFrames(id, k.frames));
    ASSERT_TRUE(Pump([&] { return !closes.empty(); }));
    EXPECT_TRUE(Contains(closes[0], k.says)) << closes[0].value_or("(none)");
    // The hub must have seen the end as well, or the next case would find two open connections.
    ASSERT_TRUE(Pump([&] { return hub->openConnectionIds().empty(); }));
  }
}

TEST_F(HubTest, UnknownTargetsWrongTypesAndStreamsAreLoggedAndIgnored) {
  eng::LogCapture log;
  auto c = Make(Options());
  int ticks = 0;
  c->On<int>("Tick", [&](int) { ++ticks; });
  ASSERT_EQ(Start(*c), std::nullopt);
  const std::string id = OnlyConnectionId();
  hub->Invoke(id, "Nobody", {1});
  // The handler wants an integer. The message is logged and dropped, and neither the handler nor
  // the connection is affected.
  hub->Invoke(id, "Tick", {"not a number"});
  // Type 2 is a stream item, and type 3 a completion, here for an invocation this client never
  // made.
  hub->SendFrames(id, {Rec(R"({"type":2,"invocationId":"1","item":5})"),
                       Rec(R"({"type":3,"invocationId":"77","result":1})")});
  // Messages are handled in order, so once this valid one has run, all the bad ones before it have
  // been dealt with and their log lines can be checked.
  hub->Invoke(id, "Tick", {3});
  ASSERT_TRUE(Pump([&] { return ticks == 1; }));
  EXPECT_TRUE(log.Contains(HubNoHandlerLine("Nobody")));
  EXPECT_TRUE(
      log.Contains(HubDoesNotReadLine("Tick", "argument 0: expected an integer, found string")));
  EXPECT_TRUE(log.Contains(kHubStreamRefused));
  EXPECT_TRUE(log.Contains(std::string(kHubUnknownInvocation) + "77"));
  EXPECT_TRUE(closes.empty());
  EXPECT_EQ(c->state(), HubState::Connected);
}

TEST_F(HubTest, TargetsMatchWithoutRegardToCaseAndExtraArgumentsAreSaidOnce) {
  eng::LogCapture log;
  auto c = Make(Options());
  std::vector<std::string> seen;
  c->On<int>("GameUpdated", [&](int n) { seen.push_back("typed " + std::to_string(n)); });
  c->On("PlayerLeft", [&](const nlohmann::json& args) { seen.push_back("json " + args.dump()); });
  ASSERT_EQ(Start(*c), std::nullopt);
  const std::string id = OnlyConnectionId();
  // The name is matched in any case. Three of the four calls to this handler bring more arguments
  // than its one, and it must still run with the first.
  hub->Invoke(id, "gameupdated", {1});
  hub->Invoke(id, "GAMEUPDATED", {2, "more", 3});
  hub->Invoke(id, "GameUpdated", {3, "more"});
  // The JSON reader takes what the fast one leaves: the same rules either way.
  hub->SendFrames(
      id, {Rec(R"({"type":1,"target":"gameUpdated","arguments":[0],"arguments":[4,"more"]})")});
  hub->Invoke(id, "playerleft", {7});
  ASSERT_TRUE(Pump([&] { return seen.size() == 5; }));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"typed 1", "typed 2", "typed 3", "typed 4", "json [7]"}));
  // Only the first call with extra arguments is logged, the one with 3 given and 1 read. The line
  // names the target as it was registered, though the message spelled it in capitals.
  EXPECT_EQ(log.Count(HubExtraArgumentsLine("GameUpdated", 3, 1)), 1);
  EXPECT_EQ(log.Count(kHubArgumentsReadFirst), 1);
  EXPECT_FALSE(log.Contains(kHubNoHandler));

  // Removal disregards case as well.
  c->Off("GAMEUPDATED");
  hub->Invoke(id, "GameUpdated", {5});
  // With the handler gone nothing runs that could be waited for, so the log line is the signal
  // that the message has been through.
  ASSERT_TRUE(Pump([&] { return log.Contains(HubNoHandlerLine("GameUpdated")); }));
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(HubTest, RecordsInAnyMemberOrderReadAndAMalformedOneClosesTheConnection) {
  auto c = Make(Options());
  std::vector<int> ticks;
  c->On<int>("Tick", [&](int n) { ticks.push_back(n); });
  ASSERT_EQ(Start(*c), std::nullopt);
  const std::string id = OnlyConnectionId();
  // Three records in one frame: the arguments ahead of the type and target, a nested extra
  // argument, and a second member that differs from "target" only in case. All three must reach
  // the handler.
  hub->SendFrames(id, {Rec(R"({"arguments":[5],"type":1,"target":"Tick"})") +
                       Rec(R"({"type":1,"target":"Tick","arguments":[6,{"x":[]}]})") +
                       Rec(R"({"type":1,"target":"Tick","Target":"x","arguments":[7]})")});
  ASSERT_TRUE(Pump([&] { return ticks.size() == 3; }));
  EXPECT_EQ(ticks, (std::vector<int>{5, 6, 7}));
  // Malformed in a member nobody reads: still malformed.
  hub->SendFrames(id, {Rec(R"({"type":1,"target":"Tick","arguments":[8],"junk":[1,,2]})")});
  ASSERT_TRUE(Pump([&] { return !closes.empty(); }));
  EXPECT_TRUE(Contains(closes[0], "malformed")) << closes[0].value_or("(none)");
  // The arguments stood before the broken member, yet tick 8 did not run: a record is checked to
  // its end before its handler is called.
  EXPECT_EQ(ticks.size(), 3u);
}

// When the client ends the connection itself the hub sees a close frame, not a dropped socket.
TEST_F(HubTest, EndingTheConnectionItselfTheClientSendsACloseFrame) {
  struct Case {
    const char* name;
    std::function<void(HubConnection&, const std::string& id)> act;
    int code;
    const char* says;  // nullptr: a close without error
  };
  const Case cases[] = {
      {"a malformed record",
       [&](HubConnection&, const std::string& id) { hub->SendFrames(id, {Rec("{nope")}); }, 1002,
       "malformed"},
      {"the server time-out", [](HubConnection&, const std::string&) {}, 1001, "Server timeout"},
      {"a stop", [](HubConnection& c, const std::string&) { c.Stop(); }, 1000, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    closes.clear();
    // Without hub pings the time-out case has nothing to keep it alive.
    hub->SetPingInterval(0);
    HubOptions o = Options();
    // Short only where the time-out is the thing tried. In the other cases 30 seconds is longer
    // than the test waits, so it cannot be what closed the connection.
    o.serverTimeoutSeconds = std::string_view(k.name) == "the server time-out" ? 0.3 : 30;
    auto c = Make(o);
    ASSERT_EQ(Start(*c), std::nullopt);
    const std::string id = OnlyConnectionId();
    k.act(*c, id);
    // The two ends learn of the close separately. The code is known at the hub only when the
    // connection there is no longer open.
    ASSERT_TRUE(Pump([&] { return !closes.empty() && !hub->connection(id)->open; }));
    // The WebSocket status tells the causes apart: 1002 is a protocol error, 1001 going away and
    // 1000 a normal end.
    EXPECT_EQ(hub->connection(id)->closeCode, k.code);
    if (k.says) {
      EXPECT_TRUE(Contains(closes[0], k.says)) << closes[0].value_or("(none)");
    } else {
      EXPECT_EQ(closes[0], std::nullopt);
    }
  }
}

// A hub that never answers the client's close frame keeps the client waiting no longer than the
// close wait, far short of the server time-out.
TEST_F(HubTest, ACloseTheHubNeverAnswersEndsAfterTheCloseWait) {
  struct Case {
    const char* name;
    standin::FaultProxy::Mode mode;
    std::string bytes;  // written raw to the socket after the handshake
    const char* says;
  };
  // FIN, a reserved bit and text, one byte of payload: the WebSocket fails the connection
  // itself and waits for the hub's close reply.
  const std::string reserved = "\xC1\x01x";
  // A proper text frame around a broken record: the length 4 counts the three characters and the
  // separator. The frame is read without complaint and the JSON is what fails.
  const std::string malformed = "\x81\x04[1," + std::string(1, kSep);
  const Case cases[] = {
      {"a frame with a reserved bit", standin::FaultProxy::Mode::DeafUpstream, reserved, "lost"},
      {"a malformed record", standin::FaultProxy::Mode::DeafUpstream, malformed, "malformed"},
      {"a hub that stops answering pings", standin::FaultProxy::Mode::Silent, "", "Server timeout"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    closes.clear();
    standin::FaultProxy proxy(server.port());
    ASSERT_TRUE(proxy.Start());
    HubOptions o = Options();
    o.closeTimeoutSeconds = 0.2;
    // The case without bytes relies on the server time-out and gets a short one. The others get 30
    // seconds, so that only the close wait can end them in time.
    o.serverTimeoutSeconds = k.bytes.empty() ? 0.3 : 30;
    o.keepAliveSeconds = 0.05;
    auto c = std::make_unique<HubConnection>(proxy.url("hubs/game"), o,
                                             [this](auto f) { queue.Post(std::move(f)); });
    c->OnClosed([this](std::optional<std::string> error) { closes.push_back(error); });
    ASSERT_EQ(Start(*c), std::nullopt);
    const std::string id = OnlyConnectionId();
    // Set only now, because the negotiation and the handshake have to pass through the proxy
    // first.
    proxy.SetMode(k.mode);
    if (!k.bytes.empty()) {
      ASSERT_TRUE(hub->SendBytes(id, k.bytes));
    }
    // The pump gives up after 5 seconds, so the cases with a 30 second time-out pass only if the
    // close wait of 0.2 ends them.
    ASSERT_TRUE(Pump([&] { return !closes.empty(); }));
    EXPECT_TRUE(Contains(closes[0], k.says)) << closes[0].value_or("(none)");
    EXPECT_EQ(c->state(), HubState::Disconnected);
    // The hub may not have seen the client go, so its side is dropped by hand; the next case needs
    // its own connection to be the only one.
    hub->Drop(id);
  }
}

// The client reads the hub's frames itself: it answers pings between a message's fragments
// (the hub's WebSocket would end the connection on a pong it cannot read), answers a close with
// the same code, and fails the connection with a protocol error on a frame no server may send.
TEST_F(HubTest, FramesAreReadByTheClientItselfUnderTheProtocolsRules) {
  // Writes the length in one byte, which holds for payloads up to 125; the tick record is 43
  // bytes.
  auto frame = [](uint8_t first, const std::string& payload, bool masked = false) {
    std::string f{static_cast<char>(first),
                  static_cast<char>(payload.size() | (masked ? 0x80 : 0))};
    if (masked) f += std::string(4, '\0');
    return f + payload;
  };
  const std::string tick = Rec(R"({"type":1,"target":"Tick","arguments":[3]})");
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> says;  // nullopt: the connection stays up
    std::optional<int> hubSees;       // the client's close code
  };
  // 0x01 is a text frame without FIN, 0x89 a ping and 0x80 the final continuation. 0x0f, 0xa0 is
  // the status 4000. The reason is joined on separately, because a b straight after \xa0 would be
  // read as one more hex digit.
  const Case cases[] = {
      {"a ping between fragments",
       frame(0x01, tick.substr(0, 9)) + frame(0x89, "hi") + frame(0x80, tick.substr(9)),
       std::nullopt, std::nullopt},
      {"a masked frame", frame(0x81, tick, true), "lost", 1002},
      {"a close with a status", frame(0x88, std::string("\x0f\xa0", 2) + "bye"), "status 4000: bye",
       4000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    closes.clear();
    auto c = Make(Options());
    std::vector<int> ticks;
    c->On<int>("Tick", [&](int n) { ticks.push_back(n); });
    ASSERT_EQ(Start(*c), std::nullopt);
    const std::string id = OnlyConnectionId();
    ASSERT_TRUE(hub->SendBytes(id, k.bytes));
    if (!k.says) {
      ASSERT_TRUE(Pump([&] { return ticks.size() == 1; }));
      // The first tick came from raw bytes. A second one sent the usual way shows that the
      // connection still works in step after the ping.
      hub->Invoke(id, "Tick", {4});
      ASSERT_TRUE(Pump([&] { return ticks.size() == 2; }));
      EXPECT_TRUE(closes.empty());
      EXPECT_TRUE(hub->connection(id)->open);
      continue;
    }
    ASSERT_TRUE(Pump([&] { return !closes.empty() && !hub->connection(id)->open; }));
    EXPECT_TRUE(Contains(closes[0], *k.says)) << closes[0].value_or("(none)");
    EXPECT_EQ(hub->connection(id)->closeCode, k.hubSees);
    // The masked frame held a valid record, but it must not be delivered.
    EXPECT_TRUE(ticks.empty());
  }
}

// The owner goes at once; the worker finishes the graceful close after it.
TEST_F(HubTest, DisposingNeverWaitsForTheHub) {
  {
    auto c = Make(Options());
    ASSERT_EQ(Start(*c), std::nullopt);
    const std::string id = OnlyConnectionId();
    c.reset();
    // The connection object is gone already, so what the hub sees from here on is the worker
    // finishing by itself.
    ASSERT_TRUE(Pump([&] { return !hub->connection(id)->open; }));
    EXPECT_EQ(hub->connection(id)->messagesReceived, 1);  // the close message
    EXPECT_EQ(hub->connection(id)->closeCode, 1000);
  }
  standin::FaultProxy proxy(server.port());
  ASSERT_TRUE(proxy.Start());
  HubOptions o = Options();
  // Long enough that waiting for it could not be mistaken for a slow machine.
  o.closeTimeoutSeconds = 10;
  auto c = std::make_unique<HubConnection>(proxy.url("hubs/game"), o,
                                           [this](auto f) { queue.Post(std::move(f)); });
  ASSERT_EQ(Start(*c), std::nullopt);
  // From here the hub no longer answers through the proxy, so a graceful close would have to sit
  // out the whole wait.
  proxy.SetMode(standin::FaultProxy::Mode::Silent);
  const auto before = std::chrono::steady_clock::now();
  c.reset();
  // Far below the close wait: the main thread did not wait for the hub's answer.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
  queue.Drain();
  // The first connection recorded into `closes`: destroying a connection does not raise its closed
  // event.
  EXPECT_TRUE(closes.empty());
}

TEST_F(HubTest, NoCallbackRunsAfterTheConnectionIsDestroyed) {
  auto c = Make(Options());
  int ticks = 0;
  c->On<int>("Tick", [&](int) { ++ticks; });
  ASSERT_EQ(Start(*c), std::nullopt);
  hub->Invoke(OnlyConnectionId(), "Tick", {1});
  // Waits without draining, unlike Pump, so the tick's action is in the queue but has not run when
  // the connection is destroyed.
  ASSERT_TRUE(standin::WaitUntil([&] { return !queue.Empty(); }));
  c.reset();
  // Runs the action left behind, which must find its connection gone and do nothing.
  queue.Drain();
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(closes.empty());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Starts one connection with default options and returns the error, nullopt if it started. The
// queue is declared before the connection and so outlives it, and the connection is gone when this
// returns.
std::optional<std::string> StartOnce(const std::string& url) {
  eng::MainThreadQueue queue;
  HubConnection c(url, HubOptions{}, [&](std::function<void()> f) { queue.Post(std::move(f)); });
  std::optional<std::string> error;
  bool done = false;
  c.Start([&](std::optional<std::string> e) {
    error = std::move(e);
    done = true;
  });
  EXPECT_TRUE(standin::WaitUntil([&] { return done; }, 10, [&] { queue.Drain(); }));
  return error;
}

TEST(HubTls, CertificatesNobodyVouchesForAreRefused) {
  // Its certificate is signed by itself, so no authority in the store vouches for it and the TLS
  // handshake has to fail.
  testing::SelfSignedTlsServer tls;
  const auto error = StartOnce("https://127.0.0.1:" + std::to_string(tls.port()) + "/hubs/game");
  EXPECT_TRUE(Contains(error, "certificate verify failed")) << error.value_or("(started)");
}

// The certificate store is loaded for the first https or wss hub only, however many come and go.
TEST(HubTls, TheCertificateStoreIsLoadedOnceAndNeverForPlainHubs) {
  // This is 0 when the test runs alone and may be 1 after the test above, since the count is kept
  // across connections.
  const size_t before = detail::TlsContextLoads();
  {
    standin::Server server;
    server.AddHub("hubs/game");
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(StartOnce(server.url("hubs/game")), std::nullopt);
  }
  // A plain http hub must leave the count as it was, whatever it was.
  EXPECT_EQ(detail::TlsContextLoads(), before);
  testing::SelfSignedTlsServer tls;
  const std::string port = std::to_string(tls.port());
  for (const std::string& url :
       {"https://127.0.0.1:" + port + "/hubs/game", "wss://127.0.0.1:" + port + "/hubs/game"}) {
    SCOPED_TRACE(url);
    EXPECT_TRUE(Contains(StartOnce(url), "certificate verify failed"));
    // Compared with 1 and not with `before` + 1, so it holds whether the store is loaded here or
    // was loaded by an earlier test. The second URL must find it loaded.
    EXPECT_EQ(detail::TlsContextLoads(), 1u);
  }
}

}  // namespace
}  // namespace platform
