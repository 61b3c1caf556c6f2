// The default world's groups as a client meets them: the group routes, the group hub's pushes
// and the main hub's membership messages.
#include "standin/world/groups_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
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
using namespace groups;

// Accounts made here land in the default group as co-leaders, so a test that needs a player
// without a group first calls `Join` with no group. REST replies are read at once, while pushes
// collect in `heard` as `actions` is pumped.
class GroupsWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorldOptions options;
    options.newAccountsGroup = kDefaultGroupId;
    options.newAccountsGroupRole = kCoLeader;
    world = RegisterDefaultWorld(server, options);
    ASSERT_TRUE(server.Start());
    me = NewPlayer("me", token);
  }
  void TearDown() override {
    // Stops the connections while `heard` and `actions`, which their handlers use, still exist.
    for (auto& hub : hubs) hub->Stop();
  }

  // Returns the id and writes the new token into `bearer`. The 80 gems let the player found one
  // group and leave it with 30.
  int64_t NewPlayer(const std::string& name, std::string& bearer) {
    WorldAccount account;
    account.displayName = name;
    account.gems = 80;
    const int64_t id = world.state->AddAccount(account);
    bearer = world.state->SignIn(id, standin::kBazaar, "1.0.0").accessToken;
    return id;
  }
  // Takes the whole path, since `paths()` already includes the API prefix, and sends `bearer` as
  // given: an empty one is not replaced by the player's token.
  json Call(const std::string& method, const std::string& path, const json& body,
            const std::string& bearer) {
    return testing::JsonExchange(http, method, server.url(path), body, bearer);
  }
  json Post(const std::string& path, const json& body, const std::string& bearer) {
    return Call("POST", path, body, bearer);
  }
  json UserGroup(const std::string& bearer) {
    return Call("GET", world.groups->paths().userGroup, nullptr, bearer);
  }
  // A hub connection of `bearer` that keeps every message of `targets` in arrival order.
  void Listen(const std::string& path, const std::string& bearer,
              std::vector<const char*> targets) {
    // All connections write into the same `heard`, and an entry does not tell which of them
    // received it.
    auto hub = testing::StartListening(server.url(path), bearer, actions, targets,
                                       [this](const char* target, const json& args) {
                                         heard.push_back({target, args});
                                       });
    ASSERT_TRUE(hub);
    hubs.push_back(std::move(hub));
  }
  // Looks at everything kept so far, so an old message satisfies it at once. Clear `heard` first
  // to wait for a new one.
  bool Heard(const std::string& target) {
    return actions.PumpUntil([&] {
      for (const auto& [t, args] : heard)
        if (t == target) return true;
      return false;
    });
  }

  Server server;
  DefaultWorld world;
  platform::HttpClient http;
  int64_t me = 0;
  std::string token;
  testing::PostedActions actions;
  std::vector<std::pair<std::string, json>> heard;
  std::vector<std::unique_ptr<platform::HubConnection>> hubs;
};

TEST_F(GroupsWorldTest, ANewAccountStartsInTheGroupWithEveryRoleAndItsWholeHistory) {
  const json player =
      Call("GET", "api/v1/" + std::string(routes::kGameData), nullptr, token)["Model"];
  EXPECT_EQ(player["AccountDetails"]["HasGroup"], true);
  const json reply = UserGroup(token);
  ASSERT_EQ(reply["Code"], 0);
  const json& group = reply["Model"];
  EXPECT_EQ(group["Id"], kDefaultGroupId);
  EXPECT_EQ(group["UserRole"], kCoLeader);
  const json& events = group["Events"];
  ASSERT_FALSE(events.empty());
  EXPECT_LT(events.size(), static_cast<size_t>(kHistoryPage));  // it reaches the creation
  EXPECT_GT(events.front()["Id"], events.back()["Id"]);         // newest first
  // Nothing has been marked as seen yet, so the unseen count covers all events, membership changes
  // as well as messages.
  EXPECT_EQ(group["UnseenMessageCount"], events.size());
  // The seeded history contains each of the eight event types, so a client that loads it has to
  // cope with all of them.
  std::set<int> types;
  for (const json& e : events) types.insert(e["EventType"].get<int>());
  EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  const json details =
      Call("GET", world.groups->paths().groupDetails + "?groupId=501", nullptr, token)["Model"];
  std::set<int> roles;
  for (const json& m : details["Members"]) roles.insert(m["Role"].get<int>());
  // The group has a member of every role, which the tests of permissions rely on.
  EXPECT_EQ(roles, (std::set<int>{kLeader, kCoLeader, kMember}));
  EXPECT_EQ(details["Members"][0]["Rank"], 1);

  // Without a token the route answers with code 5 in the envelope.
  EXPECT_EQ(Call("GET", world.groups->paths().userGroup, nullptr, "")["Code"], 5);
}

