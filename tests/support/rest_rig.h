#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/memory_key_value_store.h"
#include "foundation/net/api_data.h"
#include "foundation/net/http_pump.h"
#include "foundation/net/request_handler.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/loading_screen.h"
#include "platform/http/http_client.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/world/world_state.h"
#include "support/error_log.h"

namespace brimble::testing {

// Pumps `engine`'s frames against the real sockets of `http` until `condition` holds (bounded
// by real time, since the replies come from the stand-in's own thread).
inline bool RunUntil(eng::Engine& engine, platform::HttpClient& http,
                     const std::function<bool()>& condition, double timeoutSeconds = 10) {
  return standin::WaitUntil(condition, timeoutSeconds, [&] {
    http.WaitForActivity(2);
    engine.Step(1.0 / 60.0);
  });
}

struct RestRoadOptions {
  double maximumDelta = 5;
  int scene = 1;  // loaded once the managers are in place; 0 and 1 are registered
  bool loadingScreen = true;
  bool refreshRoute = true;     // the token refresh route is set
  double transportTimeout = 0;  // of the pump's calls; 0: the pump's own
  // Runs once the managers are in place, before the scene loads (more managers, say).
  std::function<void(eng::GameObject& managers)> beforeLoad;
};

// The managers of the REST road, on one persistent object.
struct RestRoad {
  HttpPump* pump = nullptr;
  RequestHandler* handler = nullptr;
  LoadingScreen* loading = nullptr;  // none unless asked for
  ExternalCoroutineStarter* runner = nullptr;
};

// Adds the pump, the REST client, the loading screen and the shared task starter with the API
// at `serverUrl`, loads the scene and runs the two frames in which the REST client applies its
// base; the transport's failures go to `errors`.
inline RestRoad StartRestRoad(eng::Engine& engine, ApiData& api, const std::string& serverUrl,
                              ErrorSink& errors, const RestRoadOptions& options) {
  engine.clock().SetMaximumDelta(options.maximumDelta);
  engine.scenes().Register(0, [](eng::Scene&) {});
  engine.scenes().Register(1, [](eng::Scene&) {});
  api.mainIp = api.mainUrl = serverUrl + "/";
  api.apiVersion = "api/v1/";
  if (options.refreshRoute) api.refreshTokensApi = "Auth/RefreshTokens";

  RestRoad road;
  eng::GameObject* managers = engine.CreateObject("managers");
  road.pump = managers->AddComponent<HttpPump>();
  road.pump->settings.apiData = &api;
  road.pump->settings.errorSink = [sink = &errors] { return sink; };
  if (options.transportTimeout > 0) {
    road.pump->settings.postTimeoutSeconds = options.transportTimeout;
    road.pump->settings.getTimeoutSeconds = options.transportTimeout;
  }
  road.handler = managers->AddComponent<RequestHandler>();
  road.handler->apiData = &api;
  if (options.loadingScreen) road.loading = managers->AddComponent<LoadingScreen>();
  road.runner = managers->AddComponent<ExternalCoroutineStarter>();
  if (options.beforeLoad) options.beforeLoad(*managers);
  engine.scenes().LoadScene(options.scene);
  engine.Step(1.0 / 60.0);
  engine.Step(1.0 / 60.0);  // the REST client's delayed start applies the base
  return road;
}

// The app's REST road against the in-process stand-in, as fixtures share it: the server, the
// HTTP client, the player data store with its clock, the app services, and the road's managers.
// A fixture registers its worlds on `server`, starts it, then calls StartRoad.
class RestRig : public ::testing::Test {
 public:
  void StartRoad(const RestRoadOptions& options) {
    const RestRoad road = StartRestRoad(engine, api, server.url(), errors, options);
    pump = road.pump;
    handler = road.handler;
    loading = road.loading;
    runner = road.runner;
  }
  void StartRoad() { StartRoad(RestRoadOptions{}); }

  // Signs `accountId` in on `state` and stores the tokens as an earlier sign-in would have.
  standin::WorldTokens SignInAs(standin::WorldState& state, int64_t accountId,
                                std::string version = "1.0.0") {
    standin::WorldTokens tokens = state.SignIn(accountId, standin::kBazaar, std::move(version));
    prefs.SetAccessToken(tokens.accessToken);
    prefs.SetRefreshToken(tokens.refreshToken);
    return tokens;
  }

  void Frame(double seconds = 1.0 / 60.0) { engine.Step(seconds); }
  // Steps the clock for `seconds` in frames of `step`.
  void Run(double seconds, double step = 0.05) {
    for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
  }
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 10) {
    return testing::RunUntil(engine, http, condition, timeoutSeconds);
  }
  // Runs frames until no REST call is in flight.
  bool RunCalls() {
    return RunUntil([] { return RequestHandler::Instance()->ActiveRequestCount() == 0; });
  }
  // Runs frames until the HTTP client holds no transfer: whatever the app has sent by now has
  // reached the stand-in and been answered, or was dropped, so a check that nothing was sent or
  // nothing came back ends on this rather than on a wait.
  bool RunTransfers() {
    return RunUntil([this] { return http.inFlight() == 0; });
  }
  std::vector<standin::Request> Requests(std::string_view method, std::string_view route) const {
    return server.requests(method, "/api/v1/" + std::string(route));
  }
  size_t Count(std::string_view method, std::string_view route) const {
    return Requests(method, route).size();
  }

  // The device's clock in ticks: the machine's local now at the start, then, where
  // `deviceClockFollowsEngine`, moving only with the engine's clock.
  int64_t DeviceTicks() const {
    if (!deviceClockFollowsEngine) return LocalTime::SystemLocalNow().Ticks();
    return deviceStart + EngineTicks();
  }
  int64_t EngineTicks() const {
    return static_cast<int64_t>(engine.clock().time() * platform::kTicksPerSecond);
  }

  standin::Server server;
  platform::HttpClient http;
  eng::MemoryKeyValueStore store;
  ErrorLog errors;  // outlives the engine, whose shut-down may still report
  eng::Engine engine;
  bool deviceClockFollowsEngine = false;
  int64_t deviceStart = LocalTime::SystemLocalNow().Ticks();
  LocalTime localTime{
      [this] { return platform::DateTime(DeviceTicks(), platform::DateTimeKind::Local); }};
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  ApiData api;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, &http}};
  HttpPump* pump = nullptr;
  RequestHandler* handler = nullptr;
  LoadingScreen* loading = nullptr;
  ExternalCoroutineStarter* runner = nullptr;
};

}  // namespace brimble::testing
