#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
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
#include "foundation/ui/error_sink.h"
#include "foundation/ui/loading_screen.h"
#include "platform/http/http_client.h"
#include "platform/json/json.h"
#include "standin/server.h"
#include "standin/wait.h"

namespace brimble::testing {

struct Payload {
  int32_t Value = 0;
  std::string Name;
};
BRIMBLE_JSON(Payload, Value, Name)

// Errors the app would put in its popup.
struct RecordingErrorSink : ErrorSink {
  struct Shown {
    std::string message;
    ErrorType type;
  };
  std::vector<Shown> shown;
  void ShowErrorMessage(std::string_view message, ErrorType errorType, std::function<void()>,
                        std::function<void()>) override {
    shown.push_back({std::string(message), errorType});
  }
  void ShowErrorMessage(std::string_view message, HttpErrorCode, std::function<void()>,
                        std::function<void()>) override {
    shown.push_back({std::string(message), ErrorType::Close});
  }
};

// The app's net side against the in-process stand-in: the pump, the REST client and a loading
// screen on a persistent object, a task runner standing in for the shared starter, scene 1
// active and scene 0 registered for restarts.
class NetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    engine.clock().SetMaximumDelta(5);
    engine.scenes().Register(0, [](eng::Scene&) {});
    engine.scenes().Register(1, [](eng::Scene&) {});
    api.mainIp = api.mainUrl = server.url() + "/";
    api.apiVersion = "api/v1/";
    api.refreshTokensApi = "Auth/RefreshTokens";

    eng::GameObject* managers = engine.CreateObject("managers");
    pump = managers->AddComponent<HttpPump>();
    pump->settings.apiData = &api;
    pump->settings.errorSink = [this] { return &errors; };
    handler = managers->AddComponent<RequestHandler>();
    handler->apiData = &api;
    loading = managers->AddComponent<LoadingScreen>();
    runner = managers->AddComponent<ExternalCoroutineStarter>();
    engine.scenes().LoadScene(1);
    Frame();
    Frame();  // the REST client's delayed start applies the base
    prefs.SetAccessToken("access-1");
    prefs.SetRefreshToken("refresh-1");
  }

  void Frame(double seconds = 1.0 / 60.0) { engine.Step(seconds); }

  // Pumps frames against the real sockets until `condition` holds (bounded).
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 10) {
    return standin::WaitUntil(condition, timeoutSeconds, [this] {
      http.WaitForActivity(2);
      Frame();
    });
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

  standin::Server server;
  standin::Server refused;
  platform::HttpClient http;
  eng::MemoryKeyValueStore store;
  LocalTime localTime;
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  RecordingErrorSink errors;
  ApiData api;
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, &http}};
  HttpPump* pump = nullptr;
  RequestHandler* handler = nullptr;
  LoadingScreen* loading = nullptr;
  ExternalCoroutineStarter* runner = nullptr;
};

}  // namespace brimble::testing
