/*
 * Takes a SignalR client through its life against the in-process hub: build, start, refusal, close
 * by the server and disposal. An Owner holds the client and counts its callbacks, while the
 * fixture steps the engine frames that deliver queued work. The usual order is Make, one frame to
 * build the connection, Arm, then a start. Tests wait for an awaited event and, where a callback
 * must run just once, step a few more frames in which a second one would show.
 */
#include "foundation/net/signalr_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/net/signalr_log_lines.h"
#include "tests/foundation/net/hub_fixture.h"

namespace brimble {
namespace {

using testing::HubFixture;

// A client with counters on everything the owner hears.
struct Owner {
  int started = 0;
  int failed = 0;
  int closed = 0;
  int fullQue = 0;
  std::vector<std::string> disposals;  // names of the disposal callbacks, as they ran
  // What IsConnected() said inside each disposal callback, in step with disposals; the connection
  // has to be down by then.
  std::vector<bool> connectedInDisposal;
  // Declared last, so it is destroyed first: the counters its callbacks write to through `this`
  // are still alive when the client goes.
  std::unique_ptr<SignalRClient> client;

  // The close callback is given at construction and is not among the actions Arm() sets.
  void Make(const std::string& url, const std::string& token = "token-1") {
    client = std::make_unique<SignalRClient>(url, token, [this] { ++closed; });
  }
  // Needs Make() first. The client empties both actions once a start has ended, so arm again
  // before each further start that is to be counted.
  void Arm() {
    client->OnConnectionStarted = [this] { ++started; };
    client->ConnectionFailed = [this] { ++failed; };
  }
  std::function<void()> Disposed(std::string name) {
    return [this, name] {
      disposals.push_back(name);
      connectedInDisposal.push_back(client->IsConnected());
    };
  }
};

class SignalRClientTest : public HubFixture {
 protected:
  // Builds the client's connection and starts it, waiting for the outcome.
  void Connect(Owner& o) {
    o.Make(HubUrl());
    // The connection is built in this frame; StartConnection before it would only log that there
    // is none.
    Frame();
    o.Arm();
    o.client->StartConnection({});
    // Waiting for either outcome lets a failed start end the wait at once; the next line then
    // tells which one it was.
    ASSERT_TRUE(RunUntil([&] { return o.started + o.failed > 0; }));
    ASSERT_EQ(o.started, 1);
    ASSERT_TRUE(o.client->IsConnected());
  }

