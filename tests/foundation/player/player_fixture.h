#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "foundation/player/asset_animation_controller.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/player/game_data_models.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/error_sink.h"

namespace brimble::testing {

struct RecordedError {
  std::string message;
  ErrorType type;
};

struct ErrorRecorder : ErrorSink {
  std::vector<RecordedError> shown;
  std::function<void()> lastClose;
  void ShowErrorMessage(std::string_view message, ErrorType errorType, std::function<void()>,
                        std::function<void()> onClose) override {
    shown.push_back({std::string(message), errorType});
    lastClose = std::move(onClose);
  }
  void ShowErrorMessage(std::string_view message, HttpErrorCode, std::function<void()>,
                        std::function<void()> onClose) override {
    shown.push_back({std::string(message), ErrorType::Close});
    lastClose = std::move(onClose);
  }
};

inline GameDataResponseModel SampleData() {
  GameDataResponseModel data;
  AccountModel& a = data.AccountDetails;
  a.Id = 4242;
  a.DisplayName = "Sara";
  a.Level = 7;
  a.Experience = 30;
  a.ExperienceCapacity = 120;
  a.Coins = 1500;
  a.Gems = 40;
  a.GiftCoins = 3;
  a.GiftGems = 2;
  a.Score = 880;
  a.HasGroup = true;
  data.Settings.EventRequiredLevel = 10;  // gated: no event-date re-fetch
  return data;
}

// The menu scene's player data store with its top bar, fly-in controllers and the links to the
// neighbouring features recorded.
class PlayerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register(0, [](eng::Scene&) {});
    engine.scenes().Register(1, [](eng::Scene&) {});
    engine.scenes().LoadScene(0);
    Frame();
    eng::Engine::ConstructionScope building(engine);
    menu = engine.CreateObject("menu");
    manager = menu->AddComponent<GameDataManager>();
    auto text = [&](const char* name) {
      return eng::ui::CreateUiObject(*menu, name)->AddComponent<eng::ui::Text>();
    };
    manager->coinsText = text("coins");
    manager->gemsText = text("gems");
    manager->giftCoinsText = text("gift coins");
    manager->giftGemsText = text("gift gems");
    manager->nameText = text("name");
    manager->levelText = text("level");
    manager->trophyText = text("trophies");
    manager->coinIcon = eng::ui::RectTransform::Of(eng::ui::CreateUiObject(*menu, "coin icon"));
    manager->gemIcon = eng::ui::RectTransform::Of(eng::ui::CreateUiObject(*menu, "gem icon"));
    manager->giftCoinIcon =
        eng::ui::RectTransform::Of(eng::ui::CreateUiObject(*menu, "gift coin icon"));
    manager->giftGemIcon =
        eng::ui::RectTransform::Of(eng::ui::CreateUiObject(*menu, "gift gem icon"));
    manager->coinController = MakeController("coin fly-in", ShopType::Coin);
    manager->gemController = MakeController("gem fly-in", ShopType::Gem);
    MenuLinks& links = manager->links;
    links.openNameChangePanel = [this](bool firstTime) { nameChanges.push_back(firstTime); };
    links.openRatingPanel = [this] { ++ratings; };
    links.initializeGroups = [this](bool hasGroup, std::function<void()> onComplete) {
      groupSetUps.push_back(hasGroup);
      if (onComplete) onComplete();
    };
    links.initializeFriends = [this](const GameDataResponseModel&) { ++friendSetUps; };
    links.loadScene = [this](int scene) { scenesLoaded.push_back(scene); };
    links.errorSink = [this]() -> ErrorSink* { return &errors; };
  }

  AssetAnimationController* MakeController(const char* name, ShopType type) {
    auto* controller =
        eng::ui::CreateUiObject(*menu, name)->AddComponent<AssetAnimationController>();
    controller->type = type;
    controller->objectToSpawn = [](eng::GameObject& parent) {
      return eng::ui::CreateUiObject(parent, "icon");
    };
    return controller;
  }

  void Frame(double seconds = 1.0 / 60.0) { engine.Step(seconds); }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
  }
  std::optional<GameDataResponseModel> Stored() const {
    return prefs.GetStoredGameData<GameDataResponseModel>();
  }

  eng::MemoryKeyValueStore store;
  LocalTime localTime;
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, nullptr}};
  ErrorRecorder errors;
  eng::GameObject* menu = nullptr;
  GameDataManager* manager = nullptr;
  std::vector<bool> nameChanges;
  int ratings = 0;
  std::vector<bool> groupSetUps;
  int friendSetUps = 0;
  std::vector<int> scenesLoaded;
};

}  // namespace brimble::testing
