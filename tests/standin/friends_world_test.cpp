// The default world's friends and chats as a client meets them: REST for lists, requests,
// messages and reports, the main hub for what the other players do.
#include "standin/world/friends_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/http_client.h"
#include "platform/hub/hub_connection.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/world/default_world.h"
#include "wire.h"

namespace standin {
namespace {

using nlohmann::json;

// Each test gets a fresh fixture, so its own server, world and player. The tests drive time
// themselves: the scripted players act when a test calls `Step()`, and pushes reach `heard` while
// `actions` is pumped. `hub` is declared after `server` and `actions`, so it is destroyed before
// them.
class FriendsWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The world is registered before the server starts, so no request can arrive ahead of its
    // routes.
    world = RegisterDefaultWorld(server);
    ASSERT_TRUE(server.Start());
    me = Account("me");
    token = world.state->SignIn(me, standin::kBazaar, "1.0.0").accessToken;
  }

  // The level of 7 matters to the search test: it lies inside the bounds 1 to 10 and outside 9 to
  // 1000.
  int64_t Account(const std::string& name) {
    WorldAccount account;
    account.displayName = name;
    account.level = 7;
    return world.state->AddAccount(account);
  }
  // Takes a position in the population, not an id. The tests lean on fixed positions: 0 and 1
  // start as friends, 2 and 3 have sent requests, 4 asks later, and 5 is not a friend.
  int64_t Person(size_t index) const { return world.friends->population().at(index).id; }

  // An empty `bearer` means the player's own token, so a refused sign-in has to be tested with a
  // wrong token rather than an empty one.
  json Call(const std::string& method, const std::string& path, const json& body = nullptr,
            std::string bearer = "") {
    return testing::JsonExchange(http, method, server.url("api/v1/" + path), body,
                                 bearer.empty() ? token : bearer);
  }
  json Get(const std::string& path) { return Call("GET", path); }
  // A reply object without a `Code` reads as -1, so it cannot pass for the 0 of success.
  int Post(const std::string& path, const json& body) {
    return Call("POST", path, body).value("Code", -1);
  }
  // Keeps the order of the reply, so comparing the names checks the sorting too.
  std::vector<std::string> Names(const json& list) {
    std::vector<std::string> names;
    for (const json& e : list) names.push_back(e["DisplayName"].get<std::string>());
    return names;
  }

  // The player's main hub connection; what it hears is kept as "target args".
  void Connect() {
    // A target has to be listed here to be recorded. `Marker` is in the list because `Heard()`
    // waits for it.
    hub = testing::StartListening(server.url("hubs/main"), token, actions,
                                  {"FriendshipAccepted", "FriendshipRequestReceived",
                                   "MessageReceived", "MessagesSeen", "ChatDeleted", "Marker"},
                                  [this](const char* target, const json& args) {
                                    // The arguments are dumped as compact JSON, so a push without
                                    // arguments ends in "[]" and a test can compare whole entries
                                    // as strings.
                                    heard.push_back(std::string(target) + " " + args.dump());
                                  });
    ASSERT_TRUE(hub);
  }
  // What arrived since the last call, up to a marker sent now.
  std::vector<std::string> Heard() {
    // Messages on one connection arrive in the order sent, so once the marker is here everything
    // sent before it is too. That lets a test prove that nothing was pushed without waiting out a
    // delay.
    server.hub("hubs/main")->InvokeAll("Marker");
    EXPECT_TRUE(actions.PumpUntil([&] { return !heard.empty() && heard.back() == "Marker []"; }));
    // Leaves the marker itself out. If nothing arrived at all, the subtraction is 0 and the range
    // stays valid.
    std::vector<std::string> out(heard.begin(), heard.end() - (heard.empty() ? 0 : 1));
    heard.clear();
    return out;
  }

  Server server;
  DefaultWorld world;
  platform::HttpClient http;
  int64_t me = 0;
  std::string token;
  testing::PostedActions actions;
  std::unique_ptr<platform::HubConnection> hub;
  std::vector<std::string> heard;
};

