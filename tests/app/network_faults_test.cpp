// Network faults during the start-up chain, through a fault proxy and the stand-in's faulty
// replies: each ends on an error popup with a way on, never a crash or a hang, and the
// device's account stays as it was. A fault that passes is got over by the popup's button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app_run.h"
#include "foundation/ui/names.h"
#include "standin/fault_proxy.h"
#include "standin/world/faults_world.h"

namespace brimble::testing {
namespace {

using standin::Reply;
namespace routes = standin::routes;

uint16_t PortOf(const std::string& url) {
  const size_t colon = url.rfind(':');
  return static_cast<uint16_t>(std::stoi(url.substr(colon + 1)));
}

// The app talks to the world through a proxy that can play the network's faults.
struct ProxiedRun {
  std::unique_ptr<standin::FaultProxy> proxy;
  AppRun run{[this](AppConfig& config) {
    proxy = std::make_unique<standin::FaultProxy>(PortOf(config.serverBase));
    EXPECT_TRUE(proxy->Start());
    config.serverBase = proxy->url();
  }};
};

struct StartUpFault {
  const char* name;
  // Puts the fault on the player-data call, the chain's fifth step.
  std::function<Reply(standin::FaultProxy&)> reply;
};

void PrintTo(const StartUpFault& fault, std::ostream* out) {
  *out << fault.name;
}

const std::string kGameData = "api/v1/" + std::string(routes::kGameData);

class StartUpFaultsTest : public ::testing::TestWithParam<StartUpFault> {};

TEST_P(StartUpFaultsTest, EndsOnAPopupWithAWayOnAndTheAccountKept) {
  ProxiedRun proxied;
  AppRun& run = proxied.run;
  ASSERT_TRUE(run.runtime);
  run.SignedIn();
  const std::string access = run.prefs().GetAccessToken();
  const std::string refresh = run.prefs().GetRefreshToken();
  const std::string device = run.prefs().GetDeviceId();
  standin::FaultProxy& proxy = *proxied.proxy;
  const StartUpFault& fault = GetParam();
  run.server.Route("GET", kGameData, [&](const standin::Request&) { return fault.reply(proxy); });
  run.Start();

  ASSERT_TRUE(run.RunUntil([&] { return !run.ShownError().empty(); }, 30));
  ErrorHandler* errors = run.Find<ErrorHandler>();
  const bool restart = run.RestartOffered();
  const bool leave = AppRun::Shows(errors->returnButton);
  EXPECT_TRUE(restart || leave || AppRun::Shows(errors->tryAgainButton));
  EXPECT_FALSE(run.MenuUsable());
  EXPECT_EQ(run.prefs().GetAccessToken(), access);
  EXPECT_EQ(run.prefs().GetRefreshToken(), refresh);
  EXPECT_EQ(run.prefs().GetDeviceId(), device);
  EXPECT_EQ(run.state().AccountCount(), 1);

  // The network is well again.
  proxy.SetMode(standin::FaultProxy::Mode::Pass);
  standin::RegisterPlayerWorld(run.server, run.world.state);
  if (restart) {
    errors->Restart();
    ASSERT_TRUE(run.RunUntil([&] { return run.MenuUsable(); }));
    EXPECT_EQ(run.TopBarName(), "Sara");
    EXPECT_EQ(run.state().AccountCount(), 1);
  } else if (leave) {
    AppRun::Click(errors->returnButton);
    run.RunFor(0.1);
    EXPECT_TRUE(run.engine.quitRequested()) << "leaving stops the app";
  }
}

// The stand-in's named faults, as `brimble-standin --fault NAME` plays them.
StartUpFault Named(const char* test, const char* name) {
  return {test, [name](auto&) { return *standin::NamedFault(name); }};
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StartUpFaultsTest,
    ::testing::Values(StartUpFault{"ServerKilled",
                                   [](standin::FaultProxy& p) {
                                     p.SetMode(standin::FaultProxy::Mode::Refuse);
                                     return Reply::Dropped();
                                   }},
                      Named("AcceptedNeverAnswered", "no-answer"), Named("Garbage", "garbage"),
                      Named("HtmlErrorPage", "html-error"), Named("OversizedBody", "oversized"),
                      Named("BodyCutShort", "cut-body"),
                      Named("RedirectToAnotherHost", "redirect")),
    [](const ::testing::TestParamInfo<StartUpFault>& info) {
      return std::string(info.param.name);
    });

// The REST road follows redirects; one to another host never takes the player's token along.
TEST(StartUpFaults, ARedirectToAnotherHostNeverCarriesTheToken) {
  standin::Server elsewhere;
  elsewhere.Route("GET", "steal", Reply::Envelope(0));
  ASSERT_TRUE(elsewhere.Start());
  AppRun run;
  ASSERT_TRUE(run.runtime);
  run.SignedIn();
  // "localhost" is another host than the game server's 127.0.0.1, to the transport.
  const std::string away = "http://localhost:" + std::to_string(elsewhere.port()) + "/steal";
  run.server.Route("GET", kGameData, Reply::Status(302).WithHeader("Location", away));
  run.Start();
  ASSERT_TRUE(run.RunUntil([&] { return !elsewhere.requests("GET", "/steal").empty(); }));
  for (const standin::Request& r : elsewhere.requests())
    EXPECT_FALSE(r.hasHeader("Authorization")) << r.header("Authorization");
}

}  // namespace
}  // namespace brimble::testing
