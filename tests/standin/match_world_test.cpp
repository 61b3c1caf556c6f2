/*
 * Plays matches against the scripted match world, both as a client over HTTP and the game hub and
 * by reading the world's state directly. `MatchWorldTest` covers dealing, the routes, the order
 * and casing of pushes and bots on a timer, while `Table` gives each rules case its own server,
 * world and connected client with forced hands and draw pile. A rules case acts, compares the
 * events the client heard and then checks the world. Pushes arrive asynchronously, so the helpers
 * pump posted actions until the expected messages are there. The world is registered before its
 * server starts, and handlers are set before the client connects.
 */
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

// Nothing is opened in advance, because the tests choose their own options: call `Open()` first,
// then `Connect()` if pushes matter. `hub` is declared last and so is destroyed first.
class MatchWorldTest : public ::testing::Test {
 protected:
  void Open(MatchWorldOptions options = {}) {
    world = RegisterMatchWorld(server, options);
    ASSERT_TRUE(server.Start());
  }

  // Also sends other methods, despite its name. A body that is not JSON gives a discarded value
  // instead of an exception, so the checks in the test fail rather than the parser.
  json Get(const std::string& path, std::string method = "GET", std::string body = "") {
    platform::HttpRequest request;
    request.method = method;
    request.body = body;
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
    // The handlers are in place before `Start`, so no message can arrive unheard. Each captures
    // `target` by value; it points to a string literal and stays valid.
    for (const char* target : {"CardDrawn", "CardPlayed", "GameUpdated", "FutureSeen",
                               "BombResulted2", "BombPlaced", "StickerReceived"})
      hub->On(target, [this, target](const json& args) { heard.push_back({target, args}); });
    bool started = false;
    // An empty error means success. After a failure `started` stays false and the pump below
    // reports it.
    hub->Start([&](std::optional<std::string> error) { started = !error; });
    ASSERT_TRUE(Pump([&] { return started; }));
  }
  bool Pump(const std::function<bool()>& condition) { return actions.PumpUntil(condition); }
  // Waits for the completion alone. Pushes caused by the call may still be on their way, so a test
  // pumps for those separately.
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
    // This server is never started: the world is read directly, so the shadowing local needs no
    // client.
    Server own;
    MatchWorldOptions options;
    options.playerCount = players;
    // The defuse comes on top of the hand size, which makes 5 cards each. With four players, 16 of
    // the 34 cards are dealt and 3 bombs are added, which leaves 21; with two it is 34 - 8 + 1 =
    // 27.
    options.handSize = 4;
    auto w = RegisterMatchWorld(own, options);
    json s = w->Snapshot();
    ASSERT_EQ(s["Game"]["Players"].size(), static_cast<size_t>(players));
    for (const json& p : s["Game"]["Players"]) EXPECT_EQ(p["CardCount"], 5);
    int defuses = 0;
    for (const json& c : w->localCards()) defuses += c["Type"] == 1 ? 1 : 0;
    // At least one, not exactly one: the spare defuse is in the pile when the hands are dealt and
    // can land here as well.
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
    // The default local player's id must be gone, replaced by the one that found the match.
    EXPECT_NE(p["Id"], 1001);
  }
  EXPECT_EQ(found, 1);
  EXPECT_EQ(world->drawPileCount(), before);  // a whole new pile, not what was left
}

TEST_F(MatchWorldTest, ServesTheMatchAsAnEnvelopeAndTheInventory) {
  Open();
  json game = Get("/api/v1/Games/GetGame");
  EXPECT_EQ(game["Code"], 0);
  // The match's own id has a lower-case key, unlike the PascalCase keys around it.
  EXPECT_EQ(game["Model"]["Game"]["id"], "standin-match-1");
  EXPECT_EQ(game["Model"]["Player"]["Cards"].size(), 5u);
  json inventory = Get("/api/v1/Accounts/GetInventory");
  EXPECT_EQ(inventory["Code"], 0);
  EXPECT_TRUE(inventory["Model"]["Emojis"].is_number());
}

TEST_F(MatchWorldTest, AReportNamesAPlayerOfTheMatchAndAReason) {
  Open();
  struct Case {
    const char* body;
    int code;
  };
  // An unknown player gets 2, as does a body that cannot be parsed, while a known player with a
  // type out of range gets 1.
  const Case cases[] = {{R"({"Description": "", "Type": 2, "UserId": 2001})", 0},
                        {R"({"Description": "x", "Type": 0, "UserId": 99})", 2},
                        {R"({"Description": "x", "Type": 7, "UserId": 2002})", 1},
                        {"not json", 2}};
  for (const Case& c : cases)
    EXPECT_EQ(Get("/api/v1/Games/ReportPlayer", "POST", c.body)["Code"], c.code) << c.body;
  // Only the first case was accepted, so only that report is kept.
  ASSERT_EQ(world->reports().size(), 1u);
  EXPECT_EQ(world->reports()[0]["Type"], 2);
}

