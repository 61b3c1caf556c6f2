#include "match/engine/game_hub_client.h"

#include <gtest/gtest.h>

#include <charconv>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/net/signalr_log_lines.h"
#include "platform/hub/hub_log_lines.h"
#include "tests/foundation/net/hub_fixture.h"

namespace brimble {
namespace {

using nlohmann::json;

// Short texts of what the owner is handed, so one string shows every argument.
std::string T(int64_t v) {
  return std::to_string(v);
}
// An exact match for int32_t is needed: converting to int64_t or to float ranks the same, so
// without this overload a call with a card id would be ambiguous.
std::string T(int32_t v) {
  return std::to_string(v);
}
std::string T(float v) {
  // to_chars writes the shortest text that reads back as the same float, so 2.5 gives "2.5" where
  // std::to_string would give "2.500000".
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  // to_chars adds no terminating zero, so the string is cut at the returned end.
  return std::string(buffer, end);
}
template <class V>
std::string T(const std::optional<V>& v) {
  // An absent argument prints as "null", which keeps it apart from a real 0.
  return v ? T(*v) : "null";
}
// Prints id:type, then ">" and the copied type if there is one, then "h" if hidden. Id 9, type 13,
// copied type 2 gives "9:13>2"; a hidden card with neither id nor type gives "null:nullh".
std::string T(const Card& c) {
  std::string type = c.Type ? T(static_cast<int32_t>(*c.Type)) : "null";
  std::string copied = c.CopiedType ? ">" + T(static_cast<int32_t>(*c.CopiedType)) : "";
  return T(c.Id) + ":" + type + copied + (c.Hidden ? "h" : "");
}
// Cards end in a comma here and list items in a semicolon below, so nested hands stay readable:
// two players, the second with no cards, print as "[p5[7:1,];p6[];]".
std::string T(const PlayerCardModel& p) {
  std::string out = "p" + T(p.PlayerId) + "[";
  for (const Card& c : p.Cards) out += T(c) + ",";
  return out + "]";
}
// Keep this below the Card and PlayerCardModel overloads. They sit in an unnamed namespace, which
// argument-dependent lookup does not search, so the call in the loop finds only what is declared
// above it.
template <class V>
std::string T(const std::vector<V>& list) {
  std::string out = "[";
  for (const V& v : list) out += T(v) + ";";
  return out + "]";
}

class GameHubClientTest : public testing::HubFixture {
 protected:
  // Each line starts with the callback's own name, so a message delivered to the wrong callback
  // shows up as a different string.
  GameHubCallbacks Recorders() {
    GameHubCallbacks c;
    c.BombPlaced = [this](int64_t id, std::optional<int32_t> position) {
      Hear("BombPlaced " + T(id) + " " + T(position));
    };
    // Fed by the hub message BombResulted2; the callback's name lacks the digit.
    c.BombResulted = [this](int64_t id, const Card& card, std::optional<float> duration) {
      Hear("BombResulted " + T(id) + " " + T(card) + " " + T(duration));
    };
    c.CardDrawn = [this](int64_t id, const Card& card) {
      Hear("CardDrawn " + T(id) + " " + T(card));
    };
    // The hub sends four arguments. The fifth, onlyAnimation, is supplied on the client's side,
    // and the tests expect false for it.
    c.CardPlayed = [this](int64_t id, const Card& card, std::optional<int64_t> target,
                          std::optional<float> time, bool onlyAnimation) {
      Hear("CardPlayed " + T(id) + " " + T(card) + " " + T(target) + " " + T(time) + " " +
           (onlyAnimation ? "true" : "false"));
    };
    c.Connected = [this](int64_t id) { Hear("Connected " + T(id)); };
    // Set although the client handles no such hub message, as with ViewerCountChanged below. If
    // either were ever delivered, its line would break the exact comparison in the test of
    // unregistered messages.
    c.DiscardedForVacuum = [this](int64_t, const Card&) { Hear("DiscardedForVacuum"); };
    c.Disconnected = [this](int64_t id) { Hear("Disconnected " + T(id)); };
    c.DrawnFromBottom = [this](int64_t id, const Card& card) {
      Hear("DrawnFromBottom " + T(id) + " " + T(card));
    };
    c.FutureSeen = [this](int64_t id, const std::vector<Card>& cards) {
      Hear("FutureSeen " + T(id) + " " + T(cards));
    };
    c.CardsObserved = [this](int64_t id, const std::vector<Card>& cards) {
      Hear("CardsObserved " + T(id) + " " + T(cards));
    };
    c.GameRemoved = [this](const std::string& reason) { Hear("GameRemoved " + reason); };
    // Takes a value from each level of the model: the game, its first player, the local hand and
    // the game type. at(0) throws on an empty list, so a payload needs at least one player.
    c.GameUpdated = [this](const UserGameModel& g) {
      Hear("GameUpdated " + g.Game.id + " " + g.Game.Players.at(0).DisplayName + " seat " +
           T(int64_t{g.Game.Players.at(0).Seat}) + " pile " +
           T(int64_t{g.Game.DrawPileRemainingCardCount}) + " hand " + T(g.Player.Cards) + " type " +
           T(int64_t{static_cast<int>(g.GameType)}));
    };
    // Reads the first entry of both Players and Places, so a payload must fill both lists.
    c.GameResulted = [this](const GameResultModel& r) {
      Hear("GameResulted " + r.Players.at(0).DisplayName + " " +
           T(int64_t{r.Places.at(0).GainedTrophy}));
    };
    c.GaveForFavor = [this](int64_t giver, int64_t taker, const Card& card) {
      Hear("GaveForFavor " + T(giver) + " " + T(taker) + " " + T(card));
    };
    // Fed by the hub message PickedAfterObserve, not by one of the callback's own name.
    c.PickedAfterSee = [this](int64_t id, const Card& card) {
      Hear("PickedAfterSee " + T(id) + " " + T(card));
    };
    c.StickerReceived = [this](int64_t id, int32_t sticker) {
      Hear("StickerReceived " + T(id) + " " + T(int64_t{sticker}));
    };
    c.MessageReceived = [this](int64_t id, const std::string& message) {
      Hear("MessageReceived " + T(id) + " " + message);
    };
    c.ViewerCountChanged = [this](int32_t) { Hear("ViewerCountChanged"); };
    c.BurnSamePlayed = [this](int64_t id, int64_t target, const std::vector<Card>& cards) {
      Hear("BurnSamePlayed " + T(id) + " " + T(target) + " " + T(cards));
    };
    c.SpinnerPlayed = [this](const std::vector<PlayerCardModel>& hands) {
      Hear("SpinnerPlayed " + T(hands));
    };
    c.SpyPlayed = [this](int64_t id, int64_t target, const std::vector<Card>& cards) {
      Hear("SpyPlayed " + T(id) + " " + T(target) + " " + T(cards));
    };
    c.SwapPlayed = [this](int64_t id, int64_t target, const std::vector<PlayerCardModel>& hands) {
      Hear("SwapPlayed " + T(id) + " " + T(target) + " " + T(hands));
    };
    c.TornadoPlayed = [this](const std::vector<PlayerCardModel>& hands) {
      Hear("TornadoPlayed " + T(hands));
    };
    c.SpecialCardDrawn = [this](int64_t id, const Card& card, int32_t cost) {
      Hear("SpecialCardDrawn " + T(id) + " " + T(card) + " " + T(int64_t{cost}));
    };
    c.GiftReceived = [this](int64_t from, int64_t to, GiftType gift) {
      Hear("GiftReceived " + T(from) + " " + T(to) + " " + T(int64_t{static_cast<int>(gift)}));
    };
    return c;
  }

