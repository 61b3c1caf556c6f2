#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tree.h"
#include "foundation/net/api_data.h"
#include "foundation/net/http_pump.h"
#include "foundation/net/request_handler.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/loading_screen.h"
#include "platform/http/http_client.h"
#include "platform/json/json.h"
#include "platform/lottie/lottie_image.h"
#include "shop/cards/card_layouts.h"
#include "shop/catalogue/shop_clock.h"
#include "shop/catalogue/shop_models.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/world/shop_world.h"
#include "standin/world/world_state.h"
#include "support/source_tree.h"

namespace brimble::testing {

// Errors as the popup would show them, with the actions of their buttons.
struct ShopErrors : ErrorSink {
  struct Shown {
    std::string message;
    std::optional<ErrorType> type;         // the ErrorType form
    std::optional<HttpErrorCode> failure;  // the transport form
    std::function<void()> onTryAgain;
  };
  std::vector<Shown> shown;

  void ShowErrorMessage(std::string_view message, ErrorType errorType,
                        std::function<void()> onTryAgain, std::function<void()>) override {
    shown.push_back({std::string(message), errorType, std::nullopt, std::move(onTryAgain)});
  }
  void ShowErrorMessage(std::string_view message, HttpErrorCode httpError,
                        std::function<void()> onTryAgain, std::function<void()>) override {
    shown.push_back({std::string(message), std::nullopt, httpError, std::move(onTryAgain)});
  }
  // The button the popup would offer: a transport failure's follows its class.
  bool OffersTryAgain(const Shown& s) const {
    if (s.type) return *s.type == ErrorType::TryAgain;
    return *s.failure == HttpErrorCode::ConnectionError && s.onTryAgain;
  }
};

// The shop's neighbourhood: the stand-in's shop world over real loopback sockets with a signed-in
// player, the REST road, the app-wide task starter, the remote pictures as built-in ones (each
// id its own texture) and a server clock whose device clock moves with the engine's clock.
class ShopFixture : public ::testing::Test {
 public:
  static constexpr int kAvatars = 12;
  static constexpr double kTransportTimeout = 0.3;

  void SetUp() override {
    state = std::make_shared<standin::WorldState>(standin::WorldOptions{});
    world = standin::RegisterShopWorld(server, state);
    ASSERT_TRUE(server.Start());
    standin::WorldAccount account;
    account.displayName = "Sara";
    account.coins = 5000;
    account.gems = 300;
    account.giftCoins = 500;
    account.giftGems = 50;
    accountId = state->AddAccount(account);
    standin::WorldAccount friendAccount;
    friendAccount.displayName = "Nima";
    friendId = state->AddAccount(friendAccount);

    engine.clock().SetMaximumDelta(5);
    engine.scenes().Register(0, [](eng::Scene&) {});
    api.mainIp = api.mainUrl = server.url() + "/";
    api.apiVersion = "api/v1/";
    eng::GameObject* managers = engine.CreateObject("managers");
    auto* pump = managers->AddComponent<HttpPump>();
    pump->settings.apiData = &api;
    pump->settings.errorSink = [this] { return &errors; };
    // A dropped reply fails as a lost connection soon. (A connection closed without a reply
    // does not: the HTTP client sends again once on a fresh connection.)
    pump->settings.postTimeoutSeconds = kTransportTimeout;
    pump->settings.getTimeoutSeconds = kTransportTimeout;
    managers->AddComponent<RequestHandler>()->apiData = &api;
    managers->AddComponent<LoadingScreen>();
    runner = managers->AddComponent<ExternalCoroutineStarter>();
    assets = managers->AddComponent<AddressableManager>();
    for (int i = 0; i < kAvatars; ++i) assets->rawAvatars.push_back(Picture());
    for (int32_t id : standin::ShopWorld::PictureIds())
      assets->rawShopItems.push_back({id, Picture()});
    engine.scenes().LoadScene(0);
    Frame();
    Frame();  // the REST client's delayed start applies the base
    standin::WorldTokens tokens = state->SignIn(accountId, standin::kBazaar, "1.0.0");
    prefs.SetAccessToken(tokens.accessToken);
    prefs.SetRefreshToken(tokens.refreshToken);
  }

  static std::shared_ptr<eng::render::Texture> Picture() {
    return std::make_shared<eng::render::Texture>(2, 2);
  }
  std::shared_ptr<eng::render::Texture> ShopPicture(int32_t id) const {
    return assets->RequestShopItem(id);
  }

