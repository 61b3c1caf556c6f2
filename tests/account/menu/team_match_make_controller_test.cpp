#include "account/menu/team_match_make_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/lobby_fixture.h"
#include "account/menu/main_menu_manager.h"
#include "account/menu/team_match_view.h"
#include "account/search/search_view.h"
#include "engine/ui/event_data.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/errors/notice.h"
#include "standin/hub.h"
#include "standin/world/default_world.h"

namespace brimble::testing {
namespace {

using standin::FriendsWorld;
using standin::TeamWorld;

// The expected texts below write this id out as 3001, so they depend on the seed keeping that
// value.
constexpr int64_t kParsa = FriendsWorld::kFirstPersonId;     // a seeded friend, online
constexpr int64_t kKian = FriendsWorld::kFirstPersonId + 2;  // offline

// The friend list straight from the REST route, as the friends client would ask for it.
class RouteFriends final : public ITeamFriendsSource {
 public:
  void GetFriends(std::function<void(const ApiResultModel<GetFriendsResponseModel>&)> result,
                  std::function<void()>) override {
    // The caller's failure callback is dropped and transfer errors are ignored, so a failed fetch
    // simply brings no list.
    ExternalCoroutineStarter::Instance()->StartTask(
        RequestHandler::Instance()->GetHttpRequest<GetFriendsResponseModel>(
            "Users/GetFriends", {}, std::move(result), [](const std::string&, HttpErrorCode) {},
            {}));
  }
};

// The team match as the menu builds it, with the main menu's manager and the real main hub,
// against the stand-in's default world: the player is signed in, befriended with the seeded
// friends, and the hub is connected.
class TeamControllerTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    worlds = standin::RegisterDefaultWorld(server);
    standin::WorldAccount account;
    account.displayName = "من";
    me = worlds.state->AddAccount(account);
    prefs.SetAccessToken(worlds.state->SignIn(me, standin::kBazaar, "1.0.0").accessToken);
    prefs.SetPlayerId(me);
    worlds.state->Update(me, [](standin::WorldAccount& a) { a.avatar = kMyAvatar; });
    api.signalRMainHubUrl = "hubs/main";
    engine.scenes().Register(1, [this](eng::Scene&) { ++matchLoads; });
    // Keeps the menu alive when scene 1 loads, so the state can still be read after a match is
    // found.
    engine.DontDestroyOnLoad(menu);
    {
      eng::Engine::ConstructionScope building(engine);
      eng::GameObject* page = eng::ui::CreateUiObject(*menu, "tables page");
      team = BuildTeamMatchmakingPage(*menu, PopupStyle{}).page;
      controller = BuildTeamMatch(*page, *menu, PopupStyle{});
      controller->teamMatchmakingPage = team;
      controller->gameDataManager = data;
      controller->errorHandler = [this] { return &errors; };
      controller->friendsRepository = std::make_unique<RouteFriends>();
      notice = BuildNotice(*menu, PopupStyle{});
      controller->notice = notice;
      manager = menu->AddComponent<MainMenuManager>();
      manager->apiData = &api;
      manager->TeamMatchmakingPage = team;
    }
    // The listener can outlive the controller, so it holds a handle and tests it before use. It is
    // added before StartSignalR, so that the hub created there reaches the controller.
    eng::Handle<TeamMatchMakeController> handle(controller);
    manager->HubCreated.AddListener([handle](MainHubSignalR& hub) {
      if (handle) handle->SetSignalR(hub);
    });
    Frame();
    // The friends world seeds the player's friends on the first look.
    worlds.friends->CountsOf(me);
    bool connected = false;
    manager->StartSignalR([&connected] { connected = true; });
    ASSERT_TRUE(RunUntil([&] { return connected; }));
    // The client's callback and the server's list of connections are separate signs. Both are
    // awaited because the tests send messages to every id in that list.
    ASSERT_TRUE(RunUntil([&] { return server.hub("hubs/main")->openConnectionIds().size() == 1; }));
    const auto& pro = world.tables[1];
    controller->selectedTable = {pro["Entry"].get<int32_t>(), GameTableType::professional};
  }