TEST_F(MatchWorldTest, ADrawIsCompletedAndToldBeforeTheSnapshotInCamelCase) {
  Open();
  Connect();
  std::optional<platform::InvokeResult> done = Invoke("DrawCard", json::array());
  ASSERT_TRUE(done && done->ok());
  // The completion was awaited above, but the two pushes are separate messages, so the test waits
  // for both before it compares their order.
  ASSERT_TRUE(Pump([&] { return heard.size() >= 2; }));
  EXPECT_EQ(Targets(), (std::vector<std::string>{"CardDrawn", "GameUpdated"}));
  const json& drawn = heard[0].second;
  EXPECT_EQ(drawn[0], 1001);
  EXPECT_TRUE(drawn[1].contains("id")) << drawn.dump();
  const json& snapshot = heard[1].second[0];
  EXPECT_TRUE(snapshot.contains("game"));
  // The five cards dealt and the one drawn.
  EXPECT_EQ(snapshot["player"]["cards"].size(), 6u);

  // Off turn nothing happens, but the call still completes.
  heard.clear();
  done = Invoke("DrawCard", json::array());
  ASSERT_TRUE(done && done->ok());
  EXPECT_TRUE(heard.empty());
  // A sticker goes to every seat whoever is on turn.
  done = Invoke("SendEmote", json::array({3}));
  ASSERT_TRUE(done && done->ok());
  ASSERT_TRUE(Pump([&] { return !heard.empty(); }));
  EXPECT_EQ(Targets(), (std::vector<std::string>{"StickerReceived"}));
}

TEST_F(MatchWorldTest, AnotherPlayersDrawStaysHiddenButABombShows) {
  MatchWorldOptions options;
  options.localSeat = 2;  // a bot opens
  options.handSize = 0;   // it has only its defuse, so it draws
  Open(options);
  Connect();
  // Each call puts its card on top of the last, so the bomb is drawn first and the skip lies right
  // below it.
  world->StackTop(MatchCard::Skip);
  world->StackTop(MatchCard::Bomb);
  // The opening bot needs three steps: it draws the bomb, defuses it and places it. The bound of 8
  // keeps a match that never reaches the local player from looping forever.
  for (int i = 0; i < 8 && world->turnPlayerId() != 1001; ++i) ASSERT_TRUE(world->Step());
  ASSERT_EQ(world->turnPlayerId(), 1001);
  EXPECT_FALSE(world->Step()) << "the local player is on turn now";
  auto snapshots = [&] {
    int n = 0;
    for (const auto& [t, a] : heard) n += t == "GameUpdated" ? 1 : 0;
    return n;
  };
  // Compares against the world's own count of snapshots, so the client has caught up before the
  // list of targets is checked.
  ASSERT_TRUE(Pump([&] { return snapshots() == world->snapshotsSent(); }));
  EXPECT_EQ(Targets(), (std::vector<std::string>{"CardDrawn", "GameUpdated", "BombResulted2",
                                                 "GameUpdated", "BombPlaced", "GameUpdated"}));
  EXPECT_EQ(heard[0].second[1]["type"], 0) << "the drawn bomb shows";
  EXPECT_EQ(heard[2].second[1]["type"], 1) << "the defuse it used";

  // The local player draws the skip; the next bot's draw shows nothing of its card.
  heard.clear();
  ASSERT_TRUE(Invoke("DrawCard", json::array()));
  ASSERT_TRUE(world->Step());
  // `heard` was cleared, so this waits for the two snapshots of the two draws instead of the
  // world's running total.
  ASSERT_TRUE(Pump([&] { return snapshots() == 2; }));
  ASSERT_EQ(Targets(),
            (std::vector<std::string>{"CardDrawn", "GameUpdated", "CardDrawn", "GameUpdated"}));
  EXPECT_EQ(heard[0].second[1]["type"], static_cast<int>(MatchCard::Skip))
      << "the local player's own card: the skip";
  // A hidden card still appears in the message, but with neither id nor type.
  EXPECT_EQ(heard[2].second[1]["hidden"], true);
  EXPECT_TRUE(heard[2].second[1]["id"].is_null());
  EXPECT_TRUE(heard[2].second[1]["type"].is_null());
}

