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
#include "support/rest_rig.h"
#include "support/source_tree.h"

namespace brimble::testing {

// The shop's neighbourhood: the stand-in's shop world over real loopback sockets with a signed-in
// player, the REST road, the app-wide task starter, the remote pictures as built-in ones (each
// id its own texture) and a server clock whose device clock moves with the engine's clock.
class ShopFixture : public RestRig {
 public:
  static constexpr int kAvatars = 12;
  // Long enough for a loopback reply on a loaded machine under the sanitizers; a dropped reply
  // costs a test this much real time.
  static constexpr double kTransportTimeout = 2;

  ShopFixture() { deviceClockFollowsEngine = true; }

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

    // A dropped reply fails as a lost connection soon. (A connection closed without a reply
    // does not: the HTTP client sends again once on a fresh connection.)
    StartRoad({.scene = 0,
               .refreshRoute = false,
               .transportTimeout = kTransportTimeout,
               .beforeLoad = [this](eng::GameObject& managers) {
                 assets = managers.AddComponent<AddressableManager>();
                 for (int i = 0; i < kAvatars; ++i) assets->rawAvatars.push_back(Picture());
                 for (int32_t id : standin::ShopWorld::PictureIds())
                   assets->rawShopItems.push_back({id, Picture()});
               }});
    SignInAs(*state, accountId);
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

  // Steps the clocks for `seconds` in frames of `step`.
  void Run(double seconds, double step = 0.1) { RestRig::Run(seconds, step); }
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

  std::shared_ptr<standin::WorldState> state;
  std::shared_ptr<standin::ShopWorld> world;
  int64_t accountId = 0;
  int64_t friendId = 0;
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
