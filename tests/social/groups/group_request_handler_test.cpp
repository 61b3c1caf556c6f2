/*
 * Checks what the group requests put on the wire and what their callers get back after a success,
 * a refusal or a transport failure. Answer scripts a route, a request method is called, RunCalls
 * lets the exchange finish, and the outcome is read from the callbacks, the popups in errors.shown
 * and the bug labels in the analytics sink. A refusal is an envelope with a nonzero code and may
 * be reported as a bug; a transport failure such as status 500 is not reported. Popups and labels
 * accumulate, so the tables of failing cases clear both before each case.
 */
#include "social/groups/group_request_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/lobby_fixture.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/errors/notice.h"
#include "foundation/ui/names.h"
#include "platform/analytics/recording_sink.h"

namespace brimble {
namespace {

using nlohmann::json;

// The group requests against the in-process stand-in, each route answered as a test says.
class GroupRequestHandlerTest : public testing::LobbyFixture {
 protected:
  // The base set-up comes first because the engine and menu used here belong to it. Analytics is
  // then brought up fully, so that error reports can be recorded, before the handler is built.
  void SetUp() override {
    LobbyFixture::SetUp();
    eng::GameObject* managers = engine.CreateObject("analytics");
    analytics = managers->AddComponent<GameAnalyticsManager>(sink, "");
    analytics->Initialize();
    ASSERT_TRUE(sink.CompleteGameAnalyticsInitialization());
    // Drops the calls made while analytics started, leaving the sink to hold what a test causes.
    sink.Clear();
    eng::Engine::ConstructionScope building(engine);
    requests = menu->AddComponent<GroupRequestHandler>();
    // A function instead of a pointer: the handler asks for the error view when it has something
    // to show.
    requests->errorHandler = [this] { return &errors; };
    notice = BuildNotice(*menu, PopupStyle{});
    requests->notice = notice;
  }

  static std::string Path(const std::string& route) { return "/api/v1/" + route; }
  // Answering a route again replaces its earlier reply, which lets a test fail a call first and
  // accept it afterwards.
  void Answer(const std::string& method, const std::string& route, standin::Reply reply) {
    server.Route(method, Path(route), std::move(reply));
  }
  // The one request of a route, as the server received it.
  standin::Request Sent(const std::string& method, const std::string& route) {
    // Wants exactly one request, so a test that uses a route twice must clear the requests in
    // between or read them from the server directly. With none recorded it fails the expectation
    // and returns an empty request, because back() on an empty vector is undefined.
    auto sent = server.requests(method, Path(route));
    EXPECT_EQ(sent.size(), 1u) << route;
    return sent.empty() ? standin::Request{} : sent.back();
  }
  // The messages of the bug reports in the order they were made, each also checked for severity 1.
  // An empty result means that nothing was reported.
  std::vector<std::string> BugLabels() const {
    std::vector<std::string> out;
    for (const auto& r : sink.Calls("game", "error")) {
      EXPECT_EQ(r["severity"], 1);
      out.push_back(r["message"].get<std::string>());
    }
    return out;
  }

