#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/lobby_fixture.h"
#include "account/menu/main_menu_manager.h"
#include "account/search/search_view.h"
#include "engine/core/log.h"
#include "engine/render/shapes.h"
#include "engine/ui/event_data.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/errors/error_views.h"
#include "match/engine/card_art.h"
#include "platform/analytics/recording_sink.h"
#include "shop/events/event_page_layout.h"
#include "shop/shop_fixture.h"
#include "standin/hub.h"
#include "standin/world/default_world.h"
#include "standin/world/events_world.h"
#include "standin/world/search_world.h"
#include "standin/world/tables_world.h"

namespace brimble::testing {

// The event page laid out as the menu lays it out, wired to a bottom bar, the player data store,
// the ranked search screen and the main menu's manager, against the stand-in's events, search
// and player worlds and its main hub. Loads of scene 1 (the match) are counted; the menu is kept
// across them. The clocks are stepped (the device clock moves with the engine's).
class EventsFixture : public ShopFixture {
 protected:
  static constexpr const char* kFetch = "Events/GetCurrentAndLastFinishedEvent";

  void SetUp() override {
    ShopFixture::SetUp();
    mainHub = &server.AddHub("hubs/main");
    api.signalRMainHubUrl = "hubs/main";
    search = standin::RegisterSearchWorld(server, state, standin::RegisterTablesWorld(server));
    events = standin::RegisterEventsWorld(server, state, search);
    servedEvent = *events->currentEvent();
    standin::RegisterPlayerWorld(server, state, [this] { return events->Gate(); });
    engine.scenes().Register(1, [this](eng::Scene&) { ++matchLoads; });
    prefs.SetPlayerId(accountId);

    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* managers = engine.CreateObject("menu managers");
    engine.DontDestroyOnLoad(managers);
    analytics = managers->AddComponent<GameAnalyticsManager>(sink, "");
    managers->AddComponent<WealthManager>();
    analytics->Initialize();
    EXPECT_TRUE(sink.CompleteGameAnalyticsInitialization());
    sink.Clear();
  }

  // The menu of a fresh scene 0: the event page on page 4 of the bar, which starts on page 2.
  void BuildMenu() {
    if (root) root->Destroy();
    Frame();
    root = Canvas();
    engine.DontDestroyOnLoad(root);
    eng::Engine::ConstructionScope building(engine);
    eng::GameObject* pageNode = eng::ui::CreateUiObject(*root, "event page");
    eng::ui::RectTransform::Of(*pageNode)->Stretch();
    eng::GameObject* popups = eng::ui::CreateUiObject(*root, "popups");
    eng::ui::RectTransform::Of(*popups)->Stretch();
    bar = eng::ui::CreateUiObject(*root, "bar")->AddComponent<BottomBarBehaviour>();
    data = eng::ui::CreateUiObject(*root, "data")->AddComponent<GameDataManager>();
    data->gameDataApi = standin::routes::kGameData;
    data->bottomBar = bar;
    auto* avatar = eng::ui::CreateUiObject(*root, "my avatar")->AddComponent<AvatarHolder>();
    avatar->AvatarId = 6;
    data->avatarHolder = avatar;
    notice = BuildNotice(*root, PopupStyle{});

    EventPageLook look;
    look.style.circle = eng::render::CircleSprite(32);
    look.style.button = eng::render::RoundedRectSprite(8);
    look.cardTextures = std::make_shared<CardTextures>(
        CardArtTypes(), MakeCardArtPainter(nullptr),
        []() -> std::optional<AbTestGroup> { return AbTestGroup::A; });
    look.dataManager = data;
    parts = BuildEventPage(*pageNode, *popups, look);
    parts.controller->bottomBarBehaviour = bar;
    parts.controller->errorHandler = [this] { return &errors; };
    parts.resetPanel->errorHandler = parts.controller->errorHandler;
    parts.resetPanel->notice = notice;
    parts.topUsers->errorHandler = parts.controller->errorHandler;

    RankedSearchParts screen = BuildRankedSearchScreen(*root, PopupStyle{});
    ranked = screen.screen;
    ranked->errorHandler = parts.controller->errorHandler;
    ranked->gameDataManager = data;
    parts.controller->matchMakingPage = ranked;
    manager = root->AddComponent<MainMenuManager>();
    manager->apiData = &api;
    manager->RankedGameSearching = ranked;
  }

  // The player's data as start-up fetches it.
  void LoadPlayerData() {
    data->StartTask(data->RequestGameData());
    ASSERT_TRUE(RunCalls());
  }
  // A fresh menu with the player's data, on the event page once its fetch has come back.
  void OpenPage() {
    BuildMenu();
    Frame();
    LoadPlayerData();
    bar->ChangePage(EventRequestHandler::PageId);
    ASSERT_TRUE(RunCalls());
  }
  // Connects the main hub as start-up does.
  void Connect() {
    bool connected = false;
    manager->StartSignalR([&connected] { connected = true; });
    ASSERT_TRUE(RunUntil([&] { return connected; }));
  }

  void Press(CustomButton* button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isActiveAndEnabled()) << button->gameObject().name();
    ASSERT_TRUE(button->IsInteractable()) << button->gameObject().name();
    eng::ui::PointerEventData e;
    button->OnPointerClick(e);
  }
  void Press(const eng::Handle<CustomButton>& button) { Press(button.get()); }

  // The world's first event, ending `seconds` from now on the client's server clock.
  standin::EventsWorld::Event EventEndingIn(double seconds) {
    standin::EventsWorld::Event e = servedEvent;
    const platform::DateTime end(ServerNowTicks() + static_cast<int64_t>(seconds * 1e7),
                                 platform::DateTimeKind::Local);
    e.endUtc = end.ToUniversalTime().Ticks();
    return e;
  }

  // The events' design events reported, in order.
  std::vector<std::string> EventEvents() const {
    std::vector<std::string> names;
    for (const auto& r : sink.Calls("game", "design")) {
      const std::string name = r["name"];
      if (name.starts_with("Event:")) names.push_back(name);
    }
    return names;
  }
  static bool Shown(const eng::Handle<eng::GameObject>& object) {
    return object && object->activeInHierarchy();
  }
  static bool Shown(const eng::Handle<CustomButton>& button) {
    return button && button->gameObject().activeInHierarchy();
  }
  static std::string TextOf(const eng::Handle<eng::ui::Text>& text) {
    return text ? text->text() : "";
  }
  size_t Fetches() const { return Count("GET", kFetch); }

  standin::Hub* mainHub = nullptr;
  std::shared_ptr<standin::SearchWorld> search;
  std::shared_ptr<standin::EventsWorld> events;
  standin::EventsWorld::Event servedEvent;
  platform::analytics::RecordingAnalyticsSink sink;
  GameAnalyticsManager* analytics = nullptr;
  ErrorLog errors;
  eng::GameObject* root = nullptr;
  BottomBarBehaviour* bar = nullptr;
  GameDataManager* data = nullptr;
  Notice* notice = nullptr;
  EventPageParts parts;
  StartRankedGame* ranked = nullptr;
  MainMenuManager* manager = nullptr;
  int matchLoads = 0;
  eng::LogCapture logs;
};

}  // namespace brimble::testing
