#include "account/menu/match_make_request_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "account/lobby_fixture.h"

namespace brimble {
namespace {

using standin::Reply;

class MatchMakeRequestHandlerTest : public testing::LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    // Scene 1 is the match; registering a counter for it turns entering the match into a number to
    // check.
    engine.scenes().Register(1, [this](eng::Scene&) { ++matchLoads; });
  }

  // Gives the latest body posted to the route, or "(none)" if nothing was sent. Recorded paths
  // start with a slash, while those given to Route do not.
  std::string Body(const char* route) const {
    const auto sent = server.requests("POST", std::string("/api/v1/") + route);
    return sent.empty() ? "(none)" : sent.back().body;
  }

  MatchMakeRequestHandler repository{[this] { return &errors; }};
  int matchLoads = 0;
};

// One call of each operation, as the controller makes it; `done` and `failed` count.
struct Operation {
  const char* name;
  const char* route;
  const char* body;
  std::function<void(IMatchMakeRepository&, std::function<void()> done, std::function<void()> fail)>
      call;
};

// Bodies are compared as exact text, so key order and letter case matter: invite sends
// "GameTableType" but solo sends "gameTableType". Operations without arguments post the text
// "null".
const Operation kOperations[] = {
    {"accept", MatchMakeRequestHandler::kAccept, R"({"userId":3001})",
     [](IMatchMakeRepository& r, auto done, auto fail) {
       r.AcceptTeamMatchInvite(
           3001, [done](bool) { done(); }, fail);
     }},
    {"cancel", MatchMakeRequestHandler::kCancel, "null",
     [](IMatchMakeRepository& r, auto done, auto fail) {
       r.CancelTeamMatchInvite([done](bool) { done(); }, fail);
     }},
    {"invite", MatchMakeRequestHandler::kInvite, R"({"userId":3002,"GameTableType":2})",
     [](IMatchMakeRepository& r, auto done, auto fail) {
       r.InviteToTeamMatch(
           3002, GameTableType::royal, [done](bool) { done(); }, fail);
     }},
    {"reject", MatchMakeRequestHandler::kReject, R"({"userId":3003})",
     [](IMatchMakeRepository& r, auto done, auto fail) {
       r.RejectTeamMatchInvite(
           3003, [done](bool) { done(); }, fail);
     }},
    {"stop", MatchMakeRequestHandler::kStopSearching, "null",
     [](IMatchMakeRepository& r, auto done, auto fail) {
       r.StopSearchingTeamMatch([done](bool) { done(); }, fail);
     }},
    {"solo", MatchMakeRequestHandler::kStartSearchingSolo, R"({"gameTableType":1})",
     [](IMatchMakeRepository& r, auto done, auto fail) {
       r.StartSearchingTeamMatchSolo(
           GameTableType::professional, [done](bool) { done(); }, fail);
     }},
};