TEST_F(FriendsWorldTest, AnAccountFindsTwoFriendsTwoChatsAndTwoRequestsWaiting) {
  const json friends = Get("Users/GetFriends");
  EXPECT_EQ(friends["Code"], 0);
  EXPECT_EQ(Names(friends["Model"]["Friends"]), (std::vector<std::string>{"پارسا", "نگار"}));
  const json first = friends["Model"]["Friends"][0];
  EXPECT_EQ(first["Id"], Person(0));
  // The first friend has a crown id, while the second sends the same field as null.
  EXPECT_EQ(first["CrownId"], 2);
  EXPECT_EQ(first["IsOnline"], true);
  EXPECT_TRUE(friends["Model"]["Friends"][1]["CrownId"].is_null());

  EXPECT_EQ(Names(Get("Users/GetFriendshipRequests")["Model"]["Requests"]),
            (std::vector<std::string>{"کیان", "مهسا"}));

  const json chats = Get("Chats/GetChats")["Model"]["Chats"];
  ASSERT_EQ(chats.size(), 2u);
  for (const json& chat : chats) {
    // The chat with the first friend holds the two unseen messages; the other one is fully seen.
    const bool longOne = chat["UserId"] == Person(0);
    EXPECT_EQ(chat["UnseenMessageCount"], longOne ? 2 : 0);
    EXPECT_FALSE(chat["LastMessage"].get<std::string>().empty());
  }
  // The player's data counts the same.
  const SocialCounts counts = world.friends->CountsOf(me);
  EXPECT_EQ(counts.friendshipRequests, 2);
  // Counts chats, not messages: two unseen messages in a single chat make 1.
  EXPECT_EQ(counts.unseenChats, 1);
}

TEST_F(FriendsWorldTest, AHistoryComesInPagesNewestFirstUntilAnEmptyOne) {
  const std::string route = "Chats/GetChatMessages?userId=" + std::to_string(Person(0)) + "&page=";
  std::vector<size_t> sizes;
  // Starts at the largest value so that the first id passes, then carries over from page to page.
  // An id repeated across a page border would therefore fail the strict comparison.
  int64_t previous = INT64_MAX;
  for (int page = 1; page <= 5; ++page) {
    const json messages = Get(route + std::to_string(page))["Model"]["Messages"];
    sizes.push_back(messages.size());
    for (const json& m : messages) {
      EXPECT_LT(m["MessageId"].get<int64_t>(), previous) << "page " << page;
      previous = m["MessageId"].get<int64_t>();
      EXPECT_TRUE(m["SenderUserId"] == me || m["SenderUserId"] == Person(0));
    }
  }
  // Pages count from 1 and hold 20 messages, so the 65 of this chat fill three, leave 5 for the
  // fourth and none for the fifth. A page past the end is an empty list, not an error.
  EXPECT_EQ(sizes, (std::vector<size_t>{20, 20, 20, 5, 0}));
  // The two newest are the partner's and unseen.
  const json newest = Get(route + "1")["Model"]["Messages"];
  EXPECT_EQ(newest[0]["SenderUserId"], Person(0));
  EXPECT_EQ(newest[0]["Seen"], false);
  EXPECT_EQ(newest[1]["Seen"], false);
  EXPECT_EQ(newest[2]["Seen"], true);
}