  platform::analytics::RecordingAnalyticsSink sink;
  GameAnalyticsManager* analytics = nullptr;
  // This pointer and the ones around it refer to components that sit on engine objects; the
  // fixture does not delete them.
  GroupRequestHandler* requests = nullptr;
  Notice* notice = nullptr;
  std::vector<std::string> heard;
};

// What an operation sends and what its success hands back.
struct Call {
  const char* name;
  const char* method;
  std::string route;
  json body;   // null for a GET
  json model;  // the reply's payload
  // Starts the operation and has its success callback write into the vector. The vector is
  // captured by reference, so it must live until RunCalls has delivered the reply.
  std::function<void(GroupRequestHandler&, std::vector<std::string>&)> run;
  // Expected entries; empty for the operations that are given no success callback, the send and
  // the delete.
  std::vector<std::string> heard;
};

// Runs a table of operations through one loop: script a success, make the call, compare the body
// sent with the expected JSON and compare what the callback recorded.
TEST_F(GroupRequestHandlerTest, EachRequestSendsItsBodyToItsRouteAndHandsBackItsSuccess) {
  // The JSON form of the badge in the model below: the colour travels as a number, Purple as 2,
  // just as the RequestOnly status travels as 1.
  const json badge = {{"IconId", 3}, {"FrameId", 1}, {"color", 2}};
  CreateGroupRequestModel create{
      {3, 1, BadgeColors::Purple}, "desc", GroupJoiningStatus::RequestOnly, 1, 500, "title"};
  const json createBody = {{"Badge", badge},      {"Description", "desc"}, {"JoiningStatus", 1},
                           {"MinLevelToJoin", 1}, {"MinScoreToJoin", 500}, {"Title", "title"}};
  const std::vector<Call> calls = {
      {"user group",
       "GET",
       "Groups/GetUserGroup",
       nullptr,
       {{"Title", "G"},
        {"UserRole", 1},
        {"UnseenMessageCount", 3},
        {"Events", json::array({{{"Id", 5},
                                 {"EventType", 4},
                                 {"Event", "{}"},
                                 {"CreatedDate", "2026-12-26T10:00:00Z"}}})}},
       [](GroupRequestHandler& r, auto& h) {
         // Joins title, role, unseen count and first event id, so "G 1 3 5" shows that each was
         // read from its own member of the reply.
         r.RequestUserGroup(
             [&h](const GroupDataResponseModel& d) {
               h.push_back(d.Title + " " + std::to_string(static_cast<int>(d.UserRole)) + " " +
                           std::to_string(d.UnseenMessageCount) + " " +
                           std::to_string(d.Events.at(0).Id));
             },
             {});
       },
       {"G 1 3 5"}},
      {"details",
       "GET",
       "Groups/GetGroupDetails",
       nullptr,
       {{"Title", "D"}, {"UniqueId", "G42"}, {"Members", json::array({{{"Id", 7}, {"Rank", 1}}})}},
       [](GroupRequestHandler& r, auto& h) {
         // 42 is the group asked for and is checked in the query further down; the 7 in the result
         // is the first member's id from the reply.
         r.RequestGroupDetails(42,
                               [&h](const GroupDetailsResponseModel& d) {
                                 h.push_back(d.UniqueId + " " + std::to_string(d.Members.at(0).Id));
                               },
                               {});
       },
       {"G42 7"}},
      {"random groups",
       "GET",
       "Groups/GetRandomGroups",
       nullptr,
       json::array({{{"Id", 1}, {"MemberCapacity", 30}, {"MemberCount", 7}}}),
       [](GroupRequestHandler& r, auto& h) {
         // Called without a model, the search is a GET for random groups; the overload that takes
         // a model posts to the search route.
         r.SearchForGroups(
             [&h](const GroupRequestHandler::Groups& g) {
               h.push_back(std::to_string(g.at(0).MemberCount) + "/" +
                           std::to_string(g.at(0).MemberCapacity));
             },
             {});
       },
       {"7/30"}},
      {"search",
       "POST",
       "Groups/SearchGroups",
       {{"CanJoin", true},
        {"MaxMemberCount", 50},
        {"MaxScore", 10000},
        {"MinMemberCount", 1},
        {"MinScore", 0},
        {"JoiningStatus", nullptr},
        {"Title", "بمب"}},
       json::array({{{"Id", 2}}}),
       [](GroupRequestHandler& r, auto& h) {
         // The values are positional: can join, most members 50, highest score 10000, fewest
         // members 1, lowest score 0, then status and title. The unset status must be written as
         // null, not left out.
         r.SearchForGroups(SearchGroupRequestModel{true, 50, 10000, 1, 0, std::nullopt, "بمب"},
                           [&h](const GroupRequestHandler::Groups& g) {
                             h.push_back("found " + std::to_string(g.size()));
                           },
                           {});
       },
       {"found 1"}},
      {"send",
       "POST",
       "Groups/SendMessage",
       {{"Message", "سلام"}, {"Type", 0}},
       {{"GroupEventId", 9}},
       [](GroupRequestHandler& r, auto&) { r.SendGroupMessage("سلام", {}); },
       {}},
      {"role",
       "POST",
       "Groups/ChangeRole",
       {{"Role", 1}, {"UserId", 31}},
       nullptr,
       [](GroupRequestHandler& r, auto& h) {
         // The reply has no payload, so the id and role handed back are those of the request: user
         // 31 and CoLeader, which is 1.
         r.RequestRoleChange(
             GroupRole::CoLeader, 31,
             [&h](int64_t id, GroupRole role) {
               h.push_back(std::to_string(id) + " " + std::to_string(static_cast<int>(role)));
             },
             {});
       },
       {"31 1"}},
      {"kick",
       "POST",
       "Groups/KickUser",
       {{"UserId", 31}},
       nullptr,
       [](GroupRequestHandler& r, auto& h) {
         // As with the role change, the id comes from the request, since the reply is empty.
         r.RequestKickUser(31, [&h](int64_t id) { h.push_back("kicked " + std::to_string(id)); },
                           {});
       },
       {"kicked 31"}},
      {"edit",
       "POST",
       "Groups/EditGroup",
       createBody,
       nullptr,
       [create](GroupRequestHandler& r, auto& h) {
         // The edit takes the same model as the create, sends the same body and passes the model
         // back to its callback, here read by its title.
         r.RequestEditGroup(create, [&h](const EditGroupRequestModel& m) { h.push_back(m.Title); },
                            {});
       },
       {"title"}},
      {"create",
       "POST",
       "Groups/CreateGroup",
       createBody,
       {{"Id", 601}, {"UniqueId", "G601"}},
       [create](GroupRequestHandler& r, auto& h) {
         // The success callback takes no arguments, so the new group's id in the reply is not
         // handed to the caller.
         r.RequestCreateGroup(create, [&h] { h.push_back("created"); }, {});
       },
       {"created"}},
      {"leave",
       "POST",
       "Groups/LeaveGroup",
       nullptr,
       nullptr,
       [](GroupRequestHandler& r, auto& h) {
         r.RequestLeaveGroup([&h] { h.push_back("left"); }, {});
       },
       {"left"}},
      {"apply",
       "POST",
       "Groups/ApplyToJoinGroup",
       {{"GroupId", 502}, {"Message", "منم بیام"}},
       nullptr,
       [](GroupRequestHandler& r, auto& h) {
         // Applying carries a message to the group along with its id, while the join below sends
         // the id alone.
         r.RequestApplyForGroup(502, "منم بیام", [&h] { h.push_back("applied"); }, {});
       },
       {"applied"}},
      {"join",
       "POST",
       "Groups/JoinGroup",
       {{"GroupId", 501}},
       nullptr,
       [](GroupRequestHandler& r, auto& h) {
         r.RequestJoinGroup(501, [&h] { h.push_back("joined"); }, {});
       },
       {"joined"}},
      {"answer",
       "POST",
       "Groups/SetJoinRequestResult",
       {{"Accepted", false}, {"GroupEventId", 77}},
       nullptr,
       [](GroupRequestHandler& r, auto& h) {
         // Takes a success callback but none for a closed popup; the id it hands back is that of
         // the event answered.
         r.SetJoinResult(77, false,
                         [&h](int64_t id) { h.push_back("settled " + std::to_string(id)); });
       },
       {"settled 77"}},
      {"delete",
       "POST",
       "Groups/DeleteMessage",
       {{"GroupEventId", 78}},
       nullptr,
       [](GroupRequestHandler& r, auto&) { r.DeleteMessage(78); },
       {}},
  };
  for (const Call& c : calls) {
    SCOPED_TRACE(c.name);
    // Sent expects a single request on the route, so each case starts from an empty record.
    server.ClearRequests();
    heard.clear();
    Answer(c.method, c.route, standin::Reply::Envelope(0, "", c.model));
    c.run(*requests, heard);
    ASSERT_TRUE(RunCalls());
    const standin::Request sent = Sent(c.method, c.route);
    // GET cases are skipped because they have no body to parse. Comparing parsed JSON keeps the
    // order of members out of the test.
    if (std::string(c.method) == "POST") {
      // Members by name, nulls written: the leave sends the JSON null itself.
      EXPECT_EQ(json::parse(sent.body), c.body);
    }
    // The group's id rides in the details route.
    if (c.route == "Groups/GetGroupDetails") {
      EXPECT_EQ(sent.query, "groupId=42");
    }
    EXPECT_EQ(heard, c.heard);
  }
  // Checked once after the loop: nothing here is cleared between cases, so a popup or report from
  // any of them would still be present.
  EXPECT_TRUE(errors.shown.empty());
  EXPECT_TRUE(BugLabels().empty());
}

TEST_F(GroupRequestHandlerTest, ARefusalShowsTheServersTextOrTheCodesNameAndIsReported) {
  struct Refusal {
    const char* name;
    const char* method;
    std::string route;
    int code;
    // Starts the operation with no success callback; the function passed in is to run when the
    // error popup is closed.
    std::function<void(GroupRequestHandler&, std::function<void()>)> run;
    // The popup's text, either the server's own or a name made from the code, depending on the
    // operation.
    std::string shown;
    // The bug report names the operation. The prefix is fixed per operation too: "Group1" for the
    // details, the user group and the send, "Group" for the others in this table.
    std::string label;
  };
  const std::string unknown(Names::HttpUnknownError());
  // The server sends "not yours" in each case, which exposes the operations that ignore it. Those
  // show the unknown-error name followed by the code's name, so 19 gives UserAlreadyInGame and 2
  // gives NotFound; 40 has no name and appears as digits.
  const std::vector<Refusal> refusals = {
      {"kick", "POST", "Groups/KickUser", 40,
       [](GroupRequestHandler& r, auto closed) { r.RequestKickUser(31, {}, closed); }, "not yours",
       "Group: RequestKickUser"},
      {"details", "GET", "Groups/GetGroupDetails", 2,
       [](GroupRequestHandler& r, auto closed) { r.RequestGroupDetails(9, {}, closed); },
       "not yours", "Group1: RequestGroupDetails"},
      {"user group", "GET", "Groups/GetUserGroup", 2,
       [](GroupRequestHandler& r, auto closed) { r.RequestUserGroup({}, closed); }, "not yours",
       "Group1: RequestUserGroup"},
      {"send", "POST", "Groups/SendMessage", 40,
       [](GroupRequestHandler& r, auto closed) { r.SendGroupMessage("x", closed); }, "not yours",
       "Group1: SendGroupMessage"},
      {"join", "POST", "Groups/JoinGroup", 19,
       [](GroupRequestHandler& r, auto closed) { r.RequestJoinGroup(1, {}, closed); },
       unknown + "UserAlreadyInGame", "Group: RequestJoinGroup"},
      {"leave", "POST", "Groups/LeaveGroup", 40,
       [](GroupRequestHandler& r, auto closed) { r.RequestLeaveGroup({}, closed); }, unknown + "40",
       "Group: RequestLeaveGroup"},
      {"apply", "POST", "Groups/ApplyToJoinGroup", 2,
       [](GroupRequestHandler& r, auto closed) { r.RequestApplyForGroup(1, "", {}, closed); },
       unknown + "NotFound", "Group: RequestApplyForGroup"},
  };
  for (const Refusal& c : refusals) {
    SCOPED_TRACE(c.name);
    // Popups and reports are counted per case below, so both records must start empty.
    errors.shown.clear();
    sink.Clear();
    Answer(c.method, c.route, standin::Reply::Envelope(c.code, "not yours"));
    bool closed = false;
    c.run(*requests, [&closed] { closed = true; });
    ASSERT_TRUE(RunCalls());
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].message, c.shown);
    EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
    // Checked before the call, because invoking an empty std::function throws.
    ASSERT_TRUE(errors.shown[0].onClose);
    // Plays the part of the player closing the popup, which must pass on to the caller's own
    // callback.
    errors.shown[0].onClose();
    EXPECT_TRUE(closed);
    EXPECT_EQ(BugLabels(), std::vector<std::string>{c.label});
  }
}

