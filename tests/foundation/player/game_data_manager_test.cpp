// Applying the account data to the menu, re-applying it, and balance changes.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/player/levelup_animation.h"
#include "foundation/player/player_log_lines.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/names.h"
#include "player_fixture.h"

namespace brimble::testing {
namespace {

class GameDataManagerTest : public PlayerFixture {};

TEST_F(GameDataManagerTest, AppliedDataFillsTheTopBarAndStoresIt) {
  GameDataResponseModel data = SampleData();
  data.AccountDetails.DisplayName = "<b>Sara</b>";
  data.AccountDetails.Avatar = 12;
  auto* avatar = eng::ui::CreateUiObject(*menu, "avatar")->AddComponent<AvatarHolder>();
  manager->avatarHolder = avatar;
  int continued = 0;
  manager->UpdateGameData(data, [&] { ++continued; });

  EXPECT_EQ(manager->coinsText->text(), "1500");
  EXPECT_EQ(manager->gemsText->text(), "40");
  EXPECT_EQ(manager->giftCoinsText->text(), "3");
  EXPECT_EQ(manager->giftGemsText->text(), "2");
  EXPECT_EQ(manager->levelText->text(), "7");
  EXPECT_EQ(manager->trophyText->text(), "880");
  // A player's name shows as typed: its tags are escaped, not applied.
  EXPECT_EQ(manager->nameText->text(), eng::text::EscapeRichText("<b>Sara</b>"));
  EXPECT_NE(manager->nameText->text(), "<b>Sara</b>");
  EXPECT_EQ(manager->Level, 7);
  EXPECT_EQ(avatar->AvatarId, 12);
  EXPECT_EQ(prefs.GetPlayerId(), 4242);
  ASSERT_TRUE(Stored());
  EXPECT_EQ(Stored()->AccountDetails.Coins, 1500);
  EXPECT_EQ(groupSetUps, std::vector<bool>{true});
  EXPECT_EQ(friendSetUps, 1);
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(nameChanges.empty());
}

TEST_F(GameDataManagerTest, ReapplyingRefreshesButRunsStartupEffectsOnce) {
  // A player without a name whose tutorial is still ahead: the first application loads the
  // tutorial and sets the groups up 6 s later.
  GameDataResponseModel data = SampleData();
  data.AccountDetails.DisplayName.clear();
  data.AccountDetails.LevelUpCoinReward = 250;
  eng::GameObject* panel = eng::ui::CreateUiObject(*menu, "level-up panel");
  auto* levelup = panel->AddComponent<LevelupAnimation>();
  panel->SetActive(false);
  manager->levelupAnimation = levelup;

  int continued = 0;
  manager->UpdateGameData(data, [&] { ++continued; });
  EXPECT_EQ(scenesLoaded, std::vector<int>{2});
  EXPECT_TRUE(groupSetUps.empty());
  Run(6.1);
  EXPECT_EQ(groupSetUps.size(), 1u);
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(panel->activeSelf());  // the load bar is full (unset)
  EXPECT_EQ(levelup->rewardAmountInt, 250);
  panel->SetActive(false);  // closed without claiming

  // Fetched again (an avatar purchase): new balances and name show; nothing one-time repeats.
  data.AccountDetails.DisplayName = "Sara";
  data.AccountDetails.Coins = 99;
  data.AccountDetails.Level = 8;
  manager->UpdateGameData(data, [&] { ++continued; });
  Run(7);
  EXPECT_EQ(manager->coinsText->text(), "99");
  EXPECT_EQ(manager->levelText->text(), "8");
  EXPECT_EQ(manager->nameText->text(), "Sara");
  EXPECT_EQ(Stored()->AccountDetails.Coins, 99);
  EXPECT_EQ(scenesLoaded, std::vector<int>{2});
  EXPECT_EQ(groupSetUps.size(), 1u);
  EXPECT_EQ(friendSetUps, 1);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(continued, 2);  // a caller's callback still runs
}

TEST_F(GameDataManagerTest, RunningMatchReturnsToItAndSkipsTheRest) {
  GameDataResponseModel data = SampleData();
  data.HasActiveMatch = true;
  prefs.SetReminderToBuyGem(true);
  int continued = 0;
  manager->UpdateGameData(data, [&] { ++continued; });
  EXPECT_EQ(manager->coinsText->text(), "1500");
  Run(1.9);
  EXPECT_TRUE(scenesLoaded.empty());
  Run(0.2);
  EXPECT_EQ(scenesLoaded, std::vector<int>{1});
  EXPECT_TRUE(groupSetUps.empty());
  EXPECT_EQ(friendSetUps, 0);
  EXPECT_EQ(continued, 0);
  EXPECT_TRUE(prefs.ShouldRemindToBuyGem());  // not consumed
}

TEST_F(GameDataManagerTest, RemindersAndRatingFollowTheirFlags) {
  eng::GameObject* gem = eng::ui::CreateUiObject(*menu, "gem reminder");
  eng::GameObject* emoji = eng::ui::CreateUiObject(*menu, "emoji reminder");
  gem->SetActive(false);
  emoji->SetActive(false);
  manager->gemReminder = gem;
  manager->emojiReminder = emoji;
  prefs.SetReminderToBuyGem(true);
  prefs.SetReminderToBuyEmojiToken();
  GameDataResponseModel data = SampleData();
  data.AccountDetails.Rate = true;
  data.AccountDetails.LevelUpCoinReward = 10;
  manager->UpdateGameData(data, {});
  EXPECT_TRUE(gem->activeSelf());
  EXPECT_FALSE(emoji->activeSelf());
  EXPECT_EQ(ratings, 0);  // not together with a level-up reward

  gem->SetActive(false);
  data.AccountDetails.LevelUpCoinReward.reset();
  manager->UpdateGameData(data, {});
  EXPECT_FALSE(gem->activeSelf());
  EXPECT_TRUE(emoji->activeSelf());
  EXPECT_EQ(ratings, 1);
}

TEST_F(GameDataManagerTest, FreshAccountDataShowTheTermsUntilTheyAreAccepted) {
  eng::GameObject* terms = eng::ui::CreateUiObject(*menu, "terms");
  terms->SetActive(false);
  manager->rulesPanel = terms;
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "accepted" : "not accepted");
    GameDataResponseModel data = SampleData();
    data.AccountDetails.IsRulesAccepted = accepted;
    manager->UpdateGameData(data, {});
    EXPECT_EQ(terms->activeSelf(), !accepted);
  }
  terms->SetActive(false);
  manager->RulesAccepted();
  EXPECT_TRUE(prefs.GetStoredGameData<GameDataResponseModel>()->AccountDetails.IsRulesAccepted);
  manager->UpdateRules();
  EXPECT_FALSE(terms->activeSelf());
}