  // Runs until the hub has delivered everything sent before now, and the calls it started.
  void Settle() {
    // A MessageEdited message serves as a marker: it is sent last, so once it arrives, the
    // messages sent before it have been delivered too.
    bool marked = false;
    MainHubSignalR* hub = manager->mainHub();
    const int id =
        hub->MessageEdited.AddListener([&](int64_t, const std::string&) { marked = true; });
    for (const std::string& c : server.hub("hubs/main")->openConnectionIds())
      server.hub("hubs/main")->Invoke(c, "MessageEdited", nlohmann::json::array({0, ""}));
    EXPECT_TRUE(RunUntil([&] { return marked; }));
    // The listener refers to a local variable, so it must go before this method returns; a later
    // marker would otherwise write to a dead variable.
    hub->MessageEdited.RemoveListener(id);
    RunCalls();
    Run(0.7);  // the banner's slides
  }
  void Step(int times = 1) {
    // All the steps are taken before a single wait, so the client receives their messages in one
    // run.
    for (int i = 0; i < times; ++i) worlds.team->Step();
    Settle();
  }

  // Opens the picker and taps the friend's row.
  void Choose(int64_t friendId) {
    controller->SelectTeammateButtonClicked();
    ASSERT_TRUE(RunCalls());
    for (const auto& row : controller->chooseTeammatePopup->generatedFriends) {
      // Passes over rows that are empty, hidden or without a friend, as well as those of other
      // friends.
      if (!row || !row->Model || row->Model->Id != friendId || !row->gameObject().activeSelf())
        continue;
      eng::ui::PointerEventData e;
      // Tapped with a pointer event instead of calling the controller, so the button itself
      // decides whether the tap counts.
      row->button->OnPointerClick(e);
      ASSERT_TRUE(RunCalls());
      return;
    }
    // Fails the test but leaves only this method, so the flow goes on and its state is still
    // compared.
    FAIL() << "no row for " << friendId;
  }

  // What the player sees and what the server holds, in a few words.
  std::string State() const {
    // Parts are added in a fixed order and joined by spaces, and expected texts must follow it: an
    // unanswered invitation gives "waiting picker invited". Closed or empty parts add nothing, so
    // an idle menu gives "".
    std::vector<std::string> parts;
    if (controller->waitingForTeammatePopup->IsOpen()) parts.push_back("waiting");
    if (controller->chooseTeammatePopup->IsOpen()) parts.push_back("picker");
    if (team->IsVisible())
      parts.push_back("page" + (team->friendId ? ":" + std::to_string(*team->friendId) : ""));
    if (controller->matchInviteNotif->activeInvite)
      parts.push_back("banner:" + controller->matchInviteNotif->activeInvite->DisplayName);
    if (notice->notice->activeSelf()) parts.push_back("notice:" + notice->announcement->text());
    for (const auto& e : errors.shown) parts.push_back("error:" + e.message);
    // This and the search come from the server's world, so a screen that closed without telling
    // the server would show up as a difference.
    if (worlds.team->HasInvite(me, kParsa)) parts.push_back("invited");
    std::string search;
    // Members keep the server's order, each followed by a comma: the player's own invitation gives
    // "me,3001," and an accepted one gives "3001,me,".
    for (int64_t m : worlds.team->SearchOf(me)) search += m == me ? "me," : std::to_string(m) + ",";
    if (!search.empty()) parts.push_back("search:" + search);
    if (std::optional<TableInfo> table = prefs.GetTableInfo())
      parts.push_back("table:" + std::to_string(table->Cost.value_or(0)) + "/" +
                      std::to_string(static_cast<int>(table->Type)));
    if (matchLoads) parts.push_back("match");
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
  }