TEST_F(GroupsWorldTest, APlayersLineIsPushedAndAMemberAnswersItAStepLater) {
  Listen("hubs/group", token, {"EventReceived", "OnlineMemberCountChanged"});
  const json sent =
      Post(world.groups->paths().sendMessage, {{"Message", "سلام"}, {"Type", 0}}, token);
  ASSERT_EQ(sent["Code"], 0);
  ASSERT_TRUE(Heard("EventReceived"));
  const json pushed = heard.back().second[0];
  // Pushes use camelCase keys where the REST reply uses PascalCase; both name the same event id.
  EXPECT_EQ(pushed["id"], sent["Model"]["GroupEventId"]);
  EXPECT_EQ(pushed["eventType"], kMessage);
  // The event's body is a JSON string inside the JSON message, so it is parsed a second time, and
  // its own keys are in PascalCase.
  EXPECT_EQ(json::parse(pushed["event"].get<std::string>())["User"]["Id"], me);

  // Drops the player's own line, so that the waits below are met by what the step sends.
  heard.clear();
  world.groups->Step();
  ASSERT_TRUE(Heard("OnlineMemberCountChanged"));
  ASSERT_TRUE(Heard("EventReceived"));
  // The entries are told apart by target, so it does not matter which of the two pushes came
  // first.
  for (const auto& [target, args] : heard) {
    if (target == "OnlineMemberCountChanged") {
      EXPECT_EQ(args[0], 4);  // three scripted, and me
    } else {
      EXPECT_NE(json::parse(args[0]["event"].get<std::string>())["User"]["Id"], me);
    }
  }
  heard.clear();
  EXPECT_EQ(world.groups->Step(), 0);  // nothing new: no answer, the same count
}

TEST_F(GroupsWorldTest, SeenMessagesAreNotUnseenAndNeitherAreThePlayersOwn) {
  Listen("hubs/group", token, {"EventReceived"});
  // The call is sent without a callback, so nothing tells when it was handled; the test polls the
  // REST count until it drops to 0.
  hubs.back()->Invoke("MarkMessagesAsSeen", json::array());
  ASSERT_TRUE(
      actions.PumpUntil([&] { return UserGroup(token)["Model"]["UnseenMessageCount"] == 0; }));
  Post(world.groups->paths().sendMessage, {{"Message", "mine"}}, token);
  EXPECT_EQ(UserGroup(token)["Model"]["UnseenMessageCount"], 0);
  // Speaks for a group member directly in the world, without a request, and is the one message
  // left unseen.
  world.groups->Say(kDefaultGroupId, 3102, "theirs");
  EXPECT_EQ(UserGroup(token)["Model"]["UnseenMessageCount"], 1);
}

TEST_F(GroupsWorldTest, ARequestToTheRequestGroupIsTakenByItsLeaderAStepLater) {
  std::string other;
  const int64_t newcomer = NewPlayer("newcomer", other);
  // Takes the newcomer out of the default group, since a player in a group cannot join another.
  world.groups->Join(newcomer, std::nullopt);
  Listen("hubs/main", other, {"JoinedGroup"});
  // This group takes members by request, so joining it directly is refused with 40.
  EXPECT_EQ(Post(world.groups->paths().joinGroup, {{"GroupId", kRequestGroupId}}, other)["Code"],
            40);
  EXPECT_EQ(Post(world.groups->paths().applyJoinGroup,
                 {{"GroupId", kRequestGroupId}, {"Message", "منم"}}, other)["Code"],
            0);
  // Applying alone changes nothing on the account; the leader's answer in the next step does.
  EXPECT_EQ(world.state->Account(newcomer)->groupId, std::nullopt);
  world.groups->Step();
  ASSERT_TRUE(Heard("JoinedGroup"));
  EXPECT_EQ(world.state->Account(newcomer)->groupId, kRequestGroupId);
  // The world lists events oldest first, the reverse of the REST reply, so the request is next to
  // last and its result is last.
  const auto events = world.groups->Events(kRequestGroupId);
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2].type, kRequestJoining);
  EXPECT_EQ(events.back().type, kJoiningResult);
  // One group at a time.
  EXPECT_EQ(Post(world.groups->paths().joinGroup, {{"GroupId", kDefaultGroupId}}, other)["Code"],
            19);
}

