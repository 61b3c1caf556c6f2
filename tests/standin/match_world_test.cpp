#include "standin/world/match_world.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/http/http_client.h"
#include "platform/hub/hub_connection.h"
#include "standin/hub.h"
#include "standin/server.h"
#include "standin/wait.h"
#include "wire.h"

namespace standin {
namespace {

using nlohmann::json;

class MatchWorldTest : public ::testing::Test {
 protected:
  void Open(MatchWorldOptions options = {}) {
    world = RegisterMatchWorld(server, options);
    ASSERT_TRUE(server.Start());
  }

  json Get(const std::string& path) {
    platform::HttpRequest request;
    request.method = "GET";
    request.url = server.url(path);
    request.headers = {{"Authorization", "Bearer any"}};
    request.timeoutSeconds = 5;
    std::optional<platform::HttpResponse> got = testing::Exchange(http, request);
    EXPECT_TRUE(got.has_value());
    return got ? json::parse(got->body, nullptr, false) : json();
  }

  // A hub client whose messages are kept in arrival order.
  void Connect() {
    hub = std::make_unique<platform::HubConnection>(server.url("hubs/game"), platform::HubOptions{},
                                                    actions.Executor());
    for (const char* target :
         {"CardDrawn", "CardPlayed", "GameUpdated", "FutureSeen", "BombResulted2", "BombPlaced"})
      hub->On(target, [this, target](const json& args) { heard.push_back({target, args}); });
    bool started = false;
    hub->Start([&](std::optional<std::string> error) { started = !error; });
    ASSERT_TRUE(Pump([&] { return started; }));
  }
  bool Pump(const std::function<bool()>& condition) { return actions.PumpUntil(condition); }
  std::optional<platform::InvokeResult> Invoke(const std::string& target, json args) {
    std::optional<platform::InvokeResult> result;
    hub->Invoke(target, std::move(args), [&](const platform::InvokeResult& r) { result = r; });
    EXPECT_TRUE(Pump([&] { return result.has_value(); }));
    return result;
  }
  std::vector<std::string> Targets() const {
    std::vector<std::string> out;
    for (const auto& [target, args] : heard) out.push_back(target);
    return out;
  }