TEST_F(MatchWorldTest, TimedBotsStartOnceTheMatchWasFetched) {
  MatchWorldOptions options;
  // Three bots sit ahead of the local player, so the turn gets here only if they move by
  // themselves.
  options.localSeat = 4;
  options.botSeconds = 0.02;
  Open(options);
  // Fetching the match sets the bots' clock going; there is no `Step()` in this test.
  Get("/api/v1/Games/GetGame");
  // Either outcome proves that the bots moved, since the match may end before the local player is
  // on turn.
  EXPECT_TRUE(WaitUntil([&] { return world->turnPlayerId() == 1001 || world->over(); }, 10, [] {}));
}

}  // namespace
}  // namespace standin

namespace standin {
namespace {

using nlohmann::json;
using MC = MatchCard;
using W = MatchWorld::Waiting;

// Turns run 1001, 2001, 2002, 2003 and back to 1001 until a reverse. The forced hands below are
// listed in the same order.
constexpr int64_t kMe = 1001;
constexpr int64_t kLeft = 2001;  // the next seat clockwise
constexpr int64_t kAcross = 2002;
constexpr int64_t kRight = 2003;  // the seat before the local player

// One world per case on a server of its own, with a hub client that keeps what it hears.
class Table {
 public:
  // Connects fully before it returns. It uses `EXPECT` checks because the fatal ones return from
  // the function, which a constructor does not allow.
  explicit Table(MatchWorldOptions options) {
    world = RegisterMatchWorld(server, std::move(options));
    EXPECT_TRUE(server.Start());
    hub = std::make_unique<platform::HubConnection>(server.url("hubs/game"), platform::HubOptions{},
                                                    actions.Executor());
    // A push whose target is missing here is not recorded and would be absent from `Events()`, so
    // a new kind of event has to be added to the list.
    for (const char* target :
         {"CardDrawn", "CardPlayed", "GameUpdated", "FutureSeen", "CardsObserved",
          "PickedAfterObserve", "GaveForFavor", "SpyPlayed", "SwapPlayed", "TornadoPlayed",
          "SpinnerPlayed", "BurnSamePlayed", "DrawnFromBottom", "SpecialCardDrawn", "BombResulted2",
          "BombPlaced", "GameResulted", "Connected", "Disconnected"})
      hub->On(target, [this, target](const json& args) { heard.push_back({target, args}); });
    bool started = false;
    hub->Start([&](std::optional<std::string> error) { started = !error; });
    EXPECT_TRUE(actions.PumpUntil([&] { return started; }));
  }
  // `Stop` finishes later, through a posted callback, so the destructor pumps until it has run.
  // Otherwise the callback could write to `stopped` after it is gone.
  ~Table() {
    bool stopped = false;
    hub->Stop([&] { stopped = true; });
    actions.PumpUntil([&] { return stopped; });
  }