TEST_F(GroupsWorldTest, RolesDecideWhoMayKickPromoteAndHandTheGroupOver) {
  const auto& p = world.groups->paths();
  // A co-leader may not kick the leader or another co-leader, but may kick a member.
  EXPECT_EQ(Post(p.kickUser, {{"UserId", 3101}}, token)["Code"], 40);
  EXPECT_EQ(Post(p.kickUser, {{"UserId", 3102}}, token)["Code"], 40);
  EXPECT_EQ(Post(p.kickUser, {{"UserId", 3105}}, token)["Code"], 0);
  // A co-leader may not hand over leadership either, so the same call succeeds only after the role
  // is changed below.
  EXPECT_EQ(Post(p.changeRole, {{"Role", kLeader}, {"UserId", 3104}}, token)["Code"], 40);

  // Sets the role directly in the world instead of going through the routes.
  world.groups->Join(me, kDefaultGroupId, kLeader);
  EXPECT_EQ(Post(p.changeRole, {{"Role", kLeader}, {"UserId", 3104}}, token)["Code"], 0);
  // Handing the group over costs the old leader one rank and not the membership, so it can still
  // leave below.
  EXPECT_EQ(world.state->Account(me)->groupRole, kCoLeader);
  const auto events = world.groups->Events(kDefaultGroupId);
  EXPECT_EQ(events.back().type, kChangedRole);
  EXPECT_EQ(json::parse(events.back().payload)["User"]["Id"], me);
  EXPECT_EQ(Post(p.leaveGroup, nullptr, token)["Code"], 0);
  EXPECT_EQ(world.state->Account(me)->groupId, std::nullopt);
  // The player is gone, but the group keeps the event of its leaving.
  EXPECT_EQ(world.groups->Events(kDefaultGroupId).back().type, kLeft);
}

TEST_F(GroupsWorldTest, ANewGroupCostsItsGemsAndMakesThePlayerItsLeader) {
  world.groups->Join(me, std::nullopt);
  const json made =
      Post(world.groups->paths().createGroup,
           {{"Title", "تازه"}, {"Badge", {{"IconId", 4}, {"FrameId", 2}, {"color", 1}}}}, token);
  ASSERT_EQ(made["Code"], 0);
  // The group cost 50 of the 80 gems.
  EXPECT_EQ(world.state->Account(me)->gems, 30);
  const json group = UserGroup(token)["Model"];
  EXPECT_EQ(group["Id"], made["Model"]["Id"]);
  EXPECT_EQ(group["UserRole"], kLeader);
  EXPECT_EQ(group["Badge"], (json{{"IconId", 4}, {"FrameId", 2}, {"color", 1}}));
  // The 30 gems left are fewer than the first group cost, yet the answer is 19, the code for a
  // player who already has a group.
  EXPECT_EQ(Post(world.groups->paths().createGroup, {{"Title", "again"}}, token)["Code"], 19);
}

TEST_F(GroupsWorldTest, ScriptedLoadsAndARefusingHubAreTheTestsFaults) {
  // The fault covers one load: the request below gets the 500 and the one after it is answered
  // normally.
  world.groups->AnswerLoads(1, Reply::Status(500));
  // Goes through `Exchange` because the HTTP status is checked here, not a JSON body.
  platform::HttpRequest request;
  request.url = server.url(world.groups->paths().userGroup);
  request.headers.push_back({"Authorization", "Bearer " + token});
  EXPECT_EQ(testing::Exchange(http, request)->status, 500);
  EXPECT_EQ(UserGroup(token)["Code"], 0);

  world.groups->RefuseHub(true);
  platform::HubOptions options;
  options.headers = {{"Authorization", "Bearer " + token}};
  platform::HubConnection refused(server.url("hubs/group"), options, actions.Executor());
  std::optional<std::string> failure;
  // The start callback reports success as an empty error, so a separate flag is needed to know
  // that it ran at all.
  bool ended = false;
  refused.Start([&](std::optional<std::string> error) {
    failure = error;
    ended = true;
  });
  ASSERT_TRUE(actions.PumpUntil([&] { return ended; }));
  EXPECT_TRUE(failure.has_value());
}

}  // namespace
}  // namespace standin
