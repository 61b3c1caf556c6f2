#pragma once
#include <gtest/gtest.h>

#include <string>

#include "account/lobby_fixture.h"
#include "account/menu/main_menu_manager.h"
#include "account/search/search_view.h"
#include "engine/core/log.h"
#include "engine/ui/event_data.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/ui/errors/error_views.h"
#include "platform/analytics/recording_sink.h"
#include "standin/hub.h"

namespace brimble::testing {

// The menu's manager in a lobby scene with the real error popup, both search screens, the
// balance and analytics managers, and the stand-in's main hub. Loads of scene 1 (the match)
// are counted; the lobby is kept across them, so one test can start several matches.
class MenuFixture : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    mainHub = &server.AddHub("hubs/main");
    api.signalRMainHubUrl = "hubs/main";
    engine.scenes().Register(1, [this](eng::Scene&) { ++matchLoads; });
    engine.DontDestroyOnLoad(menu);
    eng::GameObject* managers = engine.CreateObject("menu managers");
    analytics = managers->AddComponent<GameAnalyticsManager>(sink, "");
    managers->AddComponent<WealthManager>();
    analytics->Initialize();
    ASSERT_TRUE(sink.CompleteGameAnalyticsInitialization());
    sink.Clear();

    eng::Engine::ConstructionScope building(engine);
    popup = BuildErrorPopup(*menu, PopupStyle{});
    ranked = BuildRankedSearchScreen(*menu, PopupStyle{}).screen;
    ranked->errorHandler = [this] { return &errors; };
    ranked->gameDataManager = data;
    ranked->notEnoughCurrencyPanel = shortPopup;
    team = BuildTeamMatchmakingPage(*menu, PopupStyle{}).page;
    manager = menu->AddComponent<MainMenuManager>();
    manager->apiData = &api;
    manager->errorHandler = popup;
    manager->RankedGameSearching = ranked;
    manager->TeamMatchmakingPage = team;
  }

  // Connects the main hub as start-up does and waits for it.
  void Connect() {
    bool connected = false;
    manager->StartSignalR([&connected] { connected = true; });
    ASSERT_TRUE(RunUntil([&] { return connected; }));
    ASSERT_TRUE(RunUntil([&] { return mainHub->openConnectionIds().size() == 1; }));
    connection = mainHub->openConnectionIds()[0];
  }

  // What the player sees of the error popup: "message:button", or "hidden".
  std::string Popup() const {
    if (!popup->IsShown()) return "hidden";
    std::string button = "none";
    if (popup->returnButton->gameObject().activeSelf()) button = "return";
    if (popup->tryAgainButton->gameObject().activeSelf()) button = "tryagain";
    if (popup->restartButton->activeSelf()) button = "restart";
    return popup->textBox->text() + ":" + button;
  }
  void PressTryAgain() {
    eng::ui::PointerEventData e;
    popup->tryAgainButton->OnPointerClick(e);
  }
  // The sink's resource events, as "flow currency amount itemType itemId".
  std::vector<std::string> Resources() const {
    std::vector<std::string> out;
    for (const auto& r : sink.Calls("game", "resource")) {
      out.push_back(r["flow"].get<std::string>() + " " + r["currency"].get<std::string>() + " " +
                    std::to_string(r["amount"].get<int>()) + " " +
                    r["itemType"].get<std::string>() + " " + r["itemId"].get<std::string>());
    }
    return out;
  }

  int32_t Coins() const { return data->Coins(); }

  standin::Hub* mainHub = nullptr;
  std::string connection;
  platform::analytics::RecordingAnalyticsSink sink;
  GameAnalyticsManager* analytics = nullptr;
  ErrorHandler* popup = nullptr;
  StartRankedGame* ranked = nullptr;
  TeamMatchmakingPage* team = nullptr;
  MainMenuManager* manager = nullptr;
  int matchLoads = 0;
  eng::LogCapture logs;
};

}  // namespace brimble::testing