  eng::LogCapture logs;
};

TEST_F(SignalRClientTest, StartRightAfterConstructionWaitsForTheBuildAndSendsTheHeaders) {
  Owner o;
  o.Make(HubUrl());
  o.Arm();
  // Unlike StartConnection, which gives up when nothing is built yet, the task form waits for the
  // build. It runs up to that wait inside StartTask, so its first log line is there before any
  // frame.
  runner->StartTask(o.client->StartConnectionAsync());
  EXPECT_TRUE(logs.Contains(kSignalRStarting));
  EXPECT_EQ(o.client->activeConnectCalls(), 0);  // nothing built yet: the task waits
  Frame();
  EXPECT_EQ(o.client->activeConnectCalls(), 1);  // built at the frame's dispatch, started in it
  ASSERT_TRUE(RunUntil([&] { return o.client->activeConnectCalls() == 0; }));
  EXPECT_EQ(o.started, 1);
  EXPECT_EQ(o.failed, 0);
  EXPECT_TRUE(o.client->IsConnected());
  EXPECT_TRUE(logs.Contains(kSignalRStarted));
  EXPECT_FALSE(o.client->OnConnectionStarted);
  EXPECT_FALSE(o.client->ConnectionFailed);

  auto connections = hub->connections();
  ASSERT_EQ(connections.size(), 1u);
  const std::string deviceId = prefs.GetDeviceId();
  EXPECT_NE(deviceId, "device-0");  // enciphered
  // The headers must go out on the negotiate request as well as on the connection that follows it.
  for (const auto* headers : {&connections[0].negotiateHeaders, &connections[0].headers}) {
    standin::Request r;
    r.headers = *headers;
    EXPECT_EQ(r.header("Authorization"), "Bearer token-1");
    EXPECT_EQ(r.header("UniqueId"), deviceId);
  }
  // The access token must not show up in any log line.
  for (const auto& line : logs.lines()) EXPECT_EQ(line.text.find("token-1"), std::string::npos);
}

TEST_F(SignalRClientTest, StartBeforeTheBuildLogsThatThereIsNoConnection) {
  Owner o;
  o.Make(HubUrl());
  o.client->StartConnection([&] { ++o.fullQue; });
  EXPECT_TRUE(logs.Contains(kSignalRConnectionIsNull));
  EXPECT_EQ(o.client->activeConnectCalls(), 0);
  // A missing connection is not a start in flight, so the action for a refused second start does
  // not run.
  EXPECT_EQ(o.fullQue, 0);
}

TEST_F(SignalRClientTest, AStartIsReportedOnceAndClearsBothActions) {
  struct Case {
    standin::HandshakeMode mode;
    int started, failed;
    std::string_view log;
  };
  for (const Case& c : {Case{standin::HandshakeMode::Accept, 1, 0, kSignalRStarted},
                        Case{standin::HandshakeMode::Refuse, 0, 1, kSignalRFailed}}) {
    SCOPED_TRACE(c.log);
    logs.Clear();
    hub->SetHandshake(c.mode, "No seat for you.");
    Owner o;
    o.Make(HubUrl());
    Frame();
    o.Arm();
    o.client->StartConnection({});
    // The count falls to 0 for an accepted and a refused start alike, so one wait serves both
    // cases.
    ASSERT_TRUE(RunUntil([&] { return o.client->activeConnectCalls() == 0; }));
    for (int i = 0; i < 5; ++i) Frame();  // nothing more arrives, and nothing retries
    EXPECT_EQ(o.started, c.started);
    EXPECT_EQ(o.failed, c.failed);
    EXPECT_EQ(logs.Count(c.log), 1);
    EXPECT_FALSE(o.client->OnConnectionStarted);
    EXPECT_FALSE(o.client->ConnectionFailed);
    // A refused start is reported as failed, not as a close too.
    EXPECT_EQ(o.closed, 0);
    // Let the disposal end before the Owner, a local of this turn, goes away.
    o.client->Dispose();
    ASSERT_TRUE(RunUntil([&] { return o.client->activeDisconnectCalls() == 0; }));
  }
  EXPECT_TRUE(logs.Contains("No seat for you."));
}

TEST_F(SignalRClientTest, ASecondStartInFlightRunsOnFullQueAndALaterOneIsAccepted) {
  Owner o;
  o.Make(HubUrl());
  Frame();
  o.Arm();
  o.client->StartConnection([&] { ADD_FAILURE() << "the first start was refused"; });
  o.client->StartConnection([&] { ++o.fullQue; });
  // The refusal is reported inside the second call itself, with no frame in between.
  EXPECT_EQ(o.fullQue, 1);
  ASSERT_TRUE(RunUntil([&] { return o.client->activeConnectCalls() == 0; }));
  EXPECT_EQ(o.started, 1);

  // The server closes it without an error: the owner hears once; the connection starts again.
  hub->Close(OpenConnectionId());
  ASSERT_TRUE(RunUntil([&] { return o.closed > 0; }));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(o.closed, 1);
  // Without an error, nothing stands between the blank and the line break of the closing log line.
  EXPECT_TRUE(logs.Contains(std::string(kSignalRClosed) + " \n"));
  EXPECT_FALSE(o.client->IsConnected());

  // The first start's outcome emptied both actions; without this the second success would not be
  // counted.
  o.Arm();
  o.client->StartConnection([&] { ++o.fullQue; });
  ASSERT_TRUE(RunUntil([&] { return o.client->activeConnectCalls() == 0; }));
  EXPECT_EQ(o.started, 2);
  EXPECT_EQ(o.fullQue, 1);
  EXPECT_TRUE(o.client->IsConnected());
  // The hub's list keeps closed connections too: the one it closed and the new one make 2.
  EXPECT_EQ(hub->connections().size(), 2u);
}

TEST_F(SignalRClientTest, AServerCloseWithAnErrorLogsItAndRunsTheOwnersCallbackOnce) {
  Owner o;
  Connect(o);
  hub->Close(OpenConnectionId(), "Server is shutting down.");
  ASSERT_TRUE(RunUntil([&] { return o.closed > 0; }));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(o.closed, 1);
  EXPECT_TRUE(logs.Contains(kSignalRClosed));
  EXPECT_TRUE(logs.Contains("Server is shutting down."));
}

TEST_F(SignalRClientTest, DisposeCallsBackOnceOnTheMainThreadWhateverTheState) {
  enum class State { NeverBuilt, Built, Connected, AlreadyDisposed };
  // NeverBuilt disposes while the build is still queued. AlreadyDisposed connects, disposes to the
  // end and then disposes again, and the second call must still get its callback.
  for (State state : {State::NeverBuilt, State::Built, State::Connected, State::AlreadyDisposed}) {
    SCOPED_TRACE(static_cast<int>(state));
    logs.Clear();
    Owner o;
    if (state == State::Connected || state == State::AlreadyDisposed) {
      Connect(o);
    } else {
      o.Make(HubUrl());
      if (state == State::Built) Frame();
    }
    if (state == State::AlreadyDisposed) {
      o.client->Dispose(o.Disposed("first"));
      ASSERT_TRUE(RunUntil([&] { return !o.disposals.empty(); }));
    }
    o.client->Dispose(o.Disposed("this"));
    EXPECT_EQ(o.disposals.size(), state == State::AlreadyDisposed ? 1u : 0u);  // never inline
    // In the AlreadyDisposed case the list already holds "first", so wait for "this" at its end
    // rather than for any entry.
    ASSERT_TRUE(RunUntil([&] { return !o.disposals.empty() && o.disposals.back() == "this"; }));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(std::count(o.disposals.begin(), o.disposals.end(), "this"), 1);
    for (bool connected : o.connectedInDisposal) EXPECT_FALSE(connected);
    EXPECT_EQ(o.client->activeDisconnectCalls(), 0);
    EXPECT_EQ(o.closed, 0);  // a disposal is not a close the owner hears of
    EXPECT_TRUE(logs.Contains(kSignalRDisposing));
    // The server hears of the close after the client has called back.
    EXPECT_TRUE(RunUntil([&] { return hub->openConnectionIds().empty(); }));
    // A disposed client never builds a connection again.
    o.client->StartConnection({});
    EXPECT_TRUE(logs.Contains(kSignalRConnectionIsNull));
  }
}

TEST_F(SignalRClientTest, ADisposeDuringADisposeGetsItsCallbackWhenThatOneEnds) {
  Owner o;
  Connect(o);
  o.client->Dispose(o.Disposed("scene loader"));
  o.client->Dispose(o.Disposed("quit"));
  ASSERT_TRUE(RunUntil([&] { return o.disposals.size() == 2; }));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(o.disposals, (std::vector<std::string>{"scene loader", "quit"}));
  // One disposal serves both calls: it is logged once, and the callbacks run in the order they
  // were asked for.
  EXPECT_EQ(logs.Count(kSignalRDisposed), 1);
  EXPECT_EQ(o.closed, 0);
}

TEST_F(SignalRClientTest, AStartThatEndsAfterDisposeReportsNothingButClearsItsFlag) {
  hub->SetHandshake(standin::HandshakeMode::Ignore);  // keeps the start in flight
  Owner o;
  o.Make(HubUrl());
  Frame();
  o.Arm();
  o.client->StartConnection({});
  // Dispose only once the hub has seen the connection, so that the start is cut off in its
  // handshake and not before it.
  ASSERT_TRUE(RunUntil([&] { return !hub->connections().empty(); }));
  o.client->Dispose(o.Disposed("done"));
  ASSERT_TRUE(RunUntil([&] { return !o.disposals.empty(); }));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(o.started, 0);
  EXPECT_EQ(o.failed, 0);
  EXPECT_EQ(o.closed, 0);
  // The count must return to 0 although the owner hears nothing; the failure shows only in the
  // log.
  EXPECT_EQ(o.client->activeConnectCalls(), 0);
  EXPECT_EQ(logs.Count(kSignalRFailed), 1);
}

TEST_F(SignalRClientTest, AnEmptyTokenStillSendsTheBearerScheme) {
  Owner o;
  o.Make(HubUrl(), "");
  Frame();
  o.Arm();
  o.client->StartConnection({});
  ASSERT_TRUE(RunUntil([&] { return o.started > 0; }));
  auto connections = hub->connections();
  ASSERT_EQ(connections.size(), 1u);
  standin::Request upgrade;
  upgrade.headers = connections[0].headers;
  ASSERT_TRUE(upgrade.hasHeader("Authorization"));
  // The header goes out as "Bearer "; HTTP drops the blank at the end of a field value.
  EXPECT_EQ(upgrade.header("Authorization"), "Bearer");
}

TEST_F(SignalRClientTest, WithoutAMainThreadContextNothingIsBuilt) {
  // The fixture's engine still steps below; only the services the client looks up lack it, so the
  // client has no main thread to post its build to.
  AppServices::Scope noEngine{AppServices{nullptr, &prefs, &localTime, nullptr}};
  Owner o;
  o.Make(HubUrl());
  EXPECT_TRUE(logs.Contains(kSignalRNoMainThread));
  for (int i = 0; i < 3; ++i) Frame();
  o.client->StartConnection({});
  EXPECT_TRUE(logs.Contains(kSignalRConnectionIsNull));
}

TEST_F(SignalRClientTest, AClientDroppedBeforeItsBuildLeavesNothingBehind) {
  Owner o;
  o.Make(HubUrl());
  // The build is still queued when the client is destroyed; the frames below run that queue, which
  // must neither touch the client nor open a connection.
  o.client.reset();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(hub->connections().empty());
}

}  // namespace
}  // namespace brimble