  standin::DefaultWorld worlds;
  int64_t me = 0;
  TeamMatchmakingPage* team = nullptr;
  TeamMatchMakeController* controller = nullptr;
  MainMenuManager* manager = nullptr;
  Notice* notice = nullptr;
  int matchLoads = 0;
};

// Declared early because Flow takes a reference to this class, while the class itself is
// parameterized by Flow.
class TeamControllerFlowTest;

struct Flow {
  const char* name;
  std::function<void(TeamControllerFlowTest&)> play;
  const char* expect;
};

// Flows are plain lambdas outside the class, so the protected helpers and members they need are
// made public here.
class TeamControllerFlowTest : public TeamControllerTest,
                               public ::testing::WithParamInterface<Flow> {
 public:
  void Choose(int64_t id) { TeamControllerTest::Choose(id); }
  void Step(int times = 1) { TeamControllerTest::Step(times); }
  void Settle() { TeamControllerTest::Settle(); }
  TeamMatchMakeController& Controller() { return *controller; }
  TeamWorld& World() { return *worlds.team; }
  FriendsWorld& Friends() { return *worlds.friends; }
  int64_t Me() const { return me; }
  void Answer(TeamWorld::Answer a) { worlds.team->SetAnswer(kParsa, a); }
  void RunFor(double seconds) { Run(seconds); }
};

TEST_P(TeamControllerFlowTest, ReachesItsState) {
  GetParam().play(*this);
  std::string expect = GetParam().expect;
  const std::string marker = "table:pro";
  // Puts the fee from the world's data in place of "pro", so a fee of 500 would read
  // "table:500/6". The 6 is the type stored for a team table, not the 1 that professional has in
  // requests.
  if (size_t at = expect.find(marker); at != std::string::npos)
    expect.replace(at, marker.size(),
                   "table:" + std::to_string(world.tables[1]["Entry"].get<int>()) + "/6");
  EXPECT_EQ(State(), expect);
}

using T = TeamControllerFlowTest;
using A = TeamWorld::Answer;

const Flow kFlows[] = {
    {"Inviting",
     [](T& t) {
       // The friend's answer is set before the invitation goes out. No step follows here, so the
       // invitation stays pending on both sides.
       t.Answer(A::Ignore);
       t.Choose(kParsa);
     },
     "waiting picker invited"},
    {"InvitationRefused",
     [](T& t) {
       t.Answer(A::Refuse);
       t.Choose(kParsa);
       t.Step();
     },
     "picker notice:پارسا دعوتت را نپذیرفت"},
    {"InvitationLapses",
     [](T& t) {
       t.Answer(A::Ignore);
       t.Choose(kParsa);
       // An ignored invitation ends only after this many steps; the picker stays open, now with a
       // notice.
       t.Step(TeamWorld::kExpirySteps);
     },
     "picker notice:دعوتت بی‌جواب ماند"},
    {"InvitationWithdrawn",
     [](T& t) {
       t.Answer(A::Ignore);
       t.Choose(kParsa);
       // Withdrawing also removes the invitation from the server and returns to the picker, but
       // without the notice that a refusal or a lapse brings.
       t.Controller().CancelInvite();
       t.Settle();
     },
     "picker"},
    {"TeamedSearchingTogether",
     [](T& t) {
       t.Answer(A::Accept);
       t.Choose(kParsa);
       t.Step();
     },
     "page:3001 search:me,3001, table:pro"},
    {"FriendGoesOfflineWhileSearchingTogether",
     [](T& t) {
       t.Answer(A::Accept);
       t.Choose(kParsa);
       t.Step();
       // Losing the partner ends the search for both: the page closes and the server holds no
       // search, while the stored table remains.
       t.World().GoOffline(kParsa);
       t.Settle();
     },
     "notice:پارسا آفلاین شد table:pro"},
    {"AnOfflineFriendCannotBeTapped",
     [](T& t) {
       // Made a friend first so that a row exists to tap. The tap must not open the waiting popup.
       t.Friends().MakeFriends(t.Me(), kKian);
       t.Choose(kKian);
     },
     "picker"},
    {"Invited",
     [](T& t) {
       t.World().Invite(kParsa, t.Me(), 1);
       t.Settle();
     },
     "banner:پارسا"},
    {"InvitedAndAccepted",
     [](T& t) {
       t.World().Invite(kParsa, t.Me(), 1);
       t.Settle();
       t.Controller().matchInviteNotif->AcceptInvite();
       t.Settle();
     },
     "page:3001 search:3001,me, table:pro"},
    {"InvitedAndRefused",
     [](T& t) {
       t.World().Invite(kParsa, t.Me(), 1);
       t.Settle();
       t.Controller().matchInviteNotif->RejectInvite();
       t.Settle();
     },
     ""},
    {"InvitationWithdrawnBySender",
     [](T& t) {
       t.World().Invite(kParsa, t.Me(), 1);
       t.Settle();
       t.World().CancelInvite(kParsa);
       t.Settle();
     },
     ""},
    {"InviterGoesOffline",
     [](T& t) {
       t.World().Invite(kParsa, t.Me(), 1);
       t.Settle();
       // The banner goes away without a notice, unlike when a partner is lost during a shared
       // search.
       t.World().GoOffline(kParsa);
       t.Settle();
     },
     ""},
    {"SearchingAlone",
     [](T& t) {
       // No friend is involved, so the page part carries no id.
       t.Controller().QuickMatchButtonClicked();
       t.Settle();
     },
     "page search:me, table:pro"},
    {"SearchCancelled",
     [](T& t) {
       t.Controller().QuickMatchButtonClicked();
       t.Settle();
       t.Controller().CancelSearch();
       t.Settle();
     },
     "table:pro"},
    {"MatchFound",
     [](T& t) {
       t.Answer(A::Accept);
       t.Choose(kParsa);
       t.Step();
       // The step before this one lets the friend accept and starts the search; these find the
       // match, which empties the server's search.
       t.Step(TeamWorld::kSearchSteps);
       // Time for the client to go on to the match scene after the match is found.
       t.RunFor(3);
     },
     "page:3001 table:pro match"},
};

