// Network faults in the middle of a match, against the stand-in's match world behind a fault
// proxy: each ends on the popup that offers to load the match again, never a crash or a hang,
// and the player's local state stays as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "foundation/ui/names.h"
#include "standin/fault_proxy.h"
#include "standin/hub.h"
#include "tests/match/engine/match_world_fixture.h"

namespace brimble {
namespace {

// One way to break the match's connection. A strike is handed the hub, the id of the open
// connection and the proxy, so a case can act on the server's side or on the line between, and
// ignore what it does not need.
struct MatchFault {
  const char* name;
  std::function<void(standin::Hub&, const std::string& id, standin::FaultProxy&)> strike;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is reported by
// name and not as raw bytes.
void PrintTo(const MatchFault& fault, std::ostream* out) {
  *out << fault.name;
}

class MatchFaultsTest : public testing::MatchWorldFixture,
                        public ::testing::WithParamInterface<MatchFault> {
 protected:
  void SetUp() override {
    MatchWorldFixture::SetUp();
    // The base fixture has to run first, because the proxy is built on the server's port. Both API
    // addresses are then replaced before the test calls Start, so the match connects through the
    // proxy.
    proxy = std::make_unique<standin::FaultProxy>(server.port());
    ASSERT_TRUE(proxy->Start());
    api.mainIp = api.mainUrl = proxy->url();
  }

  std::unique_ptr<standin::FaultProxy> proxy;
};

TEST_P(MatchFaultsTest, EndsOnThePopupThatLoadsTheMatchAgain) {
  ASSERT_NO_FATAL_FAILURE(Start());
  standin::Hub& hub = *server.hub("hubs/game");
  const std::vector<std::string> ids = hub.openConnectionIds();
  // Exactly one connection may be open, otherwise ids[0] might not be the one the match uses.
  ASSERT_EQ(ids.size(), 1u);
  const std::string token = prefs.GetAccessToken();

  GetParam().strike(hub, ids[0], *proxy);
  // The popup comes some time after the strike, so the engine runs until one is shown. The
  // assertion also guards the calls to back() below, which need a non-empty list.
  ASSERT_TRUE(RunUntil([&] { return !errors.shown.empty(); }));
  EXPECT_EQ(errors.shown.back().message, Names::SignalDisconnectedError());
  ASSERT_TRUE(errors.shown.back().onTryAgain);
  EXPECT_EQ(prefs.GetAccessToken(), token);
  EXPECT_EQ(prefs.GetPlayerId(), kMe);
  EXPECT_TRUE(driver->LastGameModel().has_value());
  errors.shown.back().onTryAgain();
  // The whole list is compared: trying again loads scene 1 once, and nothing loaded a scene before
  // the player asked.
  EXPECT_EQ(loadedScenes, (std::vector<int>{1}));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MatchFaultsTest,
    ::testing::Values(
        MatchFault{"HubClosedWithoutAnError",
                   [](standin::Hub& h, const std::string& id, auto&) { h.Close(id); }},
        MatchFault{"HubClosedWithAnError", [](standin::Hub& h, const std::string& id,
                                              auto&) { h.Close(id, "The game was removed."); }},
        MatchFault{"SocketDropped",
                   [](standin::Hub& h, const std::string& id, auto&) { h.Drop(id); }},
        MatchFault{"FrameLargerThanTheLimit",
                   [](standin::Hub& h, const std::string& id, auto&) {
                     // 4u << 20 is 4,194,304 bytes, so this frame of 4,194,368 goes 64 bytes past
                     // 4 MiB.
                     h.SendFrames(id, {std::string((4u << 20) + 64, 'x')});
                   }},
        MatchFault{"ServerKilled",
                   [](standin::Hub&, const std::string&, standin::FaultProxy& p) {
                     // The hub is left alone here; the fault comes from the proxy's mode alone.
                     p.SetMode(standin::FaultProxy::Mode::Refuse);
                   }}),
    [](const ::testing::TestParamInfo<MatchFault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brimble