TEST_F(GroupRequestHandlerTest, JoinResultsAndReportsAnswerNotFoundInTheirOwnWays) {
  bool settled = false;
  // Not found (code 2) as the answer to a join result is passed over in silence: no callback, no
  // popup and no report.
  Answer("POST", "Groups/SetJoinRequestResult", standin::Reply::Envelope(2, "gone"));
  requests->SetJoinResult(5, true, [&](int64_t) { settled = true; });
  ASSERT_TRUE(RunCalls());
  EXPECT_FALSE(settled);
  EXPECT_TRUE(errors.shown.empty());
  EXPECT_TRUE(BugLabels().empty());

  // The same code for a message report does show a popup, with the client's own text in place of
  // the server's "gone", and is not reported as a bug either.
  Answer("POST", "Groups/ReportMessage", standin::Reply::Envelope(2, "gone"));
  requests->ReportMessage(5);
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, Names::MessageAlreadyDeleted());
  EXPECT_TRUE(BugLabels().empty());
  EXPECT_EQ(json::parse(Sent("POST", "Groups/ReportMessage").body), json({{"GroupEventId", 5}}));

  server.ClearRequests();
  Answer("POST", "Groups/ReportMessage", standin::Reply::Envelope(0));
  requests->ReportMessage(6);
  ASSERT_TRUE(RunCalls());
  // A report the server accepts is confirmed through the notice and not through the error view.
  EXPECT_TRUE(notice->notice->activeSelf());
  EXPECT_EQ(notice->announcement->text(), Names::SuccessfullyReported());

  // Any silence above belongs to code 2: with code 40 the same operation does file a bug report.
  Answer("POST", "Groups/ReportMessage", standin::Reply::Envelope(40));
  requests->ReportMessage(7);
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(BugLabels(), std::vector<std::string>{"Group: ReportMessage"});
}

