// The friends REST client on the wire: what each call sends, that every reply reaches its
// caller whatever its code, and how failed transfers are offered again.
#include "social/friends/friend_chat_repository.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/lobby_fixture.h"

namespace brimble {
namespace {

using nlohmann::json;

// Runs the friends repository against the in-process server that the lobby fixture sets up. Each
// test routes a reply, makes a call, lets RunCalls drain the traffic, then compares what the
// callback received with what the server recorded. The recorded requests and the shown errors pile
// up for the length of a test, so tests that loop clear them before counting. A reply with a
// non-zero code still goes to the caller, while a failed transfer goes to the error display
// instead.
class FriendChatRepositoryTest : public testing::LobbyFixture {
 protected:
  // The errors object is inherited, so it is built before this member and outlives it, which keeps
  // the captured pointer valid.
  FriendChatRepository repository{[this] { return &errors; }};
};

// One call: how to make it, and what must reach the server.
struct Call {
  // Only for the failure trace; it tells apart the two SendMessage rows, which share a route.
  const char* name;
  // Takes the repository as an argument because the table is built by a free function that has no
  // fixture at hand.
  std::function<void(FriendChatRepository&, FriendsResult<bool>)> make;
  const char* method;
  const char* route;
  std::string query;  // for a GET
  std::string body;   // for a POST
};

// The bool calls; the list replies are read through the same road.
std::vector<Call> BoolCalls() {
  // Each id differs, so a body built from the wrong argument shows up. Bodies are compared as
  // plain strings, so key order counts too. Without a reply target, ReplyToMessageId is left out
  // altogether rather than sent as null. The last id is 2^53 + 1, which a double would round to
  // 9007199254740992, so it proves that ids stay integers all the way.
  return {
      {"DeleteChat", [](auto& r, auto f) { r.DeleteChat(11, f, {}); }, "POST", "Chats/DeleteChat",
       "", R"({"UserId":11})"},
      {"DeleteMessage", [](auto& r, auto f) { r.DeleteMessage(12, f, {}); }, "POST",
       "Chats/DeleteMessage", "", R"({"MessageId":12})"},
      {"EditMessage", [](auto& r, auto f) { r.EditMessage("نو", 13, f, {}); }, "POST",
       "Chats/EditMessage", "", R"({"EditedMessage":"نو","MessageId":13})"},
      {"SendMessage", [](auto& r, auto f) { r.SendMessage("hi", std::nullopt, 14, f, {}); }, "POST",
       "Chats/SendMessage", "", R"({"Message":"hi","UserId":14})"},
      {"SendMessage reply", [](auto& r, auto f) { r.SendMessage("hi", 7, 14, f, {}); }, "POST",
       "Chats/SendMessage", "", R"({"Message":"hi","UserId":14,"ReplyToMessageId":7})"},
      {"ReportMessage", [](auto& r, auto f) { r.ReportMessage(15, f, {}); }, "POST",
       "Chats/ReportMessage", "", R"({"MessageId":15})"},
      {"AcceptFriendshipRequest", [](auto& r, auto f) { r.AcceptFriendshipRequest(16, f, {}); },
       "POST", "Users/AcceptFriendshipRequest", "", R"({"UserId":16})"},
      {"RejectFriendshipRequest", [](auto& r, auto f) { r.RejectFriendshipRequest(17, f, {}); },
       "POST", "Users/RejectFriendshipRequest", "", R"({"UserId":17})"},
      {"RemoveFriend", [](auto& r, auto f) { r.RemoveFriend(18, f, {}); }, "POST",
       "Users/RemoveFriend", "", R"({"UserId":18})"},
      {"RequestFriendship", [](auto& r, auto f) { r.RequestFriendship(9007199254740993, f, {}); },
       "POST", "Users/RequestFriendship", "", R"({"UserId":9007199254740993})"},
  };
}

TEST_F(FriendChatRepositoryTest, EveryCallSendsItsBodyAndHandsOnEveryReplyWhateverItsCode) {
  for (int code : {0, 2, 40}) {
    for (const Call& c : BoolCalls()) {
      SCOPED_TRACE(std::string(c.name) + " code " + std::to_string(code));
      // Both SendMessage rows hit one route, and every row runs once per code; without clearing,
      // the count of one below would fail from the second visit on.
      server.ClearRequests();
      // The model is true for code 0 and false otherwise, so the later check also proves that the
      // payload is passed on along with a non-zero code.
      server.Route(c.method, std::string("api/v1/") + c.route,
                   standin::Reply::Envelope(code, "why", code == 0));
      // Stays empty until the callback runs, which separates a reply that never came from one
      // holding default values.
      std::optional<ApiResultModel<bool>> got;
      c.make(repository, [&](const ApiResultModel<bool>& reply) { got = reply; });
      ASSERT_TRUE(RunCalls());
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(static_cast<int>(got->Code), code);
      EXPECT_EQ(got->Model, code == 0);
      const auto sent = server.requests(c.method, std::string("api/v1/") + c.route);
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].body, c.body);
    }
  }
  // Nothing clears the list during the loops, so this one check covers all thirty calls: a
  // non-zero code is the caller's business and raises no error here.
  EXPECT_TRUE(errors.shown.empty());
}