  // Builds the client without starting it. Three messages come out as client events instead of
  // GameHubCallbacks members; their listeners also write through Hear, so everything lands in one
  // ordered list.
  void Make() {
    client = std::make_unique<GameHubSignalRClient>(
        HubUrl(), "token-1", [] {}, Recorders());
    client->VoiceConnectionNeeded.AddListener([this](const std::string& ip, int32_t port) {
      Hear("VoiceConnectionNeeded " + ip + " " + T(int64_t{port}));
    });
    client->UsersVoiceDataReceived.AddListener([this](const std::vector<UserVoiceDataModel>& d) {
      Hear("UsersVoiceDataReceived " + T(d.at(0).UserId) + " " + d.at(0).VoiceId);
    });
    client->ErrorReceived.AddListener([this](const std::string& e) { Hear("ErrorReceived " + e); });
  }
  // Listeners are in place before the client starts, so no early message is missed. The id kept
  // here is what hub->Invoke uses to address this connection.
  void Connect() {
    Make();
    id = Started(*client);
  }

  // Members of this class are destroyed before its base, so the client goes while the HubFixture
  // state its callbacks write to still exists.
  std::unique_ptr<GameHubSignalRClient> client;
  std::string id;
};

// The sample cards differ in which fields they carry. This one has no copiedType at all.
const json kDefuse = {{"hidden", false}, {"id", 7}, {"type", 1}};
// An explicit null copiedType must read the same as a missing one: the card prints as "3:0", with
// no ">" part.
const json kBomb = {{"hidden", false}, {"id", 3}, {"type", 0}, {"copiedType", nullptr}};
const json kCopy = {{"id", 9}, {"type", 13}, {"copiedType", 2}};
// Has no id or type, so both must come out as empty optionals.
const json kHidden = {{"hidden", true}};

// Each row holds the hub method, its arguments, the line the recorder should hear and the text
// expected in the log. The two texts can differ: CardPlayed logs the card type's name, and
// BombResulted2 logs the card as JSON with capitalised keys and prints nothing for a null
// duration.
TEST_F(GameHubClientTest, EveryServerMessageReachesItsOwnerInOrderWithItsArguments) {
  const json userGame = {
      {"game",
       {{"id", "g-1"},
        {"direction", 1},
        {"discardPileCards", json::array({kCopy})},
        {"drawPileRemainingCardCount", 21},
        {"players", json::array({{{"id", 5}, {"displayName", "سارا"}, {"seat", 2}}})}}},
      {"player", {{"cards", json::array({kDefuse, kHidden})}, {"usedSpecialDrawCount", 1}}},
      {"gameType", 2}};
  const json result = {
      {"players", json::array({{{"id", 5}, {"displayName", "Sara"}, {"placeNumber", 1}}})},
      {"places", json::array({{{"placeNumber", 1}, {"gainedTrophy", 20}, {"gainedCoin", 100}}})}};
  const json hands = json::array({{{"playerId", 5}, {"cards", json::array({kDefuse})}},
                                  {{"playerId", 6}, {"cards", json::array()}}});
  // Where the only argument is itself a json value, json::array spells out the one-element
  // argument list, because braces around a lone json value may just copy it, depending on the
  // compiler.
  const std::vector<HubMessage> messages = {
      {"BombPlaced", {5, 3}, "BombPlaced 5 3", "BombPlaced"},
      {"BombPlaced", {5, nullptr}, "BombPlaced 5 null", "BombPlaced"},
      {"BombResulted2",
       {5, kBomb, 2.5},
       "BombResulted 5 3:0 2.5",
       R"(BombResulted5{"Hidden":false,"Id":3,"Type":0,"CopiedType":null}2.5)"},
      {"BombResulted2",
       {5, kBomb, nullptr},
       "BombResulted 5 3:0 null",
       R"(BombResulted5{"Hidden":false,"Id":3,"Type":0,"CopiedType":null})"},
      {"CardDrawn", {5, kHidden}, "CardDrawn 5 null:nullh", "CardDrawn"},
      {"CardPlayed",
       {5, {{"id", 12}, {"type", 8}}, 6, 1.5},
       "CardPlayed 5 12:8 6 1.5 false",
       "CardPlayed TargetedAttack"},
      {"CardPlayed",
       {5, kCopy, nullptr, nullptr},
       "CardPlayed 5 9:13>2 null null false",
       "CardPlayed Copy"},
      {"Connected", {6}, "Connected 6", "Connected"},
      {"Disconnected", {6}, "Disconnected 6", "Disconnected"},
      {"DrawnFromBottom", {5, kDefuse}, "DrawnFromBottom 5 7:1", "DrawnFromBottom"},
      {"FutureSeen", {5, {kBomb, kDefuse, kCopy}}, "FutureSeen 5 [3:0;7:1;9:13>2;]", "FutureSeen"},
      {"CardsObserved", {5, {kDefuse}}, "CardsObserved 5 [7:1;]", "CardsObserved"},
      {"GameRemoved", {"closed"}, "GameRemoved closed", "GameRemoved"},
      {"GameUpdated", json::array({userGame}),
       "GameUpdated g-1 سارا seat 2 pile 21 hand [7:1;null:nullh;] type 2", "GameUpdated"},
      {"GaveForFavor", {5, 6, kDefuse}, "GaveForFavor 5 6 7:1", "GaveForFavor"},
      {"PickedAfterObserve", {5, kCopy}, "PickedAfterSee 5 9:13>2", "PickedAfterObserve"},
      {"GameResulted", json::array({result}), "GameResulted Sara 20", "GameResulted"},
      {"StickerReceived", {5, 41}, "StickerReceived 5 41", "StickerReceived"},
      {"MessageReceived", {5, "سلام 2"}, "MessageReceived 5 سلام 2", "MessageReceived"},
      {"BurnSamePlayed",
       {5, 6, {kDefuse, kDefuse}},
       "BurnSamePlayed 5 6 [7:1;7:1;]",
       "BurnSamePlayed"},
      {"SpinnerPlayed", json::array({hands}), "SpinnerPlayed [p5[7:1,];p6[];]", "SpinnerPlayed"},
      {"SpyPlayed", {5, 6, {kBomb}}, "SpyPlayed 5 6 [3:0;]", "SpyPlayed"},
      {"SwapPlayed", {5, 6, hands}, "SwapPlayed 5 6 [p5[7:1,];p6[];]", "SwapPlayed"},
      {"TornadoPlayed", json::array({hands}), "TornadoPlayed [p5[7:1,];p6[];]", "TornadoPlayed"},
      {"SpecialCardDrawn", {5, kDefuse, 30}, "SpecialCardDrawn 5 7:1 30", "SpecialCardDrawn"},
      {"GiftReceived", {5, 6, 4}, "GiftReceived 5 6 4", "GiftReceived"},
      {"VoiceConnectionNeeded",
       {"10.0.0.2", 5055},
       "VoiceConnectionNeeded 10.0.0.2 5055",
       "VoiceConnectionNeeded"},
      {"UsersVoiceDataReceived", json::array({json::array({{{"userId", 5}, {"voiceId", "v-5"}}})}),
       "UsersVoiceDataReceived 5 v-5", "UsersVoiceDataReceived"},
      {"ErrorReceived", {"Not your turn"}, "ErrorReceived Not your turn", "ErrorReceived"},
  };
  Connect();
  ExpectEachHeardAndLogged(id, messages);
}

// Covers two ways a message can be dropped, each with its own log line: the client has no handler
// for the name, or the arguments do not convert to the handler's types.
TEST_F(GameHubClientTest, UnregisteredAndUnreadableMessagesReachNobody) {
  Connect();
  hub->Invoke(id, "DiscardedForVacuum", {5, kDefuse});
  hub->Invoke(id, "ViewerCountChanged", {12});
  // Text where the player id should be a number.
  hub->Invoke(id, "StickerReceived", {"five", 41});
  // A string where the list of players belongs, nested inside an otherwise valid object.
  hub->Invoke(id, "GameUpdated", {{{"game", {{"players", "many"}}}}});
  hub->Invoke(id, "Connected", {6});  // arrives after the others
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
  // Extra frames give a late callback the chance to show up before the exact comparison.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"Connected 6"});
  EXPECT_TRUE(logs.Contains(platform::HubNoHandlerLine("DiscardedForVacuum")));
  EXPECT_TRUE(logs.Contains(platform::HubNoHandlerLine("ViewerCountChanged")));
  EXPECT_TRUE(logs.Contains(platform::HubDoesNotReadLine("StickerReceived")));
  EXPECT_TRUE(logs.Contains(platform::HubDoesNotReadLine("GameUpdated")));
}

TEST_F(GameHubClientTest, InvocationsGoOnTheWireWithTheirNamesAndArguments) {
  struct Call {
    std::function<void(GameHubSignalRClient&)> invoke;
    // Kept apart from target because the logged name can differ from the one on the wire: Defuse
    // is logged as such but invokes Defuse2.
    const char* log;
    const char* target;
    json arguments;
  };
  // A missing target goes out as an explicit null, not as a shorter argument list.
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so an id rounded to the integer
  // 9007199254740992 on the way would not compare equal.
  const Call calls[] = {
      {[](auto& c) { c.DrawCard(); }, "DrawCard", "DrawCard", json::array()},
      {[](auto& c) { c.GiveForFavor(7); }, "GiveForFavor", "GiveForFavor", {7}},
      {[](auto& c) { c.PickAfterObserve(8); }, "PickAfterObserve", "PickAfterObserve", {8}},
      {[](auto& c) { c.PlaceBomb(1); }, "PlaceBomb", "PlaceBomb", {1}},
      {[](auto& c) { c.PlayCard(12, std::nullopt); }, "PlayCard", "PlayCard", {12, nullptr}},
      {[](auto& c) { c.PlayCard(13, 9007199254740993); },
       "PlayCard",
       "PlayCard",
       {13, 9007199254740993}},
      {[](auto& c) { c.SendSticker(3); }, "SendEmote", "SendEmote", {3}},
      {[](auto& c) { c.SendSticker(86); }, "SendEmote", "SendEmote", {86}},
      {[](auto& c) { c.SendMessage("a secret line"); },
       "SendMessage",
       "SendMessage",
       {"a secret line"}},
      {[](auto& c) { c.Defuse(7); }, "Defuse", "Defuse2", {7}},
      {[](auto& c) { c.SpecialDrawCard(); }, "SpecialDrawCard", "SpecialDrawCard", json::array()},
      {[](auto& c) { c.SkipDefuse(); }, "SkipDefuse", "SkipDefuse", json::array()},
      {[](auto& c) { c.SendGift(6, GiftType::Tomato); }, "SendGift", "SendGift", {6, 5}},
      {[](auto& c) { c.SetVoiceId("peer-5"); }, "SetVoiceId", "SetVoiceId", {"peer-5"}},
  };
  // Without a prepared completion the hub answers with an unknown-method error, and the check for
  // kHubSendFailed below would fail.
  for (const Call& c : calls) hub->OnInvocation(c.target, standin::Completion::Void());
  Connect();
  for (const Call& c : calls) c.invoke(*client);
  ASSERT_TRUE(RunUntil([&] { return hub->invocations().size() >= std::size(calls); }));
  for (int i = 0; i < 5; ++i) Frame();  // the completions come back
  const auto sent = hub->invocations();
  // The wait above accepts extra invocations, so the exact count is checked here. It also has to
  // stop the test on a mismatch, as the loop uses the same index for both lists.
  ASSERT_EQ(sent.size(), std::size(calls));
  for (size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(calls[i].target);
    EXPECT_EQ(sent[i].target, calls[i].target);
    EXPECT_EQ(sent[i].arguments, calls[i].arguments);
    EXPECT_TRUE(sent[i].invocationId.has_value());  // waits for the hub's completion
    EXPECT_TRUE(logs.Contains(calls[i].log));
  }
  EXPECT_FALSE(logs.Contains(kHubSendFailed));
  EXPECT_FALSE(logs.Contains(kHubNotConnected));
  // The method name is logged, but the player's chat text must stay out of the log.
  EXPECT_FALSE(logs.Contains("a secret line"));
}

// One call fails because the hub returns an error, the other because the hub has no such method.
// Both are logged under the same prefix, followed by the hub's own reason.
TEST_F(GameHubClientTest, AFailedInvocationIsLoggedAndDropped) {
  hub->OnInvocation("SendMessage", standin::Completion::Error("Chat is closed."));
  Connect();
  client->SendMessage("hi");
  client->DrawCard();  // no such method on this hub
  ASSERT_TRUE(RunUntil([&] { return logs.Count(kHubSendFailed) == 2; }));
  EXPECT_TRUE(logs.Contains(std::string(kHubSendFailed) + "Chat is closed."));
  EXPECT_TRUE(logs.Contains("Unknown hub method 'DrawCard'"));
  EXPECT_EQ(hub->invocations().size(), 2u);  // nothing retried
}

TEST_F(GameHubClientTest, InvokingWhileDownWarnsOncePerCallAndSendsNothing) {
  enum class State { NotBuilt, NotStarted, Disposed };
  for (State state : {State::NotBuilt, State::NotStarted, State::Disposed}) {
    SCOPED_TRACE(static_cast<int>(state));
    // Each pass counts its warnings exactly, so lines from the previous state must not carry over.
    logs.Clear();
    if (state == State::Disposed) {
      Connect();
      bool disposed = false;
      client->Dispose([&] { disposed = true; });
      // Calls made before disposal finishes would test a different state. The wait also keeps the
      // local flag alive until the callback has written to it.
      ASSERT_TRUE(RunUntil([&] { return disposed; }));
    } else {
      Make();
      // Neither state starts the client; they differ in whether a frame passes between
      // construction and the first call.
      if (state == State::NotStarted) Frame();
    }
    client->DrawCard();
    client->PlayCard(4, std::nullopt);
    client->Defuse(7);
    EXPECT_EQ(logs.Count(kHubNotConnected), 0);  // posted to the main thread
    Frame();
    Frame();
    // Three calls give three warnings, so repeated ones are not merged.
    EXPECT_EQ(logs.Count(kHubNotConnected), 3);
    EXPECT_TRUE(logs.Contains("Defuse"));
    EXPECT_TRUE(hub->invocations().empty());
    // Destroys this client before the next pass builds its own. Assigning in Make would construct
    // the new one first, leaving two alive for a moment.
    client.reset();
  }
}

}  // namespace
}  // namespace brimble
