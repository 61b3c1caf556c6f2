#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/shapes.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/ui_tree.h"
#include "foundation/net/api_data.h"
#include "foundation/net/http_pump.h"
#include "foundation/net/request_handler.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/local_time.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/errors/error_handler.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/errors/notification.h"
#include "foundation/ui/loading_screen.h"
#include "foundation/ui/popups/popup_parts.h"
#include "platform/analytics/recording_sink.h"
#include "platform/http/http_client.h"
#include "social/groups/group_manager.h"
#include "social/groups/group_page_view.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/world/groups_world.h"

namespace brimble::testing {

// The group manager as the menu wires it, with its page, requests, error popup, notice, toast,
// bottom bar and unseen badge, against the stand-in's groups world over real sockets. The local
// player is a signed-in account of the world, in no group until a test says.
class GroupsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    state = std::make_shared<standin::WorldState>(standin::WorldOptions{});
    world = standin::RegisterGroupsWorld(server, state);
    ASSERT_TRUE(server.Start());
    engine.clock().SetMaximumDelta(5);
    engine.scenes().Register(0, [](eng::Scene&) {});
    engine.scenes().Register(1, [](eng::Scene&) {});
    api.mainIp = api.mainUrl = server.url() + "/";
    api.apiVersion = "api/v1/";
    api.refreshTokensApi = "Auth/RefreshTokens";
    api.signalRGroupHubUrl = "hubs/group";
    api.signalRMainHubUrl = "hubs/main";

    eng::GameObject* managers = engine.CreateObject("managers");
    auto* pump = managers->AddComponent<HttpPump>();
    pump->settings.apiData = &api;
    pump->settings.errorSink = [this]() -> ErrorSink* { return popup; };
    auto* handler = managers->AddComponent<RequestHandler>();
    handler->apiData = &api;
    managers->AddComponent<LoadingScreen>();
    managers->AddComponent<ExternalCoroutineStarter>();
    analytics = managers->AddComponent<GameAnalyticsManager>(sink, "");
    analytics->Initialize();
    EXPECT_TRUE(sink.CompleteGameAnalyticsInitialization());
    engine.scenes().LoadScene(1);
    Frame();
    Frame();

    standin::WorldAccount account;
    account.displayName = "من";
    account.avatar = 6;
    account.gems = 120;
    me = state->AddAccount(account);
    Tokens tokens = state->SignIn(me, PublishPlatform::NoPlatform, "1.0.0");
    prefs.SetAccessToken(tokens.AccessToken);
    prefs.SetPlayerId(me);