TEST_F(FriendChatRepositoryTest, GetsPutTheirArgumentsInTheRouteAndReadTheLists) {
  // In the array argument the outer braces are the list, the next pair is one user and the
  // innermost are its fields. The null CrownId must come out as an empty optional.
  server.Route("GET", "api/v1/Users/Search",
               standin::Reply::Envelope(0, "",
                                        {{"Users", json::array({{{"Avatar", 3},
                                                                 {"CrownId", nullptr},
                                                                 {"DisplayName", "نیما"},
                                                                 {"Id", 7},
                                                                 {"Level", 9}}})}}));
  std::optional<SearchUserResponseModel> found;
  repository.Search(
      1, 1000, "نیما x/y+z",
      [&](const ApiResultModel<SearchUserResponseModel>& reply) { found = reply.Model; }, {});
  ASSERT_TRUE(RunCalls());
  ASSERT_TRUE(found);
  ASSERT_EQ(found->Users.size(), 1u);
  EXPECT_EQ(found->Users[0].DisplayName, "نیما");
  EXPECT_FALSE(found->Users[0].CrownId);
  const auto searches = server.requests("GET", "api/v1/Users/Search");
  ASSERT_EQ(searches.size(), 1u);
  // Names are form-encoded: each Persian letter becomes two UTF-8 bytes, the space a plus, the
  // slash %2F, and a real plus %2B so that it can't be read as a space.
  EXPECT_EQ(searches[0].query, "MaxLevel=1000&MinLevel=1&Name=%D9%86%DB%8C%D9%85%D8%A7+x%2Fy%2Bz");

  // Only "seen" is written in lower case; a reader that matched names exactly would leave Seen
  // false.
  server.Route(
      "GET", "api/v1/Chats/GetChatMessages",
      standin::Reply::Envelope(0, "",
                               {{"Messages", json::array({{{"CreatedDate", "2024-03-01T10:00:00Z"},
                                                           {"Message", "سلام"},
                                                           {"SenderUserId", 5},
                                                           {"ReceiverUserId", kMyId},
                                                           {"seen", true},
                                                           {"MessageId", 90}}})}}));
  std::optional<GetChatMessagesResponseModel> page;
  repository.GetChatMessages(
      5, 3, [&](const ApiResultModel<GetChatMessagesResponseModel>& r) { page = r.Model; }, {});
  ASSERT_TRUE(RunCalls());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Messages.size(), 1u);
  EXPECT_TRUE(page->Messages[0].Seen) << "names are read without regard to case";
  EXPECT_EQ(page->Messages[0].MessageId, 90);
  EXPECT_EQ(server.requests("GET", "api/v1/Chats/GetChatMessages")[0].query, "userId=5&page=3");

  // The chats come all at once: the page is not sent.
  server.Route("GET", "api/v1/Chats/GetChats", standin::Reply::Envelope(0, "", {{"Chats", {}}}));
  int replies = 0;
  repository.GetChats(1, [&](const auto&) { ++replies; }, {});
  // The first call has to finish before the next. As the page is not sent, both are the same
  // request, and a repeat made while one is in flight is dropped.
  ASSERT_TRUE(RunCalls());
  repository.GetChats(3, [&](const auto&) { ++replies; }, {});
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(replies, 2);
  const auto chats = server.requests("GET", "api/v1/Chats/GetChats");
  ASSERT_EQ(chats.size(), 2u);
  EXPECT_EQ(chats[0].query, chats[1].query);
}

TEST_F(FriendChatRepositoryTest, AFailedTransferIsOfferedAgainWithTheSameBodyAndCloseRunsOnFail) {
  struct Case {
    int status;
    HttpErrorCode failure;
  } cases[] = {{500, HttpErrorCode::ServerError}, {400, HttpErrorCode::AccessError}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Both statuses run in one fixture, so the second round would otherwise find two errors and
    // four requests.
    errors.shown.clear();
    server.ClearRequests();
    server.Route("POST", "api/v1/Users/RequestFriendship", standin::Reply::Status(c.status));
    int results = 0, fails = 0;
    repository.RequestFriendship(
        77, [&](const ApiResultModel<bool>&) { ++results; }, [&] { ++fails; });
    ASSERT_TRUE(RunCalls());
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].failure, c.failure);
    // Unlike a reply with a non-zero code, a failed transfer never reaches the result callback.
    EXPECT_EQ(results, 0);
    errors.shown[0].onClose();
    EXPECT_EQ(fails, 1);

    // Try again: the same request, with the same callbacks, now answered.
    server.Route("POST", "api/v1/Users/RequestFriendship", standin::Reply::Envelope(0, "", true));
    // The route has to answer successfully before this runs, since the retry goes to the same
    // address. A result count of one then shows that the original callback was kept.
    errors.shown[0].onTryAgain();
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(results, 1);
    const auto sent = server.requests("POST", "api/v1/Users/RequestFriendship");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, sent[1].body);
  }
  // Without a close action (the match seat's way), closing does nothing more.
  errors.shown.clear();
  // The loop leaves this route answering with success, so the failure has to be set again.
  server.Route("POST", "api/v1/Users/RequestFriendship", standin::Reply::Status(500));
  repository.RequestFriendship(77, [](const ApiResultModel<bool>&) {}, {});
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  // The action is an empty function, and calling one throws, so whoever shows the error must test
  // it first.
  EXPECT_FALSE(errors.shown[0].onClose);
}

TEST_F(FriendChatRepositoryTest, ASecondCallOfTheSameRequestInFlightIsDropped) {
  // The delay keeps the first request open while the other two are made. The repeat for user 5 is
  // neither sent nor answered, while user 6 passes on the same route, so the body is part of what
  // makes two requests the same.
  server.Route("POST", "api/v1/Users/RemoveFriend",
               standin::Reply::Envelope(0, "", true).Delayed(0.2));
  int replies = 0;
  repository.RemoveFriend(5, [&](const auto&) { ++replies; }, {});
  repository.RemoveFriend(5, [&](const auto&) { ++replies; }, {});
  repository.RemoveFriend(6, [&](const auto&) { ++replies; }, {});
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(replies, 2);
  EXPECT_EQ(server.requests("POST", "api/v1/Users/RemoveFriend").size(), 2u);
}

}  // namespace
}  // namespace brimble