TEST_F(GroupRequestHandlerTest, ATransportFailureOffersTheSameCallAgain) {
  // Fails below the envelope, so the popup carries an HTTP failure kind and a way to try again.
  Answer("POST", "Groups/ChangeRole", standin::Reply::Status(500));
  std::vector<std::string> changed;
  bool closed = false;
  requests->RequestRoleChange(
      GroupRole::Leader, 31, [&](int64_t id, GroupRole) { changed.push_back(std::to_string(id)); },
      [&] { closed = true; });
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].failure, HttpErrorCode::ServerError);
  EXPECT_TRUE(BugLabels().empty());  // transport failures are not reported
  // Closing reaches the caller's callback just as it does for a refusal.
  errors.shown[0].onClose();
  EXPECT_TRUE(closed);

  // The route has to be changed before the retry, or the second attempt would get the 500 again.
  Answer("POST", "Groups/ChangeRole", standin::Reply::Envelope(0));
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  const auto sent = server.requests("POST", Path("Groups/ChangeRole"));
  ASSERT_EQ(sent.size(), 2u);
  // The retry repeats the original arguments, so the two bodies must be identical.
  EXPECT_EQ(sent[0].body, sent[1].body);
  // One entry for two requests: the success callback stays silent on the failure and still works
  // when the retry succeeds.
  EXPECT_EQ(changed, std::vector<std::string>{"31"});
}

