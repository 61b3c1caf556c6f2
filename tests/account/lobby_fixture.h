#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/ui_tree.h"
#include "foundation/net/api_data.h"
#include "foundation/net/http_pump.h"
#include "foundation/net/request_handler.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/not_enough_currency_popup.h"
#include "foundation/ui/loading_screen.h"
#include "platform/device/fake_device.h"
#include "platform/http/http_client.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/world/tables_world.h"

namespace brimble::testing {

// Errors as the popup would show them, with the actions of their buttons.
struct ErrorLog : ErrorSink {
  struct Shown {
    std::string message;
    std::optional<ErrorType> type;         // the ErrorType form
    std::optional<HttpErrorCode> failure;  // the transport form
    std::function<void()> onTryAgain;
    std::function<void()> onClose;
  };
  std::vector<Shown> shown;

  void ShowErrorMessage(std::string_view message, ErrorType errorType,
                        std::function<void()> onTryAgain, std::function<void()> onClose) override {
    shown.push_back(
        {std::string(message), errorType, std::nullopt, std::move(onTryAgain), std::move(onClose)});
  }
  void ShowErrorMessage(std::string_view message, HttpErrorCode httpError,
                        std::function<void()> onTryAgain, std::function<void()> onClose) override {
    shown.push_back(
        {std::string(message), std::nullopt, httpError, std::move(onTryAgain), std::move(onClose)});
  }
};

// The not-enough-currency popup: records its openings; Follow() is a tap on its shop button.
class ShortPopup : public NotEnoughCurrencyPopup {
 public:
  std::vector<ShopType> opened;
  std::function<void()> callback;
  void ShowNotEnoughCurrency(ShopType shopType, std::function<void()> onFollow) override {
    opened.push_back(shopType);
    callback = std::move(onFollow);
  }
  void Follow() {
    if (callback) callback();
  }
};

// The menu's net side against the in-process stand-in serving the tables world, the player's
// data store with a balance, a level and an avatar, and a scene to build screens in.
class LobbyFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kMyId = 4242;
  static constexpr int32_t kMyAvatar = 6;

  void SetUp() override {
    ASSERT_TRUE(server.Start());
    world = standin::RegisterTablesWorld(server);
    engine.clock().SetMaximumDelta(5);
    engine.random().Seed(7);
    engine.scenes().Register(0, [](eng::Scene&) {});
    engine.scenes().Register(1, [](eng::Scene&) {});
    api.mainIp = api.mainUrl = server.url() + "/";
    api.apiVersion = "api/v1/";
    api.refreshTokensApi = "Auth/RefreshTokens";

    eng::GameObject* managers = engine.CreateObject("managers");
    auto* pump = managers->AddComponent<HttpPump>();
    pump->settings.apiData = &api;
    pump->settings.errorSink = [this] { return &errors; };
    auto* handler = managers->AddComponent<RequestHandler>();
    handler->apiData = &api;
    managers->AddComponent<LoadingScreen>();
    runner = managers->AddComponent<ExternalCoroutineStarter>();
    engine.scenes().LoadScene(1);
    Frame();
    Frame();  // the REST client's delayed start applies the base
    prefs.SetAccessToken("access-1");
    prefs.SetRefreshToken("refresh-1");
    prefs.SetPlayerId(kMyId);

    eng::Engine::ConstructionScope building(engine);
    menu = engine.CreateObject("menu");
    eng::ui::RectTransform::Of(*menu)->SetSizeDelta({1080, 2520});
    data = menu->AddComponent<GameDataManager>();
    auto* avatar = eng::ui::CreateUiObject(*menu, "my avatar")->AddComponent<AvatarHolder>();
    avatar->AvatarId = kMyAvatar;
    data->avatarHolder = avatar;
    SetAccount(1500, 7);
    shortPopup = eng::ui::CreateUiObject(*menu, "short")->AddComponent<ShortPopup>();
  }

  void SetAccount(int32_t coins, int32_t level) {
    data->GameData.AccountDetails.Coins = coins;
    data->GameData.AccountDetails.Level = level;
  }

  void Frame(double seconds = 1.0 / 60.0) { engine.Step(seconds); }
  // Steps the clock for `seconds` in frames of `step`.
  void Run(double seconds, double step = 0.05) {
    for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
  }
  // Pumps frames against the real sockets until `condition` holds (bounded).
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 10) {
    return standin::WaitUntil(condition, timeoutSeconds, [this] {
      http.WaitForActivity(2);
      Frame();
    });
  }
  // Runs frames until no REST call is in flight.
  bool RunCalls() {
    return RunUntil([] { return RequestHandler::Instance()->ActiveRequestCount() == 0; });
  }
  size_t Count(std::string_view method, std::string_view path) const {
    return server.requests(method, path).size();
  }

  standin::Server server;
  standin::TablesWorld world;
  platform::HttpClient http;
  eng::MemoryKeyValueStore store;
  LocalTime localTime;
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  ErrorLog errors;
  ApiData api;
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, &http}};
  ExternalCoroutineStarter* runner = nullptr;
  eng::GameObject* menu = nullptr;
  GameDataManager* data = nullptr;
  ShortPopup* shortPopup = nullptr;
  platform::device::FakeDevice device;
};

}  // namespace brimble::testing