  // A canvas of the reference size on a screen of `width` by `height` pixels.
  eng::GameObject* Canvas(int width = 1080, int height = 2520) {
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* root = engine.CreateObject("canvas");
    auto* canvas = root->AddComponent<eng::ui::Canvas>();
    canvas->SetScreen(eng::ui::ScreenInfo::Full(width, height));
    canvas->Refresh();
    return root;
  }

  // The cards' look: plain shapes, the emote ids from 87 on playing a shipped animation.
  static card_layouts::CardLook Look() {
    card_layouts::CardLook look;
    auto animations = std::make_shared<LottieAnimations>();
    auto json = platform::lottie::ReadAnimationFile(
        eng::testing::SourcePath("assets/lottie/pulse.json").string());
    EXPECT_TRUE(json);
    for (int id = 87; id < 100; ++id) animations->models.push_back({json.value_or(""), id});
    look.animations = animations;
    auto packs = std::make_shared<StarterpackSpriteHolder>();
    for (int id = 0; id < 4; ++id)
      packs->StarterPackSprites.push_back({id, eng::render::Sprite::Create(Picture())});
    look.packPictures = packs;
    auto stills = std::make_shared<SpriteHolder>();
    for (int id = 87; id < 100; ++id)
      stills->icons.push_back({id, eng::render::Sprite::Create(Picture())});
    look.emoteStills = stills;
    return look;
  }

  void Frame(double seconds = 1.0 / 60.0) { engine.Step(seconds); }
  // Steps the clocks for `seconds` in frames of `step`.
  void Run(double seconds, double step = 0.1) {
    for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
  }
  // Pumps frames against the real sockets until `condition` holds (bounded).
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 10) {
    return standin::WaitUntil(condition, timeoutSeconds, [this] {
      http.WaitForActivity(2);
      Frame();
    });
  }
  bool RunCalls() {
    return RunUntil([] { return RequestHandler::Instance()->ActiveRequestCount() == 0; });
  }
  size_t Count(std::string_view method, std::string_view route) const {
    return server.requests(method, "/api/v1/" + std::string(route)).size();
  }
  std::vector<standin::Request> Requests(std::string_view method, std::string_view route) const {
    return server.requests(method, "/api/v1/" + std::string(route));
  }
  standin::WorldAccount Account() const { return *state->Account(accountId); }

  // The world's catalogue as the client reads it.
  GetAllShopsResponseModel WorldCatalogue() {
    std::string error;
    auto model = platform::json::FromJson<GetAllShopsResponseModel>(
        platform::json::Dump(world->Catalogue(accountId, server.url())), &error);
    EXPECT_TRUE(model) << error;
    return model.value_or(GetAllShopsResponseModel{});
  }

  // A date `seconds` from the server time now.
  platform::DateTime ServerIn(double seconds) const {
    return platform::DateTime(
        ServerNowTicks() + static_cast<int64_t>(seconds * platform::kTicksPerSecond),
        platform::DateTimeKind::Local);
  }
  // Moves the server clock against the device's.
  void SetServerOffset(double seconds) {
    localTime.SetLocalTimeDifference(static_cast<int64_t>(seconds * platform::kTicksPerSecond));
  }

  standin::Server server;
  std::shared_ptr<standin::WorldState> state;
  std::shared_ptr<standin::ShopWorld> world;
  int64_t accountId = 0;
  int64_t friendId = 0;
  platform::HttpClient http;
  eng::MemoryKeyValueStore store;
  eng::Engine engine;
  // The device clock starts at the machine's local now and moves with the engine's clock.
  const int64_t deviceStart = LocalTime::SystemLocalNow().Ticks();
  LocalTime localTime{[this] {
    return platform::DateTime(
        deviceStart + static_cast<int64_t>(engine.clock().time() * platform::kTicksPerSecond),
        platform::DateTimeKind::Local);
  }};
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  ShopErrors errors;
  ApiData api;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, &http}};
  ExternalCoroutineStarter* runner = nullptr;
  AddressableManager* assets = nullptr;
};

// Cards made under a canvas of the reference size, in the tests' look.
class CardsFixture : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    canvas = Canvas();
  }
  template <class Make>
  auto Card(Make make) {
    eng::Engine::ConstructionScope building(engine);
    return make(*canvas);
  }

  eng::GameObject* canvas = nullptr;
  card_layouts::CardLook look = Look();
};

}  // namespace brimble::testing