  // Sends one of the local player's invocations and waits for its completion.
  void Invoke(const std::string& target, json args = json::array()) {
    std::optional<platform::InvokeResult> result;
    hub->Invoke(target, std::move(args), [&](const platform::InvokeResult& r) { result = r; });
    EXPECT_TRUE(actions.PumpUntil([&] { return result.has_value(); }));
    Hear();
  }
  // Waits until every snapshot sent has arrived.
  void Hear() {
    // Compares totals since the start, so `heard` must not be cleared in a `Table`: the two counts
    // would never meet again.
    EXPECT_TRUE(actions.PumpUntil([&] { return Count("GameUpdated") == world->snapshotsSent(); }));
  }
  // Lets the world make one move and fails if it had none to make, for example when the local
  // player is on turn.
  void Step() {
    EXPECT_TRUE(world->Step());
    Hear();
  }
  int Count(const std::string& target) const {
    int n = 0;
    for (const auto& [t, a] : heard) n += t == target ? 1 : 0;
    return n;
  }
  // What was heard, snapshots left out.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const auto& [t, a] : heard)
      if (t != "GameUpdated") out.push_back(t);
    return out;
  }
  // Searches from the end. The result refers into `heard`, so take what is needed before another
  // call adds messages. If nothing matches, it is a shared null value that outlives the call.
  const json& Last(const std::string& target) const {
    for (auto it = heard.rbegin(); it != heard.rend(); ++it)
      if (it->first == target) return it->second;
    static const json none;
    return none;
  }
  // Finds the first card of this type in the local hand now. A missing card marks the test as
  // failed, and the 0 returned just lets it carry on.
  int32_t LocalId(MC type) const {
    for (const json& c : world->localCards())
      if (c["Type"] == static_cast<int>(type)) return c["Id"].get<int32_t>();
    ADD_FAILURE() << "no such card in the local hand";
    return 0;
  }
  // Sorted, so that comparisons do not depend on the order within the hand.
  std::vector<int> Types(int64_t id) const {
    std::vector<int> out;
    for (const json& c : world->cardsOf(id)) out.push_back(c["Type"].get<int>());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Returns a copy, because the snapshot it searches is gone when the function ends. An unknown id
  // gives null.
  json Player(int64_t id) const {
    const json snapshot = world->Snapshot();
    for (const json& p : snapshot["Game"]["Players"])
      if (p["Id"] == id) return p;
    return {};
  }
  // Sends two arguments in every case, with null for a missing target. That is how the refusal of
  // an aimed card without one is tested.
  void Play(MC type, std::optional<int64_t> target = std::nullopt) {
    Invoke("PlayCard", json::array({LocalId(type), target ? json(*target) : json(nullptr)}));
  }

  Server server;
  std::unique_ptr<MatchWorld> world;
  testing::PostedActions actions;
  std::unique_ptr<platform::HubConnection> hub;
  std::vector<std::pair<std::string, json>> heard;
};

// Fixes hands and pile to exactly the cards given, so an empty list is an empty hand, without even
// a defuse.
MatchWorldOptions Forced(std::vector<std::vector<MC>> hands, std::vector<MC> deck) {
  MatchWorldOptions options;
  options.hands = std::move(hands);
  options.deck = std::move(deck);
  return options;
}

// The front is the top of the pile: a first draw takes the skip, the top three are skip, attack
// and shuffle, and the bottom card is the spy.
const std::vector<MC> kDeck = {MC::Skip, MC::Attack, MC::Shuffle, MC::Reverse, MC::Favor, MC::Spy};

// Each row is one short match: `act` plays it, `events` is the exact list of pushes it must cause,
// and `check` looks at the state it leaves.
TEST(MatchWorldRules, EachCardDoesWhatTheRulesSay) {
  struct Case {
    const char* name;
    std::vector<std::vector<MC>> hands;  // seats 1 (the local player) to 4
    std::function<void(Table&)> act;
    std::vector<std::string> events;  // what the client hears, snapshots left out
    std::function<void(Table&)> check;
  };
  const Case cases[] = {
      {"attack: the next player owes two turns",
       {{MC::Attack}, {}, {}, {}},
       [](Table& t) { t.Play(MC::Attack); },
       {"CardPlayed"},
       [](Table& t) {
         EXPECT_EQ(t.world->turnPlayerId(), kLeft);
         // One attack makes the next player take two turns, and the attacker's own turn ends
         // without a draw.
         EXPECT_EQ(t.Player(kLeft)["RemainingTurnCount"], 2);
         EXPECT_EQ(t.world->drawPileCount(), 6) << "no draw";
       }},
      {"targeted attack: the target owes two turns",
       {{MC::TargetedAttack}, {}, {}, {}},
       [](Table& t) { t.Play(MC::TargetedAttack, kAcross); },
       {"CardPlayed"},
       [](Table& t) {
         EXPECT_EQ(t.world->turnPlayerId(), kAcross);
         EXPECT_EQ(t.Player(kAcross)["RemainingTurnCount"], 2);
       }},
      {"skip ends the turn without a draw",
       {{MC::Skip}, {}, {}, {}},
       [](Table& t) { t.Play(MC::Skip); },
       {"CardPlayed"},
       [](Table& t) {
         EXPECT_EQ(t.world->turnPlayerId(), kLeft);
         EXPECT_EQ(t.world->drawPileCount(), 6);
       }},
      {"super skip ends every turn owed",
       {{MC::SuperSkip}, {MC::Attack}, {}, {}},
       [](Table& t) {
         // The script fixes the left seat's move, so the events can be listed exactly: the local
         // draw, the attack, and two draws by the seat across, which owes two turns. The turn then
         // stands with the last seat.
         t.world->ScriptBot(kLeft, {{BotMove::Kind::Play, MC::Attack}});
         t.Invoke("DrawCard");  // the local player's turn ends with the skip card drawn
         t.Step();              // the left seat attacks the one after it...
         t.Step();              // ...who skips...
         t.Step();              // ...and the last seat draws: the local player again
       },
       {"CardDrawn", "CardPlayed", "CardDrawn", "CardDrawn"},
       [](Table& t) { EXPECT_EQ(t.world->turnPlayerId(), kRight); }},
      {"reverse turns the direction and ends the turn",
       {{MC::Reverse}, {}, {}, {}},
       [](Table& t) { t.Play(MC::Reverse); },
       {"CardPlayed"},
       [](Table& t) {
         // The direction changes before the turn passes, so it goes to the seat before the local
         // player.
         EXPECT_EQ(t.world->turnPlayerId(), kRight);
         EXPECT_EQ(t.world->Snapshot()["Game"]["Direction"], 1);
       }},
      {"shuffle keeps the turn",
       {{MC::Shuffle}, {}, {}, {}},
       [](Table& t) { t.Play(MC::Shuffle); },
       {"CardPlayed"},
       [](Table& t) {
         EXPECT_EQ(t.world->turnPlayerId(), kMe);
         // The new order is random, so only the size of the pile is checked.
         EXPECT_EQ(t.world->drawPileCount(), 6);
       }},
      {"favor: the target gives a card of its choice",
       {{MC::Favor}, {MC::Attack}, {}, {}},
       [](Table& t) {
         // Playing the card stops the match until the target has chosen; the step then makes the
         // bot give its only card.
         t.Play(MC::Favor, kLeft);
         EXPECT_EQ(t.world->waiting(), W::Favor);
         EXPECT_EQ(t.world->waitingOn(), kLeft);
         t.Step();
       },
       {"CardPlayed", "GaveForFavor"},
       [](Table& t) {
         // The favor itself has been played, so the attack received is the whole hand.
         EXPECT_EQ(t.Types(kMe), (std::vector<int>{static_cast<int>(MC::Attack)}));
         EXPECT_TRUE(t.world->cardsOf(kLeft).empty());
         EXPECT_EQ(t.world->turnPlayerId(), kMe) << "the asker's turn goes on";
         EXPECT_EQ(t.Last("GaveForFavor")[2]["type"], static_cast<int>(MC::Attack))
             << "the asker sees what it got";
       }},
      {"see the future shows the top three to the player",
       {{MC::SeeTheFuture}, {}, {}, {}},
       [](Table& t) { t.Play(MC::SeeTheFuture); },
       {"CardPlayed", "FutureSeen"},
       [](Table& t) {
         const json& seen = t.Last("FutureSeen")[1];
         // Fatal, so that the indexing below does not run on a shorter list.
         ASSERT_EQ(seen.size(), 3u);
         EXPECT_EQ(seen[0]["type"], static_cast<int>(MC::Skip)) << "the top first";
         EXPECT_EQ(t.world->turnPlayerId(), kMe);
         EXPECT_EQ(t.world->Snapshot()["Game"]["Event"]["SeenCards"].size(), 3u);
       }},
      {"observe and pick: one of the top three is the turn's draw",
       {{MC::ObserveAndPick}, {}, {}, {}},
       [](Table& t) {
         t.Play(MC::ObserveAndPick);
         EXPECT_EQ(t.world->waiting(), W::Pick);
         // The ids come from the push, as a real client would get them. The third card of the pile
         // is the shuffle, which the check expects in the hand.
         const json& seen = t.Last("CardsObserved")[1];
         t.Invoke("PickAfterObserve", json::array({seen[2]["id"]}));
       },
       {"CardPlayed", "CardsObserved", "PickedAfterObserve"},
       [](Table& t) {
         EXPECT_EQ(t.Types(kMe), (std::vector<int>{static_cast<int>(MC::Shuffle)}));
         // The picked card leaves the pile and takes the place of the turn's draw: 6 cards become
         // 5 and the turn passes.
         EXPECT_EQ(t.world->drawPileCount(), 5);
         EXPECT_EQ(t.world->turnPlayerId(), kLeft);
       }},
      {"draw from the bottom takes the last card",
       {{MC::DrawFromBottom}, {}, {}, {}},
       [](Table& t) { t.Play(MC::DrawFromBottom); },
       {"CardPlayed", "DrawnFromBottom"},
       [](Table& t) {
         EXPECT_EQ(t.Types(kMe), (std::vector<int>{static_cast<int>(MC::Spy)}));
         EXPECT_EQ(t.world->turnPlayerId(), kLeft);
       }},
      {"spy shows the target's hand to the spier",
       {{MC::Spy}, {MC::Attack, MC::Skip}, {}, {}},
       [](Table& t) { t.Play(MC::Spy, kLeft); },
       {"CardPlayed", "SpyPlayed"},
       [](Table& t) {
         const json& spied = t.Last("SpyPlayed");
         EXPECT_EQ(spied[1], kLeft);
         ASSERT_EQ(spied[2].size(), 2u);
         EXPECT_FALSE(spied[2][0]["hidden"].get<bool>());
         EXPECT_EQ(t.world->Snapshot()["Game"]["Event"]["SeenCards"].size(), 2u);
       }},
      {"swap trades two hands",
       {{MC::Swap, MC::Skip}, {MC::Attack, MC::Favor, MC::Spy}, {}, {}},
       [](Table& t) { t.Play(MC::Swap, kLeft); },
       {"CardPlayed", "SwapPlayed"},
       [](Table& t) {
         // The swap card is spent before the hands change places, so one remaining card is traded
         // for three.
         EXPECT_EQ(t.world->cardsOf(kMe).size(), 3u);
         EXPECT_EQ(t.Types(kLeft), (std::vector<int>{static_cast<int>(MC::Skip)}));
         // The hands come with the player's first and the target's second, each hidden or shown
         // for the client that receives the message.
         const json& hands = t.Last("SwapPlayed")[2];
         ASSERT_EQ(hands.size(), 2u);
         EXPECT_FALSE(hands[0]["cards"][0]["hidden"].get<bool>()) << "the local hand shows";
         EXPECT_TRUE(hands[1]["cards"][0]["hidden"].get<bool>()) << "the bot's does not";
       }},
      {"tornado deals every hand anew",
       {{MC::Tornado, MC::Skip}, {MC::Attack}, {MC::Favor}, {}},
       [](Table& t) { t.Play(MC::Tornado); },
       {"CardPlayed", "TornadoPlayed"},
       [](Table& t) {
         // Each player gets back as many cards as it held once the tornado was played. Which ones
         // is random, so only the counts are checked, and the empty fourth hand is still listed in
         // the push.
         EXPECT_EQ(t.world->cardsOf(kMe).size(), 1u);
         EXPECT_EQ(t.world->cardsOf(kLeft).size(), 1u);
         EXPECT_EQ(t.world->cardsOf(kAcross).size(), 1u);
         EXPECT_EQ(t.Last("TornadoPlayed")[0].size(), 4u);
       }},
      {"spinner passes every hand on",
       {{MC::Spinner, MC::Skip}, {MC::Attack}, {}, {MC::Favor}},
       [](Table& t) { t.Play(MC::Spinner); },
       {"CardPlayed", "SpinnerPlayed"},
       [](Table& t) {
         // Hands move one seat on in turn order: the local skip goes to the left seat, and the
         // favor comes from the seat before.
         EXPECT_EQ(t.Types(kLeft), (std::vector<int>{static_cast<int>(MC::Skip)}));
         EXPECT_EQ(t.Types(kMe), (std::vector<int>{static_cast<int>(MC::Favor)}));
       }},
      {"burn same burns what the target holds twice",
       {{MC::BurnSame}, {MC::Skip, MC::Skip, MC::Attack, MC::Defuse, MC::Defuse}, {}, {}},
       [](Table& t) { t.Play(MC::BurnSame, kLeft); },
       {"CardPlayed", "BurnSamePlayed"},
       [](Table& t) {
         // Of skip, skip, attack and two defuses, the pair of skips burns. The single attack (2)
         // stays, and so do both defuses (1), although they are a pair too.
         EXPECT_EQ(t.Types(kLeft), (std::vector<int>{1, 1, 2})) << "defuses are never burned";
         EXPECT_EQ(t.Last("BurnSamePlayed")[2].size(), 2u);
       }},
      {"copy does what the top of the discard pile does",
       {{MC::Shuffle, MC::Copy}, {}, {}, {}},
       [](Table& t) {
         // The shuffle has to go first to be on top of the discard pile when the copy is played.
         // As a copied shuffle, the copy keeps the turn.
         t.Play(MC::Shuffle);
         t.Play(MC::Copy);
       },
       {"CardPlayed", "CardPlayed"},
       [](Table& t) {
         EXPECT_EQ(t.Last("CardPlayed")[1]["copiedType"], static_cast<int>(MC::Shuffle));
         EXPECT_EQ(t.world->turnPlayerId(), kMe);
       }},
      {"an aimed card without a target is refused",
       {{MC::Favor}, {MC::Skip}, {}, {}},
       [](Table& t) { t.Play(MC::Favor); },
       {},
       [](Table& t) {
         // The refused card stays in the hand. The one snapshot is all the client hears, so it can
         // put the card back on screen.
         EXPECT_EQ(t.world->cardsOf(kMe).size(), 1u);
         EXPECT_EQ(t.Count("GameUpdated"), 1) << "a refusal still says where the match stands";
       }},
      {"the special draw costs gems and never takes a bomb",
       {{MC::Skip}, {}, {}, {}},
       [](Table& t) {
         // With a bomb on top, an ordinary draw would take it. The special draw passes it over,
         // leaves it in front and still ends the turn.
         t.world->StackTop(MC::Bomb);
         t.Invoke("SpecialDrawCard");
       },
       {"SpecialCardDrawn"},
       [](Table& t) {
         EXPECT_EQ(t.Last("SpecialCardDrawn")[2], 5);
         EXPECT_EQ(t.world->localGems(), 15);
         EXPECT_EQ(t.world->Snapshot()["Player"]["UsedSpecialDrawCount"], 1);
         EXPECT_EQ(t.world->drawPile().front()["Type"], static_cast<int>(MC::Bomb));
         EXPECT_EQ(t.world->turnPlayerId(), kLeft);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new table for each row, so no cards or turns carry over from the one before.
    Table t(Forced(c.hands, kDeck));
    c.act(t);
    EXPECT_EQ(t.Events(), c.events);
    c.check(t);
  }
}

TEST(MatchWorldRules, BombsAreDefusedAndHiddenOrKillTheirDrawer) {
  // A defused bomb goes back where the player chose.
  {
    Table t(Forced({{MC::Defuse}, {}, {}, {}}, {MC::Bomb, MC::Skip, MC::Attack, MC::Shuffle}));
    t.Invoke("DrawCard");
    // Drawing a bomb stops the match twice: first for the decision to defuse, then for the place
    // to hide it.
    EXPECT_EQ(t.world->waiting(), W::Defuse);
    t.Invoke("Defuse2", json::array({t.LocalId(MC::Defuse)}));
    EXPECT_EQ(t.world->waiting(), W::Place);
    EXPECT_EQ(t.world->Snapshot()["Game"]["Event"]["BombDefused"], true);
    // Places count from 1 at the top, so 2 puts the bomb at index 1 of the pile.
    t.Invoke("PlaceBomb", json::array({2}));
    EXPECT_EQ(t.Events(), (std::vector<std::string>{"CardDrawn", "BombResulted2", "BombPlaced"}));
    EXPECT_EQ(t.world->drawPile()[1]["Type"], static_cast<int>(MC::Bomb)) << "second from top";
    EXPECT_EQ(t.world->turnPlayerId(), kLeft);
  }
  // Without a defuse the player goes out; the last one standing wins.
  {
    // Two players with empty hands and a pile of one bomb: the first draw decides the match.
    MatchWorldOptions options = Forced({{}, {}}, {MC::Bomb});
    options.playerCount = 2;
    Table t(options);
    t.Invoke("DrawCard");
    t.Invoke("SkipDefuse");
    EXPECT_TRUE(t.world->dead(kMe));
    EXPECT_TRUE(t.world->over());
    EXPECT_EQ(t.Events(), (std::vector<std::string>{"CardDrawn", "BombResulted2", "GameResulted"}));
    const json& result = t.Last("GameResulted")[0];
    // The result lists the winner first, with place 1, and the player who went out after it.
    EXPECT_EQ(result["players"][0]["id"], kLeft);
    EXPECT_EQ(result["players"][0]["placeNumber"], 1);
    EXPECT_EQ(result["players"][1]["id"], kMe);
  }
  // A bot hides its bomb right on top when the local player draws next.
  {
    // The local player draws the skip, the next two seats the attack and the shuffle, and the last
    // seat the bomb, which it can defuse.
    MatchWorldOptions options = Forced({{}, {}, {}, {MC::Defuse}},
                                       {MC::Skip, MC::Attack, MC::Shuffle, MC::Bomb, MC::Reverse});
    // Keeps the bots from playing the cards they hold, so they draw and the number of steps stays
    // fixed.
    options.botPlayChance = 0;
    Table t(options);
    t.world->ScriptBot(kRight, {{BotMove::Kind::Place, std::nullopt, -1, 0, 1}});
    t.Invoke("DrawCard");
    for (int i = 0; i < 5; ++i) t.Step();  // two draws, the bomb, its defuse and its place
    EXPECT_EQ(t.world->turnPlayerId(), kMe);
    EXPECT_EQ(t.world->drawPile().front()["Type"], static_cast<int>(MC::Bomb));
    t.Invoke("DrawCard");
    // The local player has no defuse, yet the match still waits for a decision before the bomb
    // goes off.
    EXPECT_EQ(t.world->waiting(), W::Defuse);
    EXPECT_EQ(t.world->waitingOn(), kMe);
  }
}

// `ask` leaves a decision open, and `ExpireDecision()` then makes it as if the time had run out,
// so no test has to wait for a clock.
TEST(MatchWorldRules, ChoicesNotMadeInTimeAreMadeForThePlayer) {
  struct Case {
    const char* name;
    std::vector<std::vector<MC>> hands;
    std::function<void(Table&)> ask;
    std::function<void(Table&)> check;
  };
  const Case cases[] = {
      {"a favor gives a card",
       {{MC::Attack}, {MC::Favor}, {}, {}},
       [](Table& t) {
         // The scripted favor is aimed at the local player, which is the one the match then waits
         // for.
         t.world->ScriptBot(kLeft, {{BotMove::Kind::Play, MC::Favor, 0}});
         t.Invoke("DrawCard");
         t.Step();
         EXPECT_EQ(t.world->waiting(), W::Favor);
         EXPECT_EQ(t.world->waitingOn(), kMe);
       },
       [](Table& t) {
         // The attack held and the skip drawn make two cards. One is given away, so each side ends
         // with one.
         EXPECT_TRUE(t.world->cardsOf(kMe).size() == 1u) << "the skip drawn stays";
         EXPECT_EQ(t.world->cardsOf(kLeft).size(), 1u);
       }},
      {"an observation takes the first card",
       {{MC::ObserveAndPick}, {}, {}, {}},
       [](Table& t) { t.Play(MC::ObserveAndPick); },
       [](Table& t) {
         // With no pick made, the first of the three observed cards, the skip on top of the pile,
         // becomes the turn's draw.
         EXPECT_EQ(t.Types(kMe), (std::vector<int>{static_cast<int>(MC::Skip)}));
         EXPECT_EQ(t.world->turnPlayerId(), kLeft);
       }},
      {"an undecided bomb explodes",
       {{MC::Defuse}, {}, {}, {}},
       [](Table& t) {
         // The local player holds a defuse, but it is not used on its own: without a decision the
         // player goes out.
         t.world->StackTop(MC::Bomb);
         t.Invoke("DrawCard");
       },
       [](Table& t) { EXPECT_TRUE(t.world->dead(kMe)); }},
      {"a turn ends with a draw",
       {{}, {}, {}, {}},
       [](Table&) {},
       [](Table& t) {
         EXPECT_EQ(t.world->cardsOf(kMe).size(), 1u);
         EXPECT_EQ(t.world->turnPlayerId(), kLeft);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t(Forced(c.hands, kDeck));
    c.ask(t);
    EXPECT_TRUE(t.world->ExpireDecision());
    // The expiry was triggered in the world directly, so the client has to catch up before the
    // check.
    t.Hear();
    c.check(t);
  }
}

TEST(MatchWorldRules, PlayersWhoDropOutOrLeaveAreToldAndSkipped) {
  Table t(Forced({{MC::Skip}, {}, {}, {}}, kDeck));
  t.world->Disconnect(kLeft);
  EXPECT_EQ(t.Player(kLeft)["IsConnected"], false);
  t.world->Reconnect(kLeft);
  t.world->Leave(kAcross);
  // The calls above go straight to the world, so nothing has waited for their snapshots yet.
  t.Hear();
  // Dropping out and coming back have events of their own; leaving shows in the snapshot alone.
  EXPECT_EQ(t.Events(), (std::vector<std::string>{"Disconnected", "Connected"}));
  EXPECT_EQ(t.Player(kAcross)["HasLeftTheGame"], true);
  // A player who leaves counts as dead, and this is why the turn passes over its seat below.
  EXPECT_EQ(t.Player(kAcross)["IsDead"], true);
  t.Play(MC::Skip);
  t.Step();  // the left seat draws; the one across is passed over
  EXPECT_EQ(t.world->turnPlayerId(), kRight);
  // The local player's leave ends its part: it can no longer win.
  platform::HttpClient http;
  platform::HttpRequest leave;
  leave.method = "POST";
  leave.url = t.server.url("/api/v1/Games/LeaveGame");
  leave.timeoutSeconds = 5;
  ASSERT_TRUE(testing::Exchange(http, leave));
  // The local player leaves through the route, as a client does, and the world marks it the same
  // way as the seat that left above.
  EXPECT_EQ(t.Player(kMe)["HasLeftTheGame"], true);
}

}  // namespace
}  // namespace standin
