// The default world's ranked search as the client meets it: REST for start and stop, the main
// hub for the count and the match start.
#include "standin/world/search_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/http_client.h"
#include "platform/hub/hub_connection.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "standin/world/default_world.h"
#include "standin/world/match_world.h"
#include "wire.h"

namespace standin {
namespace {

using nlohmann::json;

constexpr const char* kStart = "api/v1/RankedGames/StartSearching";
constexpr const char* kStop = "api/v1/RankedGames/StopSearching";
constexpr const char* kBotGame = "api/v1/Games/StartBotGame";

class SearchWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = RegisterDefaultWorld(server);
    ASSERT_TRUE(server.Start());
    WorldAccount account;
    account.displayName = "me";
    account.avatar = 6;
    account.coins = 1000;
    me = world.state->AddAccount(account);
    token = world.state->SignIn(me, standin::kBazaar, "1.0.0").accessToken;
  }

  json Post(const std::string& path, json body, const std::string& bearer) {
    platform::HttpRequest request;
    request.method = "POST";
    request.url = server.url(path);
    request.body = body.dump();
    if (!bearer.empty()) request.headers.push_back({"Authorization", "Bearer " + bearer});
    request.timeoutSeconds = 5;
    std::optional<platform::HttpResponse> got = testing::Exchange(http, request);
    EXPECT_TRUE(got.has_value());
    return got ? json::parse(got->body, nullptr, false) : json();
  }
  int StartSearch(int tableType) {
    return Post(kStart, {{"GameTableType", tableType}}, token).value("Code", -1);
  }

  // The player's main hub connection; its messages are kept in arrival order.
  void Connect() {
    platform::HubOptions options;
    options.headers = {{"Authorization", "Bearer " + token}};
    hub = std::make_unique<platform::HubConnection>(server.url("hubs/main"), options,
                                                    actions.Executor());
    for (const char* target :
         {"RankedGameSearchingPlayerCountUpdated", "GameStarted", "RankedGameSearchStopped"})
      hub->On(target, [this, target](const json& args) { heard.push_back({target, args}); });
    bool started = false;
    hub->Start([&](std::optional<std::string> error) { started = !error; });
    ASSERT_TRUE(Pump([&] { return started; }));
  }
  bool Pump(const std::function<bool()>& condition) { return actions.PumpUntil(condition); }
  // Waits for a marker sent now: whatever the world sent before it has arrived by then.
  void Settle() {
    const size_t before = heard.size();
    server.hub("hubs/main")->InvokeAll("RankedGameSearchStopped");
    ASSERT_TRUE(Pump(
        [&] { return heard.size() > before && heard.back().first == "RankedGameSearchStopped"; }));
    heard.pop_back();
  }
  int32_t Coins() const { return world.state->Account(me)->coins; }

  Server server;
  DefaultWorld world;
  platform::HttpClient http;
  int64_t me = 0;
  std::string token;
  testing::PostedActions actions;
  std::vector<std::pair<std::string, json>> heard;
  std::unique_ptr<platform::HubConnection> hub;
};

TEST_F(SearchWorldTest, ASearchReportsTheCountThenStartsTheMatchAndTakesTheFee) {
  Connect();
  ASSERT_EQ(StartSearch(1), 0);  // the 500 table
  EXPECT_EQ(world.search->searching(), 1);
  EXPECT_EQ(Coins(), 1000);  // nothing taken before the match

  EXPECT_EQ(world.search->Step(), 0);
  ASSERT_TRUE(Pump([&] { return heard.size() == 1; }));
  EXPECT_EQ(heard[0].first, "RankedGameSearchingPlayerCountUpdated");
  EXPECT_EQ(heard[0].second, json::array({4}));  // the player and three bots waiting

  EXPECT_EQ(world.search->Step(), 1);
  ASSERT_TRUE(Pump([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard[1].first, "GameStarted");
  const json& args = heard[1].second;
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0], 0);  // ranked
  ASSERT_EQ(args[1].size(), 4u);
  EXPECT_EQ(args[1][0], (json{{"avatar", 6}, {"displayName", "me"}, {"id", me}, {"seat", 1}}));
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(args[1][i]["seat"], i + 1);
    EXPECT_NE(args[1][i]["id"], me);
  }
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(world.search->searching(), 0);

  // The search is over: further steps send nothing and take nothing.
  world.search->Step();
  Settle();
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(Coins(), 500);
}

TEST_F(SearchWorldTest, AStopByThePlayerEndsTheSearch) {
  Connect();
  ASSERT_EQ(StartSearch(0), 0);
  world.search->Step();
  ASSERT_TRUE(Pump([&] { return heard.size() == 1; }));
  EXPECT_EQ(Post(kStop, nullptr, token).value("Code", -1), 0);
  EXPECT_EQ(world.search->searching(), 0);
  EXPECT_EQ(world.search->Step(), 0);
  Settle();
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(Coins(), 1000);
}

TEST_F(SearchWorldTest, StartsThatCannotBeServedAreRefused) {
  struct Case {
    const char* name;
    json body;
    bool signedIn;
    int code;
  };
  const Case cases[] = {
      {"the 2000 table with 1000 coins", {{"GameTableType", 2}}, true, 1},
      {"no such table", {{"GameTableType", 9}}, true, 2},
      {"no table at all", json::object(), true, 2},
      {"not signed in", {{"GameTableType", 0}}, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Post(kStart, c.body, c.signedIn ? token : "").value("Code", -1), c.code);
    EXPECT_EQ(world.search->searching(), 0);
  }
}

TEST_F(SearchWorldTest, TheBotGameStartIsAnsweredOkForASignedInPlayer) {
  EXPECT_EQ(Post(kBotGame, nullptr, token).value("Code", -1), 0);
  EXPECT_EQ(Post(kBotGame, nullptr, "").value("Code", -1), 5);
  EXPECT_EQ(Coins(), 1000);
}

// The seats the main hub sends are the match the game hub then serves.
TEST_F(SearchWorldTest, WithAMatchWorldTheSeatsAreThatMatchsSeats) {
  MatchWorldOptions options;
  options.localPlayerId = me;
  auto match = RegisterMatchWorld(server, options);
  world.search->SetSeatSource(SeatsOf(*match));
  Connect();
  ASSERT_EQ(StartSearch(0), 0);
  world.search->Step();
  world.search->Step();
  ASSERT_TRUE(Pump([&] { return heard.size() == 2; }));
  const json seats = heard[1].second[1];
  const json players = match->Snapshot()["Game"]["Players"];
  ASSERT_EQ(seats.size(), players.size());
  for (size_t i = 0; i < seats.size(); ++i) {
    EXPECT_EQ(seats[i]["id"], players[i]["Id"]);
    EXPECT_EQ(seats[i]["seat"], players[i]["Seat"]);
    EXPECT_EQ(seats[i]["displayName"], players[i]["DisplayName"]);
    EXPECT_EQ(seats[i]["avatar"], players[i]["Avatar"]);
  }
  EXPECT_EQ(Coins(), 900);
  world.search->SetSeatSource({});  // the match goes first
}

}  // namespace
}  // namespace standin
