/*
 * Connects the game hub's wire to the match. CreateConnection lets the base class build the
 * connection and then has PassDelegates register the handlers on it; Forward covers a message
 * whose arguments fit a callback field as they are, and Receive is used directly where the log
 * line, the argument list or the destination differs. In the other direction the public methods
 * pack their arguments into a JSON array and go through Invoke, which logs, checks the connection
 * and sends. An invocation yields no result to its caller, so what it led to is learnt from the
 * server messages that come back.
 */
#include "match/engine/game_hub_client.h"

#include <charconv>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "foundation/net/signalr_log_lines.h"
#include "platform/hub/hub_connection.h"
#include "platform/json/json.h"

namespace brimble {
namespace {

// Serves the CardPlayed log line. The switch has no default, so a compiler that warns about
// unhandled enumerators can point here when a card type is added.
const char* CardTypeName(CardType type) {
  switch (type) {
    case CardType::Copied:
      return "Copied";
    case CardType::None:
      return "None";
    case CardType::Bomb:
      return "Bomb";
    case CardType::Defuse:
      return "Defuse";
    case CardType::Attack:
      return "Attack";
    case CardType::Favor:
      return "Favor";
    case CardType::SeeTheFuture:
      return "SeeTheFuture";
    case CardType::Skip:
      return "Skip";
    case CardType::Shuffle:
      return "Shuffle";
    case CardType::DrawFromBottom:
      return "DrawFromBottom";
    case CardType::TargetedAttack:
      return "TargetedAttack";
    case CardType::Reverse:
      return "Reverse";
    case CardType::SuperSkip:
      return "SuperSkip";
    case CardType::Vacuum:
      return "Vacuum";
    case CardType::ObserveAndPick:
      return "ObserveAndPick";
    case CardType::Copy:
      return "Copy";
    case CardType::Tornado:
      return "Tornado";
    case CardType::Spy:
      return "Spy";
    case CardType::Spinner:
      return "Spinner";
    case CardType::BurnSame:
      return "BurnSame";
    case CardType::Swap:
      return "Swap";
  }
  // Reached when the value equals none of the enumerators, which a number cast to the enum can do.
  // The log line then ends after "CardPlayed ".
  return "";
}

// Gives the fewest digits that read back as the same float, whatever the locale: 2.5 becomes "2.5"
// and 10 becomes "10", where std::to_string would write "2.500000" and "10.000000".
std::string ShortestText(float value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string is built from the range up to end and not
  // from the buffer as a C string.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

// In callbacks(std::move(callbacks)) the inner name is the parameter, which hides the member of
// the same name.
GameHubSignalRClient::GameHubSignalRClient(std::string url, std::string accessToken,
                                           std::function<void()> onSignalDisconnect,
                                           GameHubCallbacks callbacks)
    : SignalRClient(std::move(url), std::move(accessToken), std::move(onSignalDisconnect)),
      callbacks(std::move(callbacks)) {}

void GameHubSignalRClient::CreateConnection(const std::string& url, const std::string& accessToken,
                                            std::function<void()> onConnectionClose) {
  // The base call comes first because connection() has nothing to register on before it. A
  // connection made here gets its own set of handlers; if none was made, registration is skipped.
  SignalRClient::CreateConnection(url, accessToken, std::move(onConnectionClose));
  if (platform::HubConnection* c = connection()) PassDelegates(*c);
}

// The connection decodes each message on its worker and runs the handler on the main-thread
// queue, where the owner lives. Callbacks are copied before they run: an owner may drop this
// client inside one.
template <class... Args, class F>
void GameHubSignalRClient::Receive(platform::HubConnection& connection, const char* target,
                                   F onMessage) {
  connection.On<Args...>(target, std::move(onMessage));
}

template <class... Args, class Callback>
void GameHubSignalRClient::Forward(platform::HubConnection& connection, const char* target,
                                   Callback GameHubCallbacks::*field) {
  // The lambda keeps the target pointer, not a copy of the text, so target must outlive the
  // connection; the string literals passed below do. It also keeps the member pointer and not the
  // function, so a callback replaced after registration is the one that runs. With an empty field
  // the message is logged and goes no further.
  Receive<Args...>(connection, target, [this, target, field](Args... args) {
    eng::Log::Info(target);
    if (Callback f = callbacks.*field) f(std::move(args)...);
  });
}

void GameHubSignalRClient::PassDelegates(platform::HubConnection& c) {
  using Cards = std::vector<Card>;
  using Hands = std::vector<PlayerCardModel>;
  // The template arguments are the types the message is decoded into, in wire order, and they must
  // convert to the callback's parameters. Ids of the same type are told apart by position alone:
  // the compiler would not notice the two players of GaveForFavor being exchanged.
  Forward<int64_t, std::optional<int32_t>>(c, "BombPlaced", &GameHubCallbacks::BombPlaced);
  Receive<int64_t, Card, std::optional<float>>(
      c, "BombResulted2", [this](int64_t playerId, Card card, std::optional<float> duration) {
        // The parts are joined without separators: player 7 with a duration of 2.5 gives
        // "BombResulted7", the card's JSON, then "2.5". An absent duration adds nothing.
        eng::Log::Info("BombResulted" + std::to_string(playerId) + platform::json::ToJson(card) +
                       (duration ? ShortestText(*duration) : std::string()));
        if (auto f = callbacks.BombResulted) f(playerId, card, duration);
      });
  Forward<int64_t, Card>(c, "CardDrawn", &GameHubCallbacks::CardDrawn);
  // Forward cannot serve here: the callback takes five arguments and the message carries four.
  Receive<int64_t, Card, std::optional<int64_t>, std::optional<float>>(
      c, "CardPlayed",
      [this](int64_t playerId, Card card, std::optional<int64_t> target,
             std::optional<float> time) {
        eng::Log::Info(std::string("CardPlayed ") + (card.Type ? CardTypeName(*card.Type) : ""));
        // Only the driver itself replays a play as animation alone.
        if (auto f = callbacks.CardPlayed) f(playerId, card, target, time, false);
      });
  Forward<int64_t>(c, "Connected", &GameHubCallbacks::Connected);
  Forward<int64_t>(c, "Disconnected", &GameHubCallbacks::Disconnected);
  Forward<int64_t, Card>(c, "DrawnFromBottom", &GameHubCallbacks::DrawnFromBottom);
  Forward<int64_t, Cards>(c, "FutureSeen", &GameHubCallbacks::FutureSeen);
  Forward<int64_t, Cards>(c, "CardsObserved", &GameHubCallbacks::CardsObserved);
  Forward<std::string>(c, "GameRemoved", &GameHubCallbacks::GameRemoved);
  Forward<UserGameModel>(c, "GameUpdated", &GameHubCallbacks::GameUpdated);
  Forward<int64_t, int64_t, Card>(c, "GaveForFavor", &GameHubCallbacks::GaveForFavor);
  Forward<int64_t, Card>(c, "PickedAfterObserve", &GameHubCallbacks::PickedAfterSee);
  Forward<GameResultModel>(c, "GameResulted", &GameHubCallbacks::GameResulted);
  Forward<int64_t, int32_t>(c, "StickerReceived", &GameHubCallbacks::StickerReceived);
  Forward<int64_t, std::string>(c, "MessageReceived", &GameHubCallbacks::MessageReceived);
  Forward<int64_t, int64_t, Cards>(c, "BurnSamePlayed", &GameHubCallbacks::BurnSamePlayed);
  Forward<Hands>(c, "SpinnerPlayed", &GameHubCallbacks::SpinnerPlayed);
  Forward<int64_t, int64_t, Cards>(c, "SpyPlayed", &GameHubCallbacks::SpyPlayed);
  Forward<int64_t, int64_t, Hands>(c, "SwapPlayed", &GameHubCallbacks::SwapPlayed);
  Forward<Hands>(c, "TornadoPlayed", &GameHubCallbacks::TornadoPlayed);
  Forward<int64_t, Card, int32_t>(c, "SpecialCardDrawn", &GameHubCallbacks::SpecialCardDrawn);
  Forward<int64_t, int64_t, GiftType>(c, "GiftReceived", &GameHubCallbacks::GiftReceived);
  // This message and the two after it go to event members and not to GameHubCallbacks. Their log
  // lines carry the message name alone, so the payload has to be logged by a listener if it is
  // wanted.
  Receive<std::string, int32_t>(c, "VoiceConnectionNeeded", [this](std::string ip, int32_t port) {
    eng::Log::Info("VoiceConnectionNeeded");
    VoiceConnectionNeeded.Invoke(ip, port);
  });
  Receive<std::vector<UserVoiceDataModel>>(c, "UsersVoiceDataReceived",
                                           [this](std::vector<UserVoiceDataModel> data) {
                                             eng::Log::Info("UsersVoiceDataReceived");
                                             UsersVoiceDataReceived.Invoke(data);
                                           });
  Receive<std::string>(c, "ErrorReceived", [this](std::string error) {
    eng::Log::Info("ErrorReceived");
    ErrorReceived.Invoke(error);
  });
}

void GameHubSignalRClient::Invoke(const char* logName, const char* hubMethod,
                                  nlohmann::json arguments) {
  // Logged before the connection is checked, so this line shows that a send was asked for, not
  // that it happened.
  eng::Log::Info(logName);
  platform::HubConnection* c = connection();
  // A missing connection and one in another state, such as still connecting, are treated alike.
  // The invocation is dropped, not queued, so it has to be made again once the connection is up.
  if (!c || c->state() != platform::HubState::Connected) {
    ExecuteOnMainThread([] { eng::Log::Warning(kHubNotConnected); });
    return;
  }
  // The completion handler captures nothing, so it can still run after this client is gone.
  c->Invoke(hubMethod, std::move(arguments), [](const platform::InvokeResult& result) {
    if (!result.ok()) eng::Log::Error(std::string(kHubSendFailed) + *result.error);
  });
}

void GameHubSignalRClient::DrawCard() {
  // A method without parameters sends an empty array; a default-constructed json would be null
  // instead.
  Invoke("DrawCard", "DrawCard", nlohmann::json::array());
}
void GameHubSignalRClient::GiveForFavor(int32_t cardId) {
  Invoke("GiveForFavor", "GiveForFavor", nlohmann::json::array({cardId}));
}
void GameHubSignalRClient::PickAfterObserve(int32_t cardId) {
  Invoke("PickAfterObserve", "PickAfterObserve", nlohmann::json::array({cardId}));
}
void GameHubSignalRClient::PlaceBomb(int32_t position) {
  Invoke("PlaceBomb", "PlaceBomb", nlohmann::json::array({position}));
}
void GameHubSignalRClient::PlayCard(int32_t cardId, std::optional<int64_t> targetPlayerId) {
  // An absent target stays in the list as null, so the hub method gets two arguments either way:
  // card 12 alone gives [12,null], card 12 at player 7 gives [12,7].
  nlohmann::json target = targetPlayerId ? nlohmann::json(*targetPlayerId) : nlohmann::json();
  Invoke("PlayCard", "PlayCard", nlohmann::json::array({cardId, target}));
}
void GameHubSignalRClient::SendSticker(int32_t stickerId) {
  // The hub's name for this is SendEmote, and the log uses that name too.
  Invoke("SendEmote", "SendEmote", nlohmann::json::array({stickerId}));
}
void GameHubSignalRClient::SendMessage(const std::string& message) {
  // The text goes out as given; an empty one is sent as well.
  Invoke("SendMessage", "SendMessage", nlohmann::json::array({message}));
}
void GameHubSignalRClient::Defuse(int32_t id) {
  // The hub method is Defuse2 while the log says Defuse, so a search of the log for the wire name
  // finds nothing.
  Invoke("Defuse", "Defuse2", nlohmann::json::array({id}));
}
void GameHubSignalRClient::SpecialDrawCard() {
  Invoke("SpecialDrawCard", "SpecialDrawCard", nlohmann::json::array());
}
void GameHubSignalRClient::SkipDefuse() {
  Invoke("SkipDefuse", "SkipDefuse", nlohmann::json::array());
}
void GameHubSignalRClient::SendGift(int64_t targetId, GiftType giftType) {
  // The gift type travels as its underlying number, so renumbering GiftType changes what the
  // server receives.
  Invoke(
      "SendGift", "SendGift",
      nlohmann::json::array({targetId, static_cast<std::underlying_type_t<GiftType>>(giftType)}));
}
void GameHubSignalRClient::SetVoiceId(const std::string& id) {
  Invoke("SetVoiceId", "SetVoiceId", nlohmann::json::array({id}));
}

}  // namespace brimble