    style.button = eng::render::RoundedRectSprite(20);
    style.panel = eng::render::RoundedRectSprite(30);
    style.circle = eng::render::CircleSprite(64);
    eng::Engine::ConstructionScope building(engine);
    menu = engine.CreateObject("menu");
    eng::ui::RectTransform::Of(*menu)->SetSizeDelta({1080, 2520});
    data = menu->AddComponent<GameDataManager>();
    data->avatarHolder = eng::ui::CreateUiObject(*menu, "avatar")->AddComponent<AvatarHolder>();
    data->GameData.AccountDetails.Gems = 120;
    data->GameData.Settings.CreatingGroupGemCost = 50;
    parts = BuildGroupPage(*menu, *menu, std::make_shared<BadgeSprites>(), style, nullptr);
    popup = BuildErrorPopup(*menu, style);
    notice = BuildNotice(*menu, style);
    toast = BuildNotification(*menu, style);
    requests = menu->AddComponent<GroupRequestHandler>();
    requests->errorHandler = [this]() -> ErrorSink* { return popup; };
    requests->notice = notice;
    bar = menu->AddComponent<BottomBarBehaviour>();
    bar->pageCount = 5;
    badge = popup_parts::Node(*menu, "unseen", {0, 0}, {50, 50});
    count = popup_parts::Label(*badge, "count", "", 30, style.text);
    manager = menu->AddComponent<GroupManager>();
    manager->apiData = &api;
    manager->groupRequestHandler = requests;
    manager->groupMainPage = parts.page;
    manager->errorHandler = popup;
    manager->notice = notice;
    manager->notification = toast;
    manager->unseenMessagesObject = badge;
    manager->unseenMessagesCountHolder = count;
    manager->bottomBarBehaviour = bar;
    manager->gameDataManager = data;
  }
  void TearDown() override { world->RunSteps(0); }

  void Frame(double seconds = 1.0 / 60.0) {
    http.WaitForActivity(2);
    engine.Step(seconds);
  }
  bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 15) {
    return standin::WaitUntil(condition, timeoutSeconds, [this] { Frame(); });
  }
  // Engine time against the sockets.
  void RunFor(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) Frame();
  }
  bool RunCalls() {
    return RunUntil([] { return RequestHandler::Instance()->ActiveRequestCount() == 0; });
  }

  void JoinGroup(int32_t role = standin::groups::kMember) {
    world->Join(me, standin::groups::kDefaultGroupId, role);
  }
  // Start-up's group step; true once its continuation has run.
  std::shared_ptr<bool> StartUp(bool hasGroup) {
    auto done = std::make_shared<bool>(false);
    manager->Initialize(hasGroup, [done] { *done = true; });
    return done;
  }
  // Connected and loaded, the player on page 2.
  void StartInGroup(int32_t role = standin::groups::kMember) {
    JoinGroup(role);
    auto done = StartUp(true);
    ASSERT_TRUE(RunUntil([&] { return *done; }));
    ASSERT_EQ(manager->state(), GroupManager::State::Member);
    ASSERT_TRUE(RunUntil([&] { return !Connections().empty(); }));
  }
  std::vector<std::string> Connections() { return world->hub().openConnectionIds(); }
  int64_t LastEventId() const {
    auto events = world->Events(standin::groups::kDefaultGroupId);
    return events.empty() ? 0 : events.back().id;
  }
  // What the feed shows, by event id (0 for the creation marker).
  std::vector<int64_t> Feed() const {
    std::vector<int64_t> ids;
    for (eng::ui::RectTransform* r : parts.list->objectsWithData())
      ids.push_back(r->gameObject().GetComponent<GroupEvent>()->Id().value_or(0));
    return ids;
  }
  bool FeedShows(int64_t id) const {
    for (int64_t shown : Feed())
      if (shown == id) return true;
    return false;
  }
  std::string View() const {
    const GroupMainPage* page = parts.page;
    if (page->groupView->activeSelf()) return "group";
    if (page->noGroupView->activeSelf()) return "none";
    if (page->unavailableView->activeSelf()) return "unavailable";
    return "";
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
  // The unseen-messages badge: its number, or "hidden".
  std::string Unseen() const { return badge->activeSelf() ? count->text() : "hidden"; }

  standin::Server server;
  std::shared_ptr<standin::WorldState> state;
  std::shared_ptr<standin::GroupsWorld> world;
  platform::HttpClient http;
  eng::MemoryKeyValueStore store;
  LocalTime localTime;
  PlayerPrefsManager prefs{store, localTime,
                           CipherSettings{"abcdefgh12345678", "ijklmnop87654321", "Alpha_Bravos"},
                           [] { return std::string("device-0"); }};
  ApiData api;
  eng::Engine engine;
  AppServices::Scope services{AppServices{&engine, &prefs, &localTime, &http}};
  platform::analytics::RecordingAnalyticsSink sink;
  GameAnalyticsManager* analytics = nullptr;
  PopupStyle style;
  int64_t me = 0;
  eng::GameObject* menu = nullptr;
  GameDataManager* data = nullptr;
  GroupPageParts parts;
  ErrorHandler* popup = nullptr;
  Notice* notice = nullptr;
  Notification* toast = nullptr;
  GroupRequestHandler* requests = nullptr;
  BottomBarBehaviour* bar = nullptr;
  eng::GameObject* badge = nullptr;
  eng::ui::Text* count = nullptr;
  GroupManager* manager = nullptr;
  eng::LogCapture logs;
};

}  // namespace brimble::testing
