#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/ui_tree.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/errors/not_enough_currency_popup.h"
#include "platform/device/fake_device.h"
#include "standin/world/tables_world.h"
#include "support/rest_rig.h"

namespace brimble::testing {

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
class LobbyFixture : public RestRig {
 protected:
  static constexpr int64_t kMyId = 4242;
  static constexpr int32_t kMyAvatar = 6;

  void SetUp() override {
    ASSERT_TRUE(server.Start());
    world = standin::RegisterTablesWorld(server);
    engine.random().Seed(7);
    StartRoad();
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

  size_t Count(std::string_view method, std::string_view path) const {
    return server.requests(method, path).size();
  }

  standin::TablesWorld world;
  eng::GameObject* menu = nullptr;
  GameDataManager* data = nullptr;
  ShortPopup* shortPopup = nullptr;
  platform::device::FakeDevice device;
};

}  // namespace brimble::testing
