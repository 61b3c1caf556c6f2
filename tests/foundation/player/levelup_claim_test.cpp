// The level-up panel's claim and the account data fetch against the stand-in.
#include <gtest/gtest.h>

#include "engine/ui/ui_tree.h"
#include "foundation/net/net_fixture.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/player/levelup_animation.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/names.h"
#include "platform/json/json.h"
#include "player_fixture.h"

namespace brimble::testing {
namespace {

using standin::Reply;

class LevelupClaimTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    eng::Engine::ConstructionScope building(engine);
    menu = engine.CreateObject("menu");
    manager = menu->AddComponent<GameDataManager>();
    manager->coinsText = eng::ui::CreateUiObject(*menu, "coins")->AddComponent<eng::ui::Text>();
    manager->links.errorSink = [this]() -> ErrorSink* { return &shown; };
    manager->links.initializeGroups = [this](bool, std::function<void()> onComplete) {
      ++groupSetUps;
      if (onComplete) onComplete();
    };
    eng::GameObject* node = eng::ui::CreateUiObject(*menu, "level-up");
    panel = node->AddComponent<LevelupAnimation>();
    panel->rewardAmount = eng::ui::CreateUiObject(*node, "reward")->AddComponent<eng::ui::Text>();
    panel->level = eng::ui::CreateUiObject(*node, "level")->AddComponent<eng::ui::Text>();
    panel->gameDataManager = manager;
    panel->errorHandler = [this]() -> ErrorSink* { return &shown; };
    node->SetActive(false);
    manager->UpdateGameData(SampleData(), {});
  }
  std::string ClaimPath() const { return "api/v1/" + panel->onClaimApi; }

  eng::GameObject* menu = nullptr;
  GameDataManager* manager = nullptr;
  LevelupAnimation* panel = nullptr;
  ErrorRecorder shown;
  int groupSetUps = 0;
};

TEST_F(LevelupClaimTest, AnAcceptedClaimRunsTheActionClosesThePanelAndFliesTheCoins) {
  server.Route("POST", ClaimPath(), Reply::Envelope(0));
  int claimed = 0;
  panel->ShowLevelUpAnimation(250, 8, [&] { ++claimed; });
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->rewardAmount->text(), "250");
  EXPECT_EQ(panel->level->text(), "8");
  // Opened again while shown: only the action changes.
  int replaced = 0;
  panel->ShowLevelUpAnimation(999, 9, [&] { ++replaced; });
  EXPECT_EQ(panel->rewardAmount->text(), "250");

  panel->Claimed();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(claimed, 0);
  EXPECT_EQ(replaced, 1);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(manager->GameData.AccountDetails.Coins, 1750);
  EXPECT_EQ(prefs.GetStoredGameData<GameDataResponseModel>()->AccountDetails.Coins, 1750);
  auto posts = server.requests("POST", ClaimPath());
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].body, "{}");
  EXPECT_TRUE(RunUntil([&] { return manager->coinsText->text() == "1750"; }));
  EXPECT_TRUE(shown.shown.empty());
}

TEST_F(LevelupClaimTest, ARefusedClaimShowsTheServersTextWithRestartAndAddsNothing) {
  server.Route("POST", ClaimPath(), Reply::Envelope(2, "already claimed"));
  int claimed = 0;
  panel->ShowLevelUpAnimation(250, 8, [&] { ++claimed; });
  panel->Claimed();
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_EQ(shown.shown[0].message, "already claimed");
  EXPECT_EQ(shown.shown[0].type, ErrorType::Restart);
  EXPECT_EQ(claimed, 0);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(manager->GameData.AccountDetails.Coins, 1500);
}

TEST_F(LevelupClaimTest, ATransportFailureClosesThePanelWithoutCoins) {
  server.Route("POST", ClaimPath(), Reply::Status(500));
  panel->ShowLevelUpAnimation(250, 8, {});
  panel->Claimed();
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(shown.shown.size(), 1u);
  ASSERT_TRUE(shown.lastClose);
  shown.lastClose();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(manager->GameData.AccountDetails.Coins, 1500);
}

TEST_F(LevelupClaimTest, FetchedDataIsAppliedAndContinuesStartUp) {
  GameDataResponseModel data = SampleData();
  data.AccountDetails.Coins = 321;
  server.Route("GET", "api/v1/" + manager->gameDataApi,
               Reply::Envelope(0, "", nlohmann::ordered_json::parse(platform::json::ToJson(data))));
  int continued = 0;
  Run(manager->RequestGameData([&] { ++continued; }));
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(manager->coinsText->text(), "321");
  EXPECT_EQ(groupSetUps, 1);  // set up by the first application only

  // Fetched again: balances follow, the callback still runs.
  data.AccountDetails.Coins = 654;
  server.Route("GET", "api/v1/" + manager->gameDataApi,
               Reply::Envelope(0, "", nlohmann::ordered_json::parse(platform::json::ToJson(data))));
  Run(manager->RequestGameData([&] { ++continued; }));
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(continued, 2);
  EXPECT_EQ(manager->coinsText->text(), "654");
  EXPECT_EQ(groupSetUps, 1);
}

TEST_F(LevelupClaimTest, ARefusedFetchShowsTheCodeAndStopsStartUp) {
  server.Route("GET", "api/v1/" + manager->gameDataApi, Reply::Envelope(2, "missing"));
  int continued = 0;
  Run(manager->RequestGameData([&] { ++continued; }));
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(continued, 0);
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_EQ(shown.shown[0].message, std::string(Names::HttpUnknownError()) + "NotFound");
}

}  // namespace
}  // namespace brimble::testing
