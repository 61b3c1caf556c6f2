#include "foundation/startup/app_config.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/source_tree.h"

namespace brimble {
namespace {

std::filesystem::path ShippedSettings() {
  return eng::testing::SourcePath("config/brimble.json");
}

TEST(AppConfig, ShippedFileHoldsTheBuiltInValues) {
  eng::LogCapture logs;
  const AppConfig shipped = LoadAppConfig(ShippedSettings());
  EXPECT_TRUE(logs.lines().empty());
  const AppConfig defaults = DefaultAppConfig();
  EXPECT_EQ(shipped.serverBase, defaults.serverBase);
  EXPECT_EQ(shipped.testServer, defaults.testServer);
  EXPECT_EQ(shipped.serverDirectoryUrl, defaults.serverDirectoryUrl);
  EXPECT_TRUE(shipped.serverDirectoryUrl.ends_with("/api/server/gettarnbrimbleserver"));
  EXPECT_EQ(shipped.connectivityProbeUrl, defaults.connectivityProbeUrl);
  EXPECT_EQ(shipped.apiVersion, defaults.apiVersion);
  EXPECT_EQ(shipped.refreshTokensApi, defaults.refreshTokensApi);
  EXPECT_EQ(shipped.mainHubPath, defaults.mainHubPath);
  EXPECT_EQ(shipped.gameHubPath, defaults.gameHubPath);
  EXPECT_EQ(shipped.groupHubPath, defaults.groupHubPath);
  EXPECT_EQ(shipped.developerAccount, "");
  EXPECT_EQ(shipped.targetFrameRate, defaults.targetFrameRate);
  EXPECT_EQ(shipped.routes, defaults.routes);
  for (const auto& [owner, routes] : shipped.routes)
    for (const auto& [name, route] : routes) EXPECT_FALSE(route.empty()) << owner << "." << name;
  EXPECT_EQ(shipped.Route("StartUp", "startUpAPI"), "Startup/GetStartupData");

  const ApiData api = MakeApiData(shipped);
  EXPECT_EQ(api.mainIp, shipped.serverBase);
  EXPECT_EQ(api.GetRefreshTokenApi(),
            shipped.serverBase + shipped.apiVersion + shipped.refreshTokensApi);
  EXPECT_EQ(api.SignalRGameHubUrl(), shipped.serverBase + shipped.gameHubPath);
}

TEST(AppConfig, FaultyValuesKeepTheirDefaults) {
  eng::LogCapture logs;
  const AppConfig c = ParseAppConfig(
      R"({"server":{"base":"http://h:1","apiVersion":5},"hubs":[],"routes":{"News":{"newsApi":"N/X"}},)"
      R"("display":{"targetFrameRate":-30}})");
  EXPECT_EQ(c.serverBase, "http://h:1/");
  EXPECT_EQ(c.apiVersion, DefaultAppConfig().apiVersion);
  EXPECT_EQ(c.mainHubPath, DefaultAppConfig().mainHubPath);
  EXPECT_EQ(c.Route("News", "newsApi"), "N/X");
  EXPECT_EQ(c.Route("StartUp", "startUpAPI"), "Startup/GetStartupData");
  EXPECT_EQ(c.targetFrameRate, DefaultAppConfig().targetFrameRate);
  EXPECT_EQ(logs.Count(kAppSettingsFault), 3);
  EXPECT_EQ(c.Route("News", "nothing"), "");
  EXPECT_TRUE(logs.Contains(std::string(kNoRouteConfigured) + "News.nothing"));
  EXPECT_EQ(ParseAppConfig("not json").serverBase, DefaultAppConfig().serverBase);
}

TEST(AppConfig, ServerArgumentMovesBaseAndDirectoryAndALoopbackServerTakesTheProbe) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string base;
    std::string probe;  // empty: the shipped probe
  };
  const std::string shipped = DefaultAppConfig().serverBase;
  const Case cases[] = {
      {{"--headless"}, true, shipped, ""},
      {{"--server", "http://127.0.0.1:5000"},
       true,
       "http://127.0.0.1:5000/",
       "http://127.0.0.1:5000/"},
      {{"--frames", "3", "--server=http://127.0.0.1:6000/"},
       true,
       "http://127.0.0.1:6000/",
       "http://127.0.0.1:6000/"},
      {{"--server", "http://localhost:7000/x"},
       true,
       "http://localhost:7000/x/",
       "http://localhost:7000/x/"},
      {{"--server", "http://[::1]:7000"}, true, "http://[::1]:7000/", "http://[::1]:7000/"},
      // A server elsewhere keeps the outside probe: reaching it is what tells offline from down.
      {{"--server", "https://test.example.org/"}, true, "https://test.example.org/", ""},
      {{"--server", "http://127.0.0.1.example.org/"}, true, "http://127.0.0.1.example.org/", ""},
      {{"--server", "127.0.0.1:5000"}, false, shipped, ""},
      {{"--server"}, false, shipped, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    eng::LogCapture logs;
    AppConfig config = DefaultAppConfig();
    EXPECT_EQ(ApplyCommandLine(config, c.args), c.ok);
    EXPECT_EQ(config.serverBase, c.base);
    EXPECT_EQ(config.connectivityProbeUrl,
              c.probe.empty() ? DefaultAppConfig().connectivityProbeUrl : c.probe);
    if (c.base != shipped) {
      EXPECT_EQ(config.serverDirectoryUrl, c.base + "api/server/gettarnbrimbleserver");
    }
  }
}

}  // namespace
}  // namespace brimble
