#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/json/fields.h"
#include "standin/server.h"
#include "support/rest_rig.h"

namespace brimble::testing {

struct Payload {
  int32_t Value = 0;
  std::string Name;
};
BRIMBLE_JSON(Payload, Value, Name)

// The app's net side against the in-process stand-in: the shared REST road with scene 1
// active and scene 0 registered for restarts, and a signed-in player's tokens.
class NetFixture : public RestRig {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    StartRoad();
    prefs.SetAccessToken("access-1");
    prefs.SetRefreshToken("refresh-1");
  }

  // Runs frames until every task on the runner has ended.
  bool RunCalls() {
    return RunUntil([this] { return runner->RunningTaskCount() == 0; });
  }
  eng::TaskHandle Run(eng::Task task) { return runner->StartTask(std::move(task)); }

  std::string Url(std::string_view route) const { return api.CreateApi(route); }
  // A base where nobody listens: a stopped server's port, which it keeps while the fixture lives.
  std::string RefusedBase() {
    if (!refused.running() && refused.port() == 0) {
      EXPECT_TRUE(refused.Start());
      refused.Stop();
    }
    return refused.url() + "/";
  }

  standin::Server refused;
};

}  // namespace brimble::testing