// The third argument takes over the failure: the caller gets the text and the handler shows
// nothing. It is given both a refusal and a transport failure.
TEST_F(GroupRequestHandlerTest, AUserGroupLoadWithItsOwnFailureShowsNoPopup) {
  std::vector<std::string> failed;
  Answer("GET", "Groups/GetUserGroup", standin::Reply::Envelope(2, "no group"));
  requests->RequestUserGroup({}, {}, [&](const std::string& text) { failed.push_back(text); });
  ASSERT_TRUE(RunCalls());
  Answer("GET", "Groups/GetUserGroup", standin::Reply::Status(500));
  requests->RequestUserGroup({}, {}, [&](const std::string& text) { failed.push_back(text); });
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(failed.size(), 2u);
  // A refusal hands over the server's own text; for the status 500 the test asks only that the
  // callback ran.
  EXPECT_EQ(failed[0], "no group");
  EXPECT_TRUE(errors.shown.empty());
  // One label for two failures: the refusal is still reported even though no popup is shown, while
  // the transport failure is not.
  EXPECT_EQ(BugLabels(), std::vector<std::string>{"Group1: RequestUserGroup"});
}

// The handler can go (its scene unloads) with requests in flight: what the caller handed in still
// hears its outcome, and a refusal, which the handler would show, is dropped without a popup.
TEST_F(GroupRequestHandlerTest, RepliesAfterTheHandlerIsGoneStillReachTheCaller) {
  struct Late {
    const char* name;
    const char* method;
    std::string route;
    standin::Reply reply;
    // Starts the operation on the handler that is about to be destroyed.
    std::function<void(GroupRequestHandler&, std::vector<std::string>&)> run;
    // What the caller must still hear. Successes and a failure callback of the caller's own get
    // through; refusals and transport failures that would have needed the handler's popup leave it
    // empty.
    std::vector<std::string> heard;
  };
  const std::vector<Late> cases = {
      {"left",
       "POST",
       "Groups/LeaveGroup",
       standin::Reply::Envelope(0),
       [](GroupRequestHandler& r, auto& heard) {
         r.RequestLeaveGroup([&heard] { heard.push_back("left"); }, {});
       },
       {"left"}},
      {"leave refused",
       "POST",
       "Groups/LeaveGroup",
       standin::Reply::Envelope(40),
       [](GroupRequestHandler& r, auto& heard) {
         r.RequestLeaveGroup([&heard] { heard.push_back("left"); }, {});
       },
       {}},
      {"join settled",
       "POST",
       "Groups/SetJoinRequestResult",
       standin::Reply::Envelope(0),
       [](GroupRequestHandler& r, auto& heard) {
         r.SetJoinResult(5, true, [&heard](int64_t id) { heard.push_back(std::to_string(id)); });
       },
       {"5"}},
      {"join refused",
       "POST",
       "Groups/SetJoinRequestResult",
       standin::Reply::Envelope(40),
       [](GroupRequestHandler& r, auto& heard) {
         r.SetJoinResult(5, true, [&heard](int64_t id) { heard.push_back(std::to_string(id)); });
       },
       {}},
      {"details refused",
       "GET",
       "Groups/GetGroupDetails",
       standin::Reply::Envelope(2, "gone"),
       [](GroupRequestHandler& r, auto& heard) {
         r.RequestGroupDetails(
             9, [&heard](const GroupDetailsResponseModel&) { heard.push_back("details"); }, {});
       },
       {}},
      {"transport failure",
       "POST",
       "Groups/ChangeRole",
       standin::Reply::Status(500),
       [](GroupRequestHandler& r, auto& heard) {
         r.RequestRoleChange(GroupRole::Leader, 31,
                             [&heard](int64_t, GroupRole) { heard.push_back("changed"); }, {});
       },
       {}},
      {"own failure",
       "GET",
       "Groups/GetUserGroup",
       standin::Reply::Status(500),
       [](GroupRequestHandler& r, auto& heard) {
         // The one failing case that is heard: the caller supplied its own failure callback, so no
         // popup is needed to deliver the outcome.
         r.RequestUserGroup({}, {}, [&heard](const std::string&) { heard.push_back("failed"); });
       },
       {"failed"}},
  };
  for (const Late& c : cases) {
    SCOPED_TRACE(c.name);
    errors.shown.clear();
    sink.Clear();
    GroupRequestHandler* late = nullptr;
    {
      // Each case gets a handler of its own to destroy, so the fixture's stays untouched.
      eng::Engine::ConstructionScope building(engine);
      late = menu->AddComponent<GroupRequestHandler>();
    }
    late->errorHandler = [this] { return &errors; };
    // Keeps the reply back until the handler is gone; otherwise it could arrive while the handler
    // still exists.
    auto gate = std::make_shared<standin::ReplyGate>();
    // The table's entries are const, so the gate is attached to a copy of the reply.
    standin::Reply held = c.reply;
    Answer(c.method, c.route, held.HeldBy(gate));
    // Local to the case and hides the fixture's member of the same name, so entries from earlier
    // cases cannot leak in.
    std::vector<std::string> heard;
    c.run(*late, heard);
    // Taken before the destruction, as the handle is the means of seeing that the component has
    // gone; the raw pointer cannot tell.
    eng::Handle<GroupRequestHandler> gone(late);
    late->Destroy();
    // The destruction is given a frame to take effect, and the assertion below confirms it before
    // the reply is released.
    Frame();
    ASSERT_FALSE(gone);
    gate->Open();
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(heard, c.heard);
    // Holds for each case, refusals included: with the handler gone, nothing may be shown or
    // reported on its behalf.
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_TRUE(BugLabels().empty());
  }
}

}  // namespace
}  // namespace brimble
