#pragma once
#include <string>
#include <vector>

#include "foundation/player/game_data_models.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/state/prefs_records.h"
#include "match/interaction/talk_views.h"
#include "tests/match/engine/match_world_fixture.h"

namespace brimble::testing {

// The driver with the table's talk built and wired as in the match scene, against the
// stand-in's match world; the local player holds `coins` and `gems` in the stored account data.
class TalkFixture : public MatchWorldFixture {
 public:
  void StartTalk(standin::MatchWorldOptions options = {}, int32_t coins = 100, int32_t gems = 5,
                 TableType table = TableType::Pro) {
    GameDataResponseModel data;
    data.AccountDetails.Coins = coins;
    data.AccountDetails.Gems = gems;
    prefs.StoreGameData(data);
    prefs.SetTableInfo(TableInfo{200, table});
    // The local player is kMe whatever id the caller's options carry.
    options.localPlayerId = kMe;
    world = standin::RegisterMatchWorld(server, options);
    Build(true);
    {
      eng::Engine::ConstructionScope scope(engine);
      engine.CreateObject("Wealth")->AddComponent<WealthManager>();
      eng::GameObject* layer = engine.CreateObject("Talk");
      layer->SetParent(canvasRoot);
      eng::ui::RectTransform::Of(*layer)->Stretch();
      talk = BuildTableTalk(*layer, TestStyle(), parts);
      WireTableTalk(*driver, talk, std::make_shared<LottieAnimations>(), {});
    }
    // The answer is made from the world at the time of asking, so tokens spent since the start are
    // already missing from it.
    driver->links.requestInventory = [this](std::function<void(const InventoryModel&)> done) {
      InventoryModel model;
      model.Emojis = world->emojis();
      // The options only name the coupon types; the number comes from the world, since the
      // options' count is the one the match began with.
      for (const auto& [type, count] : world->options().coupons)
        model.GiftCoupons.push_back({static_cast<GiftType>(type), world->coupons(type)});
      model.Emotes = world->options().emotes;
      done(model);
    };
    // A failed assertion here leaves StartTalk only, and the test body still goes on.
    ASSERT_TRUE(RunUntil([&] { return driver->LastGameModel().has_value(); }));
    Listen();
    ASSERT_TRUE(RunUntil([&] { return driver->giftingReady(); }, 5));
  }

  int32_t StoredCoins() {
    // The stored record is dereferenced unchecked, so it must exist; StartTalk writes it.
    return prefs.GetStoredGameData<GameDataResponseModel>()->AccountDetails.Coins;
  }
  int32_t StoredGems() {
    return prefs.GetStoredGameData<GameDataResponseModel>()->AccountDetails.Gems;
  }
  // What the world relayed, said by anyone.
  std::vector<std::string> Talk() {
    std::vector<std::string> said;
    for (const auto& [who, what] : world->talk()) said.push_back(what);
    return said;
  }

  TableTalkParts talk;
};

}  // namespace brimble::testing