TEST_F(GameDataManagerTest, BalanceChangesWriteThroughAndNeverGoBelowZero) {
  manager->UpdateGameData(SampleData(), {});
  struct Case {
    AssetType type;
    int32_t amount;
    int32_t coins, gems, giftCoins, giftGems;
  };
  // Removals from 1500 / 40 / 3 / 2.
  const Case removals[] = {
      {AssetType::Coin, 500, 1000, 40, 3, 2},         {AssetType::Gem, 41, 1500, 0, 3, 2},
      {AssetType::GiftCoin, 3, 1500, 40, 0, 2},       {AssetType::GiftGem, 5, 1500, 40, 3, 0},
      {static_cast<AssetType>(7), 5, 1500, 40, 3, 2},
  };
  for (const Case& c : removals) {
    SCOPED_TRACE(static_cast<int>(c.type));
    manager->UpdateGameData(SampleData(), {});
    manager->RemoveAssets(c.type, c.amount);
    const AccountModel& shown = manager->GameData.AccountDetails;
    EXPECT_EQ(shown.Coins, c.coins);
    EXPECT_EQ(shown.Gems, c.gems);
    EXPECT_EQ(shown.GiftCoins, c.giftCoins);
    EXPECT_EQ(shown.GiftGems, c.giftGems);
    EXPECT_EQ(manager->coinsText->text(), std::to_string(c.coins));
    EXPECT_EQ(manager->gemsText->text(), std::to_string(c.gems));
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->AccountDetails.Coins, c.coins);
    EXPECT_EQ(Stored()->AccountDetails.Gems, c.gems);
    EXPECT_EQ(Stored()->AccountDetails.GiftGems, c.giftGems);
  }
}