  Server server;
  platform::HttpClient http;
  std::unique_ptr<MatchWorld> world;
  testing::PostedActions actions;
  std::vector<std::pair<std::string, json>> heard;
  std::unique_ptr<platform::HubConnection> hub;
};

TEST_F(MatchWorldTest, DealsEachPlayerADefuseAndHidesABombLessThanThePlayers) {
  for (int players : {2, 3, 4}) {
    SCOPED_TRACE(std::to_string(players) + " players");
    Server own;
    MatchWorldOptions options;
    options.playerCount = players;
    options.handSize = 4;
    auto w = RegisterMatchWorld(own, options);
    json s = w->Snapshot();
    ASSERT_EQ(s["Game"]["Players"].size(), static_cast<size_t>(players));
    for (const json& p : s["Game"]["Players"]) EXPECT_EQ(p["CardCount"], 5);
    int defuses = 0;
    for (const json& c : w->localCards()) defuses += c["Type"] == 1 ? 1 : 0;
    EXPECT_GE(defuses, 1);
    // 33 action cards and one spare defuse, less the dealt ones, plus the bombs.
    EXPECT_EQ(w->drawPileCount(), 34 - 4 * players + players - 1);
    EXPECT_EQ(s["Game"]["Event"]["PlayerId"], s["Game"]["Players"][0]["Id"]);
  }
}

TEST_F(MatchWorldTest, ANewMatchIsDealtForThePlayerWhoFoundIt) {
  Open();
  const int32_t before = world->drawPileCount();
  world->NewMatch(4242, "Nilo", 7);
  json s = world->Snapshot();
  int found = 0;
  for (const json& p : s["Game"]["Players"]) {
    if (p["Id"] == 4242) {
      ++found;
      EXPECT_EQ(p["DisplayName"], "Nilo");
      EXPECT_EQ(p["CardCount"], 5);
    }
    EXPECT_NE(p["Id"], 1001);
  }
  EXPECT_EQ(found, 1);
  EXPECT_EQ(world->drawPileCount(), before);  // a whole new pile, not what was left
}

TEST_F(MatchWorldTest, ServesTheMatchAsAnEnvelopeAndTheInventory) {
  Open();
  json game = Get("/api/v1/Games/GetGame");
  EXPECT_EQ(game["Code"], 0);
  EXPECT_EQ(game["Model"]["Game"]["id"], "standin-match-1");
  EXPECT_EQ(game["Model"]["Player"]["Cards"].size(), 5u);
  json inventory = Get("/api/v1/Accounts/GetInventory");
  EXPECT_EQ(inventory["Code"], 0);
  EXPECT_TRUE(inventory["Model"]["Emojis"].is_number());
}

TEST_F(MatchWorldTest, ADrawIsCompletedAndToldBeforeTheSnapshotInCamelCase) {
  Open();
  Connect();
  std::optional<platform::InvokeResult> done = Invoke("DrawCard", json::array());
  ASSERT_TRUE(done && done->ok());
  ASSERT_TRUE(Pump([&] { return heard.size() >= 2; }));
  EXPECT_EQ(Targets(), (std::vector<std::string>{"CardDrawn", "GameUpdated"}));
  const json& drawn = heard[0].second;
  EXPECT_EQ(drawn[0], 1001);
  EXPECT_TRUE(drawn[1].contains("id")) << drawn.dump();
  const json& snapshot = heard[1].second[0];
  EXPECT_TRUE(snapshot.contains("game"));
  EXPECT_EQ(snapshot["player"]["cards"].size(), 6u);

  // Off turn nothing happens, but the call still completes.
  heard.clear();
  done = Invoke("DrawCard", json::array());
  ASSERT_TRUE(done && done->ok());
  done = Invoke("SendEmote", json::array({3}));
  ASSERT_TRUE(done && done->ok());
  EXPECT_TRUE(heard.empty());
}

TEST_F(MatchWorldTest, AnotherPlayersDrawStaysHiddenButABombShows) {
  MatchWorldOptions options;
  options.localSeat = 2;  // a bot opens
  options.handSize = 0;   // it has only its defuse, so it draws
  Open(options);
  Connect();
  world->StackTop(MatchCard::Skip);
  world->StackTop(MatchCard::Bomb);
  for (int i = 0; i < 8 && world->turnPlayerId() != 1001; ++i) ASSERT_TRUE(world->Step());
  ASSERT_EQ(world->turnPlayerId(), 1001);
  EXPECT_FALSE(world->Step()) << "the local player is on turn now";
  auto snapshots = [&] {
    int n = 0;
    for (const auto& [t, a] : heard) n += t == "GameUpdated" ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(Pump([&] { return snapshots() == world->snapshotsSent(); }));
  EXPECT_EQ(Targets(), (std::vector<std::string>{"CardDrawn", "GameUpdated", "BombResulted2",
                                                 "GameUpdated", "BombPlaced", "GameUpdated"}));
  EXPECT_EQ(heard[0].second[1]["type"], 0) << "the drawn bomb shows";
  EXPECT_EQ(heard[2].second[1]["type"], 1) << "the defuse it used";

  // The local player draws the skip; the next bot's draw shows nothing of its card.
  heard.clear();
  ASSERT_TRUE(Invoke("DrawCard", json::array()));
  ASSERT_TRUE(world->Step());
  ASSERT_TRUE(Pump([&] { return snapshots() == 2; }));
  ASSERT_EQ(Targets(),
            (std::vector<std::string>{"CardDrawn", "GameUpdated", "CardDrawn", "GameUpdated"}));
  EXPECT_EQ(heard[0].second[1]["type"], static_cast<int>(MatchCard::Skip))
      << "the local player's own card: the skip";
  EXPECT_EQ(heard[2].second[1]["hidden"], true);
  EXPECT_TRUE(heard[2].second[1]["id"].is_null());
  EXPECT_TRUE(heard[2].second[1]["type"].is_null());
}

TEST_F(MatchWorldTest, TimedBotsStartOnceTheMatchWasFetched) {
  MatchWorldOptions options;
  options.localSeat = 4;
  options.botSeconds = 0.02;
  Open(options);
  Get("/api/v1/Games/GetGame");
  EXPECT_TRUE(WaitUntil([&] { return world->turnPlayerId() == 1001 || world->over(); }, 10, [] {}));
}

}  // namespace
}  // namespace standin
