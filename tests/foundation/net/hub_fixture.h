#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/memory_key_value_store.h"
#include "foundation/net/signalr_client.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/wait.h"

namespace brimble::testing {

// A hub of the in-process stand-in, the engine whose main-thread queue the clients post to, local
// state for the device identifier, and a component to run the clients' start tasks on.
class HubFixture : public ::testing::Test {
 protected:
  struct Runner : eng::Component {};

  void SetUp() override {
    hub = &server.AddHub("hubs/game");
    ASSERT_TRUE(server.Start());
    runner = engine.CreateObject("owner")->AddComponent<Runner>();
  }

  std::string HubUrl() const { return server.url("hubs/game"); }
  void Frame() { engine.Step(1.0 / 60.0); }
  // Runs frames against the real sockets until `condition` holds (bounded).
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 10) {
    return standin::WaitUntil(condition, timeoutSeconds, [this] { Frame(); });
  }
  // A server message, what its owner callback writes with Hear(), and the client's log line.
  struct HubMessage {
    const char* target;
    nlohmann::json arguments;
    std::string heard;
    std::string log;
  };
  void Hear(std::string text) { heard.push_back(std::move(text)); }
  // Sends every message to `connectionId`, then expects each owner to have heard its message
  // in the order sent, and each log line in that order.
  void ExpectEachHeardAndLogged(const std::string& connectionId,
                                const std::vector<HubMessage>& messages) {
    std::vector<std::string> expected;
    for (const HubMessage& m : messages) {
      ASSERT_TRUE(hub->Invoke(connectionId, m.target, m.arguments)) << m.target;
      expected.push_back(m.heard);
    }
    ASSERT_TRUE(RunUntil([&] { return heard.size() >= expected.size(); })) << heard.size();
    EXPECT_EQ(heard, expected);
    size_t at = 0;
    for (const HubMessage& m : messages) {
      while (at < logs.lines().size() && logs.lines()[at].text != m.log) ++at;
      EXPECT_LT(at, logs.lines().size()) << "log " << m.log;
      ++at;
    }
  }

  // Starts a client made this frame (built on the next one) and waits until it is connected;
  // the id of its connection on the hub.
  std::string Started(SignalRClient& client) {
    Frame();
    bool started = false;
    client.OnConnectionStarted = [&] { started = true; };
    client.StartConnection({});
    EXPECT_TRUE(RunUntil([&] { return started; }));
    return OpenConnectionId();
  }

  // The one open connection on the hub, once there is one.
  std::string OpenConnectionId() {
    EXPECT_TRUE(RunUntil([&] { return hub->openConnectionIds().size() == 1; }));
    auto ids = hub->openConnectionIds();
    return ids.empty() ? std::string() : ids[0];
  }

  standin::Server server;
  standin::Hub* hub = nullptr;
  eng::MemoryKeyValueStore store;
  LocalTime localTime;
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, nullptr}};
  Runner* runner = nullptr;
  std::vector<std::string> heard;
  eng::LogCapture logs;
};

}  // namespace brimble::testing