TEST_F(GameDataManagerTest, AddedAssetsAreStoredAtOnceAndShownWhenTheIconsArrive) {
  manager->UpdateGameData(SampleData(), {});
  auto* start = eng::ui::RectTransform::Of(eng::ui::CreateUiObject(*menu, "reward"));
  eng::TaskHandle flight = manager->AddAssets(start, AssetType::GiftCoin, 10);
  ASSERT_TRUE(flight.IsRunning());
  EXPECT_EQ(manager->GameData.AccountDetails.GiftCoins, 13);
  EXPECT_EQ(Stored()->AccountDetails.GiftCoins, 13);  // what a check reads
  EXPECT_EQ(manager->giftCoinsText->text(), "3");     // the counter waits for the icons
  Run(3);
  EXPECT_FALSE(flight.IsRunning());
  EXPECT_EQ(manager->giftCoinsText->text(), "13");
  // Gift coins fly with the coin controller; its icons are all idle again.
  EXPECT_EQ(manager->coinController->allObjects().size(), 5u);
  EXPECT_EQ(manager->coinController->IdleCount(), 5);

  eng::LogCapture log;
  manager->AddAssets(nullptr, AssetType::Gem, 5);
  EXPECT_TRUE(log.Contains(kStartPosIsNull));
  EXPECT_EQ(Stored()->AccountDetails.Gems, 45);
  EXPECT_FALSE(manager->AddAssets(start, static_cast<AssetType>(9), 5).IsRunning());
}

TEST_F(GameDataManagerTest, EventDateMissingFetchesOnceMore) {
  GameDataResponseModel data = SampleData();
  data.Settings.EventRequiredLevel = 5;  // level 7: events are open
  eng::GameObject* gate = eng::ui::CreateUiObject(*menu, "gate");
  manager->eventGatePanel = gate;
  manager->UpdateGameData(data, {});
  EXPECT_TRUE(manager->RequestedAgain);
  EXPECT_FALSE(gate->activeSelf());
  gate->SetActive(true);
  manager->UpdateGameData(data, {});
  EXPECT_TRUE(gate->activeSelf());  // the second such reply leaves the gate alone
}

TEST_F(GameDataManagerTest, RefusedReplyShowsTheCodeWithRestart) {
  ApiResultModel<GameDataResponseModel> reply(ResultCode::NotFound, "no", SampleData());
  int continued = 0;
  manager->GetGameData(reply, [&] { ++continued; });
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, std::string(Names::HttpUnknownError()) + "NotFound");
  EXPECT_EQ(errors.shown[0].type, ErrorType::Restart);
  EXPECT_EQ(continued, 0);
  manager->GetGameData({static_cast<ResultCode>(77), "", {}}, {});
  EXPECT_EQ(errors.shown.back().message, std::string(Names::HttpUnknownError()) + "77");
}

}  // namespace
}  // namespace brimble::testing

namespace brimble::testing {
namespace {

TEST_F(GameDataManagerTest, BackFromAnEventMatchTheMenuOpensTheEventPage) {
  AddressableManager* assets = nullptr;
  BottomBarBehaviour* bar = nullptr;
  {
    eng::Engine::ConstructionScope building(engine);
    assets = engine.CreateObject("assets")->AddComponent<AddressableManager>();
    bar = eng::ui::CreateUiObject(*menu, "bottom bar")->AddComponent<BottomBarBehaviour>();
  }
  manager->bottomBar = bar;
  bar->ChangePage(2);
  assets->recentTable = TableType::Event;
  manager->GetGameData({ResultCode::Ok, "", SampleData()}, {});
  EXPECT_EQ(bar->CurrentPage(), 4);
  EXPECT_FALSE(assets->recentTable);

  bar->ChangePage(2);
  assets->recentTable = TableType::Pro;
  manager->GetGameData({ResultCode::Ok, "", SampleData()}, {});
  EXPECT_EQ(bar->CurrentPage(), 2);
  EXPECT_FALSE(assets->recentTable);
}

}  // namespace
}  // namespace brimble::testing
