#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "foundation/player/game_data_manager.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/state/prefs_records.h"
#include "platform/ads/rewarded_ads.h"
#include "platform/analytics/recording_sink.h"
#include "shop_page_fixture.h"
#include "standin/world/default_world.h"

namespace brimble::testing {

// A rewarded-video service the test drives: it answers each request when told to, and each
// answer arrives in the next frame, as the real one's do.
class FakeRewardedAds : public platform::ads::RewardedAds {
 public:
  explicit FakeRewardedAds(eng::Engine& engine) : engine_(engine) {}

  void Initialize(const std::string& appKey, Initialized onSuccess, InitFailed) override {
    key = appKey;
    Later([onSuccess] { onSuccess("Test Ads"); });
  }
  void SetConsent(bool given) override { consent = given; }
  void RequestRewarded(const std::string& zoneId, Filled onFill, Failed onError) override {
    zones.push_back(zoneId);
    pending.push_back({std::move(onFill), std::move(onError)});
  }
  void Show(const std::string& responseId, platform::ads::ShowCallbacks callbacks) override {
    shown.push_back(responseId);
    showing = std::move(callbacks);
  }

  // Answers the oldest request.
  void Fill(const std::string& id) {
    auto request = Take();
    Later([request, id] { request.first({id}); });
  }
  void Fail(platform::ads::AdErrorKind kind, std::string message) {
    auto request = Take();
    Later([request, kind, message] { request.second({kind, message}); });
  }
  // What the ad on screen reports.
  void Opened(const std::string& id) {
    Later([this, id] { showing.opened({id}); });
  }
  void Rewarded(const std::string& id) {
    Later([this, id] { showing.rewarded({id}); });
  }
  void Closed(const std::string& id) {
    Later([this, id] { showing.closed({id}); });
  }
  void ShowFailed() {
    Later([this] { showing.error({platform::ads::AdErrorKind::UnknownAd, "gone"}); });
  }

  std::string key;
  bool consent = false;
  std::vector<std::string> zones, shown;
  std::deque<std::pair<Filled, Failed>> pending;
  platform::ads::ShowCallbacks showing;

 private:
  std::pair<Filled, Failed> Take() {
    auto request = pending.front();
    pending.pop_front();
    return request;
  }
  void Later(std::function<void()> action) { engine_.mainThread().Post(std::move(action)); }

  eng::Engine& engine_;
};

// The shop page as the menu holds it: beside the shop world, the player's data (fetched from
// the player world), the wealth checks, the weekly quests' world and analytics that record.
class BuyFixture : public ShopPageFixture {
 protected:
  void SetUp() override {
    ShopPageFixture::SetUp();
    standin::RegisterPlayerWorld(server, state);
    weekly = standin::RegisterWeeklyQuestWorld(server, state);
    {
      eng::Engine::ConstructionScope building(engine);
      eng::GameObject* managers = engine.CreateObject("buying");
      wealth = managers->AddComponent<WealthManager>();
      wealth->errorSink = [this]() -> ErrorSink* { return &errors; };
      analytics = managers->AddComponent<GameAnalyticsManager>(sink, "");
    }
    analytics->Initialize();
    sink.CompleteGameAnalyticsInitialization();
    ads = std::make_unique<FakeRewardedAds>(engine);
  }

  // The page with a player data store at the top, loaded with the account and the catalogue.
  void Open() {
    Build();
    {
      eng::Engine::ConstructionScope building(engine);
      AddPlayerData();
      page->gameDataManager = data;
      page->adService = ads.get();
      page->adSettings.AppKey = std::string(70, 'k');
      page->adSettings.ZoneId = "0123456789abcdef01234567";
      page->adSettings.Consent = true;
    }
    Frame();
    data->StartTask(data->RequestGameData());
    ASSERT_TRUE(RunCalls());
    bar->ChangePage(2);
    page->Initialize([this] { ++loaded; });
    ASSERT_TRUE(RunCalls());
    RunPictures();
  }

  // The player data store with its balance counters, as the top bar holds it (unread).
  void AddPlayerData() {
    eng::GameObject* bar = eng::ui::CreateUiObject(*canvas, "top bar");
    data = bar->AddComponent<GameDataManager>();
    data->gameDataApi = standin::routes::kGameData;
    data->links.errorSink = [this]() -> ErrorSink* { return &errors; };
    data->coinsText = eng::ui::CreateUiObject(*bar, "coins")->AddComponent<eng::ui::Text>();
    data->gemsText = eng::ui::CreateUiObject(*bar, "gems")->AddComponent<eng::ui::Text>();
  }

  // Sets the player's balances on the server and reads them in again.
  void SetBalances(int32_t coins, int32_t gems) {
    state->Update(accountId, [&](standin::WorldAccount& a) {
      a.coins = coins;
      a.gems = gems;
    });
    data->StartTask(data->RequestGameData());
    ASSERT_TRUE(RunCalls());
  }

  int32_t Coins() const { return data->Coins(); }
  int32_t Gems() const { return data->Gems(); }
  // The balances local state holds, which the wealth checks read.
  int32_t StoredCoins() const {
    return prefs.GetStoredGameData<GameDataResponseModel>()->AccountDetails.Coins;
  }

  std::vector<std::string> DesignEvents() const {
    std::vector<std::string> names;
    for (const auto& r : sink.Calls("game", "design")) {
      std::string name = r.value("name", "");
      if (name.rfind("Startup:", 0) != 0) names.push_back(std::move(name));
    }
    return names;
  }
  // The resource sources reported, as "currency amount itemId".
  std::vector<std::string> Sources() const {
    std::vector<std::string> out;
    for (const auto& r : sink.Calls("game", "resource"))
      if (r.value("flow", "") == "Source")
        out.push_back(r.value("currency", "") + " " +
                      std::to_string(static_cast<int>(r.value("amount", 0.0))) + " " +
                      r.value("itemId", ""));
    return out;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& e : errors.shown) out.push_back(e.message);
    return out;
  }

  platform::analytics::RecordingAnalyticsSink sink;
  std::shared_ptr<standin::WeeklyQuestWorld> weekly;
  std::unique_ptr<FakeRewardedAds> ads;
  WealthManager* wealth = nullptr;
  GameAnalyticsManager* analytics = nullptr;
  GameDataManager* data = nullptr;
};

}  // namespace brimble::testing
