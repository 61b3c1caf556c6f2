#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/login/login.h"
#include "account/login/login_view.h"
#include "engine/core/engine.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/net/api_data.h"
#include "foundation/net/http_pump.h"
#include "foundation/net/request_handler.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/popups/popup_style.h"
#include "platform/analytics/recording_sink.h"
#include "platform/http/http_client.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "support/rest_rig.h"

namespace brimble::testing {

// A token reply with code `code`.
inline standin::Reply TokenReply(int code, std::string access = "access-9",
                                 std::string refresh = "refresh-9", int expire = 3600) {
  return standin::Reply::Envelope(
      code, code == 0 ? "" : "refused",
      {{"AccessToken", access}, {"RefreshToken", refresh}, {"Expire", expire}});
}

// The sign-in screen of scene 0 against the in-process stand-in: the REST client and the
// shared starter on a persistent object, the analytics facade ready, the screen built by its
// builder and its scene changes recorded. The device clock follows the engine's clock, so
// stepping the engine moves local time too.
class LoginFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    const RestRoad road =
        StartRestRoad(engine, api, server.url(), errors,
                      {.maximumDelta = 3600,
                       .loadingScreen = false,
                       .refreshRoute = false,
                       .beforeLoad = [this](eng::GameObject& managers) {
                         analytics = managers.AddComponent<GameAnalyticsManager>(sink, "");
                       }});
    pump = road.pump;
    handler = road.handler;
    shared = road.runner;
    analytics->Initialize();
    ASSERT_TRUE(sink.CompleteGameAnalyticsInitialization());
    sink.Clear();

    {
      // Closed before the first frame, so that the screen is awake when it starts.
      eng::Engine::ConstructionScope building(engine);
      eng::GameObject* root = engine.CreateObject("Canvas");
      eng::ui::RectTransform::Of(*root);
      root->AddComponent<eng::ui::Canvas>();
      screen = BuildLoginScreen(*root, PopupStyle{});
      login = screen.login;
      login->errorSink = [this] { return &errors; };
      login->loadScene = [this](int scene) { scenesLoaded.push_back(scene); };
      login->platformVersion = "1.4.0";
    }
    Frame();
  }

  void Frame(double seconds = 1.0 / 60.0) { engine.Step(seconds); }
  // Pumps frames against the real sockets until `condition` holds (bounded).
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 10) {
    return testing::RunUntil(engine, http, condition, timeoutSeconds);
  }
  // Runs frames until no request is in flight and no task of the screen or the starter runs.
  bool Settle() {
    return RunUntil([this] {
      return handler->ActiveRequestCount() == 0 && shared->RunningTaskCount() == 0 &&
             login->RunningTaskCount() == 0;
    });
  }
  // Runs the lookup as start-up does: on the shared starter, to its end.
  GuestLookup LookUp() {
    shared->StartTask(login->GetGuestAccount());
    EXPECT_TRUE(Settle());
    return login->Lookup();
  }

  static std::string Path(std::string_view route) { return "api/v1/" + std::string(route); }
  void Answer(std::string_view route, standin::Reply reply) {
    server.Route(route.rfind("Auth/GetGuestAccount", 0) == 0 ? "GET" : "POST", Path(route),
                 std::move(reply));
  }
  // The design events sent, without the facade's own start-up report.
  std::vector<std::string> DesignEvents() const {
    std::vector<std::string> names;
    for (const auto& r : sink.Calls("game", "design")) {
      std::string name = r.value("name", "");
      if (name.rfind("Startup:", 0) != 0) names.push_back(std::move(name));
    }
    return names;
  }
  bool Shown(const eng::Handle<eng::GameObject>& o) const { return o && o->activeSelf(); }
  template <class T>
  bool Shown(const eng::Handle<T>& c) const {
    return c && c->gameObject().activeSelf();
  }
  void Click(eng::ui::Button* button) { button->onClick().Invoke(); }

  platform::DateTime DeviceNow() const {
    return platform::DateTime(start_.Ticks() + static_cast<int64_t>(engine.clock().unscaledTime() *
                                                                    platform::kTicksPerSecond),
                              platform::DateTimeKind::Local);
  }

  standin::Server server;
  platform::HttpClient http;
  eng::MemoryKeyValueStore store;
  platform::DateTime start_ =
      *platform::DateTime::FromCivil({2025, 3, 20, 10, 0, 0}, platform::DateTimeKind::Local);
  LocalTime localTime{[this] { return DeviceNow(); }};
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("raw-device"); }};
  ErrorLog errors;
  platform::analytics::RecordingAnalyticsSink sink;
  ApiData api;
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, &http}};
  HttpPump* pump = nullptr;
  RequestHandler* handler = nullptr;
  ExternalCoroutineStarter* shared = nullptr;
  GameAnalyticsManager* analytics = nullptr;
  LoginScreenParts screen;
  Login* login = nullptr;
  std::vector<int> scenesLoaded;
};

}  // namespace brimble::testing