INSTANTIATE_TEST_SUITE_P(Flows, TeamControllerFlowTest, ::testing::ValuesIn(kFlows),
                         [](const ::testing::TestParamInfo<Flow>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs each to be unique, which is why the flows are named
                           // without spaces.
                           return info.param.name;
                         });

// The search started message without an invitation of this player opens no search screen,
// logs, and still closes the teammate popups.
TEST_F(TeamControllerTest, SearchStartedWithoutAnInvitationOnlyClosesThePopups) {
  // Opened with no friends, just to have a popup that the message must close.
  controller->chooseTeammatePopup->Open({});
  eng::LogCapture log;
  // Sent straight through the hub, so the team world knows of no search and no invitation stands
  // behind the message.
  for (const std::string& c : server.hub("hubs/main")->openConnectionIds())
    server.hub("hubs/main")->Invoke(c, "TeamRankedGameSearchStarted", nlohmann::json::array());
  Settle();
  EXPECT_TRUE(log.Contains(kNoActiveInvite));
  EXPECT_EQ(State(), "");
}

// An invitation accepted for a fee no team table has stores the pro team table and reports it.
TEST_F(TeamControllerTest, AnInvitationForAnUnknownFeeStoresTheProTeamTable) {
  TeamMatchInviteUserModel invite;
  invite.Id = kParsa;
  invite.DisplayName = "پارسا";
  invite.Entry = 12345;
  // The world holds no such invitation, so the route is made to answer Ok. For the same reason no
  // search appears in the expected state.
  server.Route("POST", "api/v1/TeamRankedGames/AcceptTeamMatchInvite", standin::Reply::Envelope(0));
  controller->AcceptInvite(invite);
  Settle();
  // The invitation's own fee is kept, and only the type comes from the pro team table.
  EXPECT_EQ(State(), "page:3001 table:12345/6");
}

}  // namespace
}  // namespace brimble::testing