TEST_F(FriendsWorldTest, SearchMatchesPartOfTheNameWithinTheLevelsAndLeavesThePlayerOut) {
  // Shares its first name with one of the population, so a search can find two people or, with
  // more of the name, just this one.
  Account("نیما رضایی");
  struct Case {
    const char* query;
    int minLevel, maxLevel;
    std::vector<std::string> found;
  } cases[] = {
      {"MaxLevel=1000&MinLevel=1&Name=nima", 1, 1000, {"Nima"}},
      {"MaxLevel=1000&MinLevel=1&Name=%D9%86%DB%8C%D9%85%D8%A7", 1, 1000, {"نیما", "نیما رضایی"}},
      {"MaxLevel=1000&MinLevel=1&Name=%D9%86%DB%8C%D9%85%D8%A7+%D8%B1", 1, 1000, {"نیما رضایی"}},
      {"MaxLevel=10&MinLevel=1&Name=%D9%86%DB%8C%D9%85%D8%A7", 1, 10, {"نیما", "نیما رضایی"}},
      {"MaxLevel=1000&MinLevel=9&Name=%D9%86%DB%8C%D9%85%D8%A7", 9, 1000, {}},
      {"MaxLevel=1000&MinLevel=1&Name=me", 1, 1000, {}},
  };
  // The queries carry the name percent-encoded as UTF-8, with a plus sign for the space. The
  // lower-case Latin query still finds the capitalised name, and searching for "me" finds nobody
  // because that is the searcher.
  for (const Case& c : cases) {
    const json reply = Get(std::string("Users/Search?") + c.query);
    EXPECT_EQ(reply["Code"], 0) << c.query;
    EXPECT_EQ(Names(reply["Model"]["Users"]), c.found) << c.query;
  }
  // Without the level bounds the search is answered with code 1, not with an empty list.
  EXPECT_EQ(Get("Users/Search?Name=x")["Code"], 1);
}

TEST_F(FriendsWorldTest, AScriptedPlayerAcceptsAStepLaterAndThenSomeoneElseAsks) {
  Connect();
  const int64_t sara = Person(13);
  EXPECT_EQ(Post("Users/RequestFriendship", {{"UserId", sara}}), 0);
  // The first request is still open, because scripted players act in `Step()`, so asking again
  // gets its own code.
  EXPECT_EQ(Post("Users/RequestFriendship", {{"UserId", sara}}), FriendsWorld::kAlreadyAsked);
  EXPECT_TRUE(world.friends->HasRequest(me, sara));
  world.friends->Step();
  EXPECT_EQ(Heard(),
            (std::vector<std::string>{"FriendshipAccepted [" + std::to_string(sara) + "]"}));
  EXPECT_TRUE(world.friends->AreFriends(me, sara));
  // The acceptance took the first step, the next two are silent, and the fourth brings a request
  // from someone else. Its push has no arguments; who asked is read from the world.
  world.friends->Step();
  world.friends->Step();
  EXPECT_TRUE(Heard().empty());
  world.friends->Step();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"FriendshipRequestReceived []"}));
  EXPECT_TRUE(world.friends->HasRequest(Person(4), me));
}

TEST_F(FriendsWorldTest, RequestsAnswersAndRemovalsAnswerOkOnlyForWhatExists) {
  Connect();
  const int64_t other = Account("other");
  const std::string otherToken = world.state->SignIn(other, standin::kBazaar, "1.0.0").accessToken;
  Get("Users/GetFriends");  // the seeded requests are there from now on
  struct Case {
    const char* route;
    int64_t user;
    int code;
  } cases[] = {
      {"Users/AcceptFriendshipRequest", Person(2), 0},
      {"Users/AcceptFriendshipRequest", Person(2), 2},  // answered already
      {"Users/RejectFriendshipRequest", Person(3), 0},
      {"Users/RejectFriendshipRequest", Person(3), 2},
      {"Users/RemoveFriend", Person(1), 0},
      {"Users/RemoveFriend", Person(1), 2},
      {"Users/RequestFriendship", me, 2},      // oneself
      {"Users/RequestFriendship", 999999, 2},  // nobody
      {"Users/RequestFriendship", other, 0},   // a client: told over its hub
  };
  for (const Case& c : cases)
    EXPECT_EQ(Post(c.route, {{"UserId", c.user}}), c.code) << c.route << " " << c.user;
  EXPECT_TRUE(world.friends->AreFriends(me, Person(2)));
  EXPECT_FALSE(world.friends->AreFriends(me, Person(1)));
  // The other client accepts; the player hears it.
  EXPECT_EQ(Call("POST", "Users/AcceptFriendshipRequest", {{"UserId", me}}, otherToken)["Code"], 0);
  // Exactly one push since `Connect()`: the player's own accepting, rejecting and removing sent it
  // none of the messages it listens for.
  EXPECT_EQ(Heard(),
            (std::vector<std::string>{"FriendshipAccepted [" + std::to_string(other) + "]"}));
  EXPECT_EQ(Call("GET", "Users/GetFriends", {}, "wrong")["Code"], 5);
}

