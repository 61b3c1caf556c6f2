#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/lobby_fixture.h"
#include "account/menu/main_hub_signalr.h"
#include "account/profile/profile.h"
#include "engine/text/text_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/names.h"
#include "social/friends/friends_page_view.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/world/default_world.h"

namespace brimble::testing {

// The friends page as the menu builds it, on a screen with the app's fonts, against the
// in-process stand-in's default world (the friends world seeds the player with two friends,
// two chats and two requests). The player is signed in and the main hub is connected and handed
// to the page. The bottom bar shows the friends page unless a test moves it.
class FriendsFixture : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    worlds = standin::RegisterDefaultWorld(server);
    standin::WorldAccount account;
    account.displayName = "من";
    me = worlds.state->AddAccount(account);
    const std::string token = worlds.state->SignIn(me, standin::kBazaar, "1.0.0").accessToken;
    prefs.SetAccessToken(token);
    prefs.SetPlayerId(me);

    eng::GameObject* es = engine.CreateObject("EventSystem");
    events = es->AddComponent<eng::ui::EventSystem>();
    events->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
    events->SetTextEngine(eng::text::TextEngine::CreateDefault());
    engine.SetRenderHook([this] { canvas->ForceUpdateLayout(); });
    {
      eng::Engine::ConstructionScope building(engine);
      eng::GameObject* root = engine.CreateObject("Canvas");
      eng::ui::RectTransform::Of(*root);
      canvas = root->AddComponent<eng::ui::Canvas>();
      canvas->Refresh();
      eng::GameObject* page = eng::ui::CreateUiObject(*root, "Page 1");
      eng::ui::RectTransform::Of(*page)->Stretch();
      eng::GameObject* overlay = eng::ui::CreateUiObject(*root, "Overlay");
      eng::ui::RectTransform::Of(*overlay)->Stretch();
      parts = BuildFriendsPage(*page, *overlay, PopupStyle{});
      friends = parts.controller;
      notice = BuildNotice(*overlay, PopupStyle{});
      friends->notice = notice;
      friends->errors = [this] { return &errors; };
      friends->copyToClipboard = [this](const std::string& text) { copied.push_back(text); };
      eng::GameObject* bar = eng::ui::CreateUiObject(*root, "Bar");
      this->bar = bar->AddComponent<BottomBarBehaviour>();
      this->bar->pageCount = 5;
      friends->bottomBar = this->bar;
      barDot = eng::ui::CreateUiObject(*bar, "Dot");
      barDot->SetActive(false);
      friends->bottomBarNotif = barDot;
      eng::GameObject* profileNode = eng::ui::CreateUiObject(*root, "Profile");
      profileNode->SetActive(false);
      profile = profileNode->AddComponent<Profile>();
      profile->avatar =
          eng::ui::CreateUiObject(*profileNode, "Avatar")->AddComponent<AvatarHolder>();
      friends->profile = profile;
      friends->pendingRequestsView->profile = profile;
    }
    // Crowns are drawn from the pictures the app downloads; an empty set will do here.
    auto crowns = std::make_shared<CrownTextures>();
    for (AvatarHolder* avatar : engine.FindObjectsOfType<AvatarHolder>(true))
      avatar->crownTextures = crowns;
    for (int i = 0; i < 4; ++i) Frame();  // the bar settles on its start page
    bar->ChangePage(FriendsController::kFriendsPage);
    ConnectHub(token);
  }

  void ConnectHub(const std::string& token) {
    hub = std::make_unique<MainHubSignalR>(
        server.url("hubs/main"), token, [] {}, [](int32_t) {},
        [](GameType, const std::vector<GameStartPlayerModel>&) {}, [] {}, [] {}, [] {});
    friends->SetSignalR(*hub);
    bool started = false;
    hub->OnConnectionStarted = [&started] { started = true; };
    friends->StartTask(hub->StartConnectionAsync());
    ASSERT_TRUE(RunUntil([&] { return started; }));
    ASSERT_TRUE(RunUntil([&] { return !server.hub("hubs/main")->openConnectionIds().empty(); }));
  }

  // The account data as the player's data store hands it on.
  void Initialize(int32_t requests = 2, int32_t unseenChats = 1) {
    GameDataResponseModel data;
    data.AccountDetails.Id = me;
    data.AccountDetails.UniqueCode = "BR" + std::to_string(me);
    data.FriendshipRequestCount = requests;
    data.UnseenChatCount = unseenChats;
    friends->Initialize(data);
    Frame();  // the Chat tab is chosen a frame later
    ASSERT_TRUE(RunCalls());
  }

  // Runs frames until no REST call is in flight, and a few more for what they started.
  bool RunCalls() {
    bool done = LobbyFixture::RunCalls();
    for (int i = 0; i < 3; ++i) Frame();
    return done;
  }
  // Runs until the hub has delivered what the world sent before now (an edit, which the page
  // leaves alone, marks the end), and the calls those messages started.
  void Settle() {
    bool marked = false;
    const int id =
        hub->MessageEdited.AddListener([&](int64_t, const std::string&) { marked = true; });
    for (const std::string& c : server.hub("hubs/main")->openConnectionIds())
      server.hub("hubs/main")->Invoke(c, "MessageEdited", nlohmann::json::array({0, ""}));
    EXPECT_TRUE(RunUntil([&] { return marked; }));
    hub->MessageEdited.RemoveListener(id);
    RunCalls();
  }
  static void Tap(eng::ui::Button* button) {
    ASSERT_NE(button, nullptr);
    eng::ui::PointerEventData e;
    button->OnPointerClick(e);
  }
  int64_t Person(size_t index) const { return worlds.friends->population().at(index).id; }
  std::string NoticeText() const {
    return notice->notice->activeSelf() ? notice->announcement->text() : "";
  }
  // The seen marks the server has had from the page. A mark of our own goes last and is
  // waited for: the hub keeps the order, so every earlier one has arrived by then.
  size_t SeenMarks() {
    const nlohmann::json marker = nlohmann::json::array({-1});
    auto count = [&](bool markers) {
      size_t n = 0;
      for (const standin::Invocation& i :
           server.hub("hubs/main")->invocations("MarkMessagesAsSeen"))
        n += (i.arguments == marker) == markers;
      return n;
    };
    const size_t before = count(true);
    hub->MarkMessagesAsSeen(-1);
    EXPECT_TRUE(RunUntil([&] { return count(true) > before; }));
    return count(false);
  }

  standin::DefaultWorld worlds;  // the friends world among them
  eng::ui::EventSystem* events = nullptr;
  eng::ui::Canvas* canvas = nullptr;
  FriendsPageParts parts;
  FriendsController* friends = nullptr;
  Notice* notice = nullptr;
  BottomBarBehaviour* bar = nullptr;
  eng::GameObject* barDot = nullptr;
  Profile* profile = nullptr;
  std::unique_ptr<MainHubSignalR> hub;
  std::vector<std::string> copied;
  int64_t me = 0;  // the signed-in account, not the lobby's default id
};

}  // namespace brimble::testing
