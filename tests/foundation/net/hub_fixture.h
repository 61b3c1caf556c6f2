#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/storage/memory_key_value_store.h"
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
};

}  // namespace brimble::testing