TEST_F(FriendsWorldTest, AMessageComesBackToItsSenderThenIsSeenThenAnswered) {
  Connect();
  const int64_t partner = Person(1);
  EXPECT_EQ(Post("Chats/SendMessage", {{"Message", "سلام <b>"}, {"UserId", partner}}), 0);
  std::vector<std::string> echo = Heard();
  ASSERT_EQ(echo.size(), 1u);
  // An entry is the target, a space and the arguments, so the JSON begins after the first space.
  const json sent = json::parse(echo[0].substr(echo[0].find(' ') + 1));
  EXPECT_EQ(sent[0], me);
  EXPECT_EQ(sent[2], "سلام <b>");
  // The time is written in UTC, which the closing Z marks.
  EXPECT_EQ(sent[3].get<std::string>().back(), 'Z');

  // One step makes the partner see the message and a second one makes it answer, so the client can
  // show both states.
  world.friends->Step();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"MessagesSeen [" + std::to_string(partner) + "]"}));
  world.friends->Step();
  std::vector<std::string> answer = Heard();
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(json::parse(answer[0].substr(answer[0].find(' ') + 1))[0], partner);
  // The chat starts with three messages; the player's line and the answer make five.
  EXPECT_EQ(world.friends->MessageCount(me, partner), 5);

  // This player is not a friend, so the message is refused.
  EXPECT_EQ(Post("Chats/SendMessage", {{"Message", "hi"}, {"UserId", Person(5)}}), 2);
}

TEST_F(FriendsWorldTest, SeenMarksFromTheHubClearTheUnseenCount) {
  Connect();
  bool done = false;
  // The test waits for the completion, so the server has handled the call by the time the count is
  // read.
  hub->Invoke("MarkMessagesAsSeen", json::array({Person(0)}),
              [&](const platform::InvokeResult& result) { done = result.ok(); });
  ASSERT_TRUE(actions.PumpUntil([&] { return done; }));
  EXPECT_EQ(world.friends->CountsOf(me).unseenChats, 0);
}

TEST_F(FriendsWorldTest, OnlyAPartnersMessageCanBeReportedAndADeletedChatIsGone) {
  const json page = Get("Chats/GetChatMessages?userId=" + std::to_string(Person(0)) + "&page=1");
  int64_t theirs = 0, mine = 0;
  // Each pass overwrites one of the two ids, depending on the sender, so both end up with the
  // oldest message of their side on the page.
  for (const json& m : page["Model"]["Messages"])
    (m["SenderUserId"] == me ? mine : theirs) = m["MessageId"].get<int64_t>();
  EXPECT_EQ(Post("Chats/ReportMessage", {{"MessageId", theirs}}), 0);
  EXPECT_EQ(Post("Chats/ReportMessage", {{"MessageId", mine}}), 2);
  EXPECT_EQ(Post("Chats/ReportMessage", {{"MessageId", 1}}), 2);
  // The two refused reports left no trace.
  EXPECT_EQ(world.friends->reports(), (std::vector<int64_t>{theirs}));

  EXPECT_EQ(Post("Chats/DeleteChat", {{"UserId", Person(0)}}), 0);
  EXPECT_EQ(Post("Chats/DeleteChat", {{"UserId", Person(0)}}), 2);
  EXPECT_EQ(Get("Chats/GetChats")["Model"]["Chats"].size(), 1u);
}

}  // namespace
}  // namespace standin
