#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/menu/menu_fixture.h"
#include "engine/render/shapes.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/errors/notification.h"
#include "foundation/ui/popups/popup_parts.h"
#include "social/groups/group_manager.h"
#include "social/groups/group_page_view.h"
#include "standin/world/groups_world.h"
#include "support/hub_marker.h"

namespace brimble::testing {

// The group manager as the menu wires it, with its page, requests, the error popup, notice,
// toast, bottom bar and unseen badge, beside the main menu, against the stand-in's groups world
// over real sockets. The local player is a signed-in account of the world, in no group until a
// test says; the main menu passes the main hub's membership messages on.
class GroupsFixture : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    state = std::make_shared<standin::WorldState>(standin::WorldOptions{});
    groupsWorld = standin::RegisterGroupsWorld(server, state);
    api.signalRGroupHubUrl = "hubs/group";

    standin::WorldAccount account;
    account.displayName = "من";
    account.avatar = 6;
    account.gems = 120;
    me = state->AddAccount(account);
    standin::WorldTokens tokens = state->SignIn(me, standin::kNoPlatform, "1.0.0");
    prefs.SetAccessToken(tokens.accessToken);
    prefs.SetPlayerId(me);
    data->GameData.AccountDetails.Gems = 120;
    data->GameData.Settings.CreatingGroupGemCost = 50;

    style.button = eng::render::RoundedRectSprite(20);
    style.panel = eng::render::RoundedRectSprite(30);
    style.circle = eng::render::CircleSprite(64);
    eng::Engine::ConstructionScope building(engine);
    parts = BuildGroupPage(*menu, *menu, std::make_shared<BadgeSprites>(), style, nullptr);
    notice = BuildNotice(*menu, style);
    toast = BuildNotification(*menu, style);
    requests = menu->AddComponent<GroupRequestHandler>();
    requests->errorHandler = [this]() -> ErrorSink* { return popup; };
    requests->notice = notice;
    bar = menu->AddComponent<BottomBarBehaviour>();
    bar->pageCount = 5;
    badge = popup_parts::Node(*menu, "unseen", {0, 0}, {50, 50});
    count = popup_parts::Label(*badge, "count", "", 30, style.text);
    groups = menu->AddComponent<GroupManager>();
    groups->apiData = &api;
    groups->groupRequestHandler = requests;
    groups->groupMainPage = parts.page;
    groups->errorHandler = popup;
    groups->notice = notice;
    groups->notification = toast;
    groups->unseenMessagesObject = badge;
    groups->unseenMessagesCountHolder = count;
    groups->bottomBarBehaviour = bar;
    groups->gameDataManager = data;
    eng::Handle<GroupManager> handle(groups);
    manager->groupManager.JoinRequestAccepted = [handle] {
      if (handle) handle->JoinRequestAccepted();
    };
    manager->groupManager.KickedFromGroup = [handle] {
      if (handle) handle->KickedFromGroup();
    };
  }
  void TearDown() override { groupsWorld->RunSteps(0); }

  // Engine time against the sockets.
  void RunFor(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      http.WaitForActivity(2);
      Frame();
    }
  }

  void JoinGroup(int32_t role = standin::groups::kMember) {
    groupsWorld->Join(me, standin::groups::kDefaultGroupId, role);
  }
  // Start-up's group step; true once its continuation has run.
  std::shared_ptr<bool> StartUp(bool hasGroup) {
    auto done = std::make_shared<bool>(false);
    groups->Initialize(hasGroup, [done] { *done = true; });
    return done;
  }
  // Connected and loaded.
  void StartInGroup(int32_t role = standin::groups::kMember) {
    JoinGroup(role);
    auto done = StartUp(true);
    ASSERT_TRUE(RunUntil([&] { return *done; }));
    ASSERT_EQ(groups->state(), GroupManager::State::Member);
    ASSERT_TRUE(RunUntil([&] { return !Connections().empty(); }));
  }
  std::vector<std::string> Connections() { return groupsWorld->hub().openConnectionIds(); }
  // Whether the group hub's client has been told to start. A send goes through its worker after
  // any start, so once the send is answered the state shows it; the clock is held meanwhile.
  bool HubToldToStart() {
    GroupHubSignalR* client = groups->groupHub();
    platform::HubConnection* c = client ? client->connection() : nullptr;
    if (!c) return false;
    bool answered = false;
    SendMarker(*client, [&answered](const std::optional<std::string>&) { answered = true; });
    EXPECT_TRUE(standin::WaitUntil([&] { return answered; }, 10, [this] { engine.Step(0); }));
    return c->state() != platform::HubState::Disconnected;
  }
  int64_t LastEventId() const {
    auto events = groupsWorld->Events(standin::groups::kDefaultGroupId);
    return events.empty() ? 0 : events.back().id;
  }
  // What the feed shows, by event id (0 for the creation marker).
  std::vector<int64_t> Feed() const {
    std::vector<int64_t> ids;
    for (eng::ui::RectTransform* r : parts.list->objectsWithData())
      ids.push_back(r->gameObject().GetComponent<GroupEvent>()->Id().value_or(0));
    return ids;
  }
  std::string View() const {
    const GroupMainPage* page = parts.page;
    if (page->groupView->activeSelf()) return "group";
    if (page->noGroupView->activeSelf()) return "none";
    if (page->unavailableView->activeSelf()) return "unavailable";
    return "";
  }
  // The unseen-messages badge: its number, or "hidden".
  std::string Unseen() const { return badge->activeSelf() ? count->text() : "hidden"; }

  std::shared_ptr<standin::WorldState> state;
  std::shared_ptr<standin::GroupsWorld> groupsWorld;
  PopupStyle style;
  int64_t me = 0;
  GroupPageParts parts;
  Notice* notice = nullptr;
  Notification* toast = nullptr;
  GroupRequestHandler* requests = nullptr;
  BottomBarBehaviour* bar = nullptr;
  eng::GameObject* badge = nullptr;
  eng::ui::Text* count = nullptr;
  GroupManager* groups = nullptr;
};

}  // namespace brimble::testing