// Each operation's body and route, and its answer to Ok, to a refusal and to code 19.
TEST_F(MatchMakeRequestHandlerTest, EachPostSendsItsBodyAndAnswersItsReplies) {
  struct Case {
    int code;
    const char* message;
    const char* expect;  // "done", "shown:<text>", "match"
  };
  const Case kCases[] = {
      {0, "", "done"},
      {2, "دعوت دیگر برقرار نیست", "shown:دعوت دیگر برقرار نیست"},
      {41, "", "shown:"},  // no reason from the server: the code's name is shown
      {19, "already playing", "match"},
  };
  for (const Operation& op : kOperations) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(op.name) + " code " + std::to_string(c.code));
      // Cleared for each pair of operation and code, because the checks below expect exactly one
      // error or one load, and Body reads the last request.
      server.ClearRequests();
      errors.shown.clear();
      matchLoads = 0;
      server.Route("POST", std::string("api/v1/") + op.route, Reply::Envelope(c.code, c.message));
      int done = 0, failed = 0;
      op.call(
          repository, [&done] { ++done; }, [&failed] { ++failed; });
      ASSERT_TRUE(RunCalls());
      Frame();
      EXPECT_EQ(Body(op.route), op.body);
      // A refusal is still a completed transfer, so the caller's failure action does not run for
      // any of these codes.
      EXPECT_EQ(failed, 0);
      const std::string expect = c.expect;
      // Only an accepted invitation answers 19 by entering the running match.
      const bool acceptEntersMatch = expect == "match" && std::string(op.name) == "accept";
      if (expect == "done") {
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(errors.shown.empty());
      } else if (acceptEntersMatch) {
        EXPECT_EQ(done, 0);
        EXPECT_EQ(matchLoads, 1);
        EXPECT_TRUE(errors.shown.empty());
      } else {
        EXPECT_EQ(done, 0);
        EXPECT_EQ(matchLoads, 0);
        ASSERT_EQ(errors.shown.size(), 1u);
        // Six is the length of "shown:", so "shown:" alone leaves an empty text. For the
        // operations that do not enter the match, code 19 is an ordinary refusal that shows the
        // server's own message.
        const std::string text = expect == "match" ? std::string(c.message) : expect.substr(6);
        if (text.empty()) {
          // With code 41 the server gives no text, so the test asks only that the player sees
          // something.
          EXPECT_NE(errors.shown[0].message, "");
        } else {
          EXPECT_EQ(errors.shown[0].message, text);
        }
        EXPECT_EQ(errors.shown[0].type, ErrorType::Close);
      }
    }
  }
}

// A failed transfer shows the error popup; its try again repeats the same call, its close runs
// the caller's failure action.
TEST_F(MatchMakeRequestHandlerTest, TryAgainRepeatsTheSameCallAndCloseRunsTheFailureAction) {
  const std::string route = std::string("api/v1/") + MatchMakeRequestHandler::kInvite;
  server.Route("POST", route, Reply::Status(500));
  int done = 0, failed = 0;
  repository.InviteToTeamMatch(
      3005, GameTableType::beginner, [&done](bool) { ++done; }, [&failed] { ++failed; });
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  ASSERT_TRUE(errors.shown[0].failure.has_value());

  // The route is changed to Ok before the retry, so the second request can succeed where the first
  // got status 500.
  server.Route("POST", route, Reply::Envelope(0));
  errors.shown[0].onTryAgain();
  ASSERT_TRUE(RunCalls());
  const auto sent = server.requests("POST", "/" + route);
  // The first attempt and its repeat. The second body must carry the original arguments, 3005 and
  // beginner (0), which the retry has to have kept.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].body, R"({"userId":3005,"GameTableType":0})");
  EXPECT_EQ(done, 1);

  errors.shown[0].onClose();
  // One in total: had the failed transfer or the retry run the failure action as well, this would
  // be 2.
  EXPECT_EQ(failed, 1);
}

TEST_F(MatchMakeRequestHandlerTest, TablesArriveOnOkAndARefusalLeavesThemUntouched) {
  const std::string route = std::string("api/v1/") + MatchMakeRequestHandler::kGetTables;
  // The nested braces build an array holding one object, [{"Entry":300,"Type":1}].
  server.Route(
      "GET", route,
      Reply::Envelope(0, "", nlohmann::ordered_json::array({{{"Entry", 300}, {"Type", 1}}})));
  std::vector<TableModel> got;
  int calls = 0;
  // Both requests share this callback, so a call made for the refusal would raise the count to 2
  // and overwrite the tables already received.
  auto take = [&](const std::vector<TableModel>& tables) {
    got = tables;
    ++calls;
  };
  repository.GetTeamTables(take, {});
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Entry, 300);
  EXPECT_EQ(got[0].Type, GameTableType::professional);

  server.Route("GET", route, Reply::Envelope(2, "no tables"));
  repository.GetTeamTables(take, {});
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown[0].message, "no tables");
}

}  // namespace
}  // namespace brimble
