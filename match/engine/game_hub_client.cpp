#include "match/engine/game_hub_client.h"

#include <charconv>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"
#include "foundation/net/hub_arguments.h"
#include "platform/json/json.h"

namespace brimble {
namespace {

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
  return "";
}

std::string ShortestText(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

GameHubSignalRClient::GameHubSignalRClient(std::string url, std::string accessToken,
                                           std::function<void()> onSignalDisconnect,
                                           GameHubCallbacks callbacks)
    : SignalRClient(std::move(url), std::move(accessToken), std::move(onSignalDisconnect)),
      callbacks(std::move(callbacks)) {}

void GameHubSignalRClient::CreateConnection(const std::string& url, const std::string& accessToken,
                                            std::function<void()> onConnectionClose) {
  SignalRClient::CreateConnection(url, accessToken, std::move(onConnectionClose));
  if (plat::HubConnection* c = connection()) PassDelegates(*c);
}

// The connection runs handlers on the main-thread queue, so each one is already where the owner
// lives. Callbacks are copied before they run: an owner may drop this client inside one.
template <class... Args, class F>
void GameHubSignalRClient::Receive(plat::HubConnection& connection, const char* target,
                                   F onMessage) {
  connection.On(target, [target, onMessage = std::move(onMessage)](const nlohmann::json& args) {
    std::tuple<Args...> values;
    std::string error;
    if (!ReadHubArguments(args, values, error)) {
      eng::Log::Error(std::string("Hub message '") + target + "' does not read: " + error);
      return;
    }
    std::apply(onMessage, std::move(values));
  });
}

void GameHubSignalRClient::PassDelegates(plat::HubConnection& c) {
  using Cards = std::vector<Card>;
  using Hands = std::vector<PlayerCardModel>;
  Receive<int64_t, std::optional<int32_t>>(
      c, "BombPlaced", [this](int64_t playerId, std::optional<int32_t> position) {
        eng::Log::Info("BombPlaced");
        if (auto f = callbacks.BombPlaced) f(playerId, position);
      });
  Receive<int64_t, Card, std::optional<float>>(
      c, "BombResulted2", [this](int64_t playerId, Card card, std::optional<float> duration) {
        eng::Log::Info("BombResulted" + std::to_string(playerId) + platform::json::ToJson(card) +
                       (duration ? ShortestText(*duration) : std::string()));
        if (auto f = callbacks.BombResulted) f(playerId, card, duration);
      });
  Receive<int64_t, Card>(c, "CardDrawn", [this](int64_t playerId, Card card) {
    eng::Log::Info("CardDrawn");
    if (auto f = callbacks.CardDrawn) f(playerId, card);
  });
  Receive<int64_t, Card, std::optional<int64_t>, std::optional<float>>(
      c, "CardPlayed",
      [this](int64_t playerId, Card card, std::optional<int64_t> target,
             std::optional<float> time) {
        eng::Log::Info(std::string("CardPlayed ") + (card.Type ? CardTypeName(*card.Type) : ""));
        // Only the driver itself replays a play as animation alone.
        if (auto f = callbacks.CardPlayed) f(playerId, card, target, time, false);
      });
  Receive<int64_t>(c, "Connected", [this](int64_t playerId) {
    eng::Log::Info("Connected");
    if (auto f = callbacks.Connected) f(playerId);
  });
  Receive<int64_t>(c, "Disconnected", [this](int64_t playerId) {
    eng::Log::Info("Disconnected");
    if (auto f = callbacks.Disconnected) f(playerId);
  });
  Receive<int64_t, Card>(c, "DrawnFromBottom", [this](int64_t playerId, Card card) {
    eng::Log::Info("DrawnFromBottom");
    if (auto f = callbacks.DrawnFromBottom) f(playerId, card);
  });
  Receive<int64_t, Cards>(c, "FutureSeen", [this](int64_t playerId, Cards cards) {
    eng::Log::Info("FutureSeen");
    if (auto f = callbacks.FutureSeen) f(playerId, cards);
  });
  Receive<int64_t, Cards>(c, "CardsObserved", [this](int64_t playerId, Cards cards) {
    eng::Log::Info("CardsObserved");
    if (auto f = callbacks.CardsObserved) f(playerId, cards);
  });
  Receive<std::string>(c, "GameRemoved", [this](std::string reason) {
    eng::Log::Info("GameRemoved");
    if (auto f = callbacks.GameRemoved) f(reason);
  });
  Receive<UserGameModel>(c, "GameUpdated", [this](UserGameModel userGame) {
    eng::Log::Info("GameUpdated");
    if (auto f = callbacks.GameUpdated) f(userGame);
  });
  Receive<int64_t, int64_t, Card>(c, "GaveForFavor",
                                  [this](int64_t givenPlayerId, int64_t takenPlayerId, Card card) {
                                    eng::Log::Info("GaveForFavor");
                                    if (auto f = callbacks.GaveForFavor)
                                      f(givenPlayerId, takenPlayerId, card);
                                  });
  Receive<int64_t, Card>(c, "PickedAfterObserve", [this](int64_t playerId, Card pickedCard) {
    eng::Log::Info("PickedAfterObserve");
    if (auto f = callbacks.PickedAfterSee) f(playerId, pickedCard);
  });
  Receive<GameResultModel>(c, "GameResulted", [this](GameResultModel gameResult) {
    eng::Log::Info("GameResulted");
    if (auto f = callbacks.GameResulted) f(gameResult);
  });
  Receive<int64_t, int32_t>(c, "StickerReceived", [this](int64_t playerId, int32_t stickerId) {
    eng::Log::Info("StickerReceived");
    if (auto f = callbacks.StickerReceived) f(playerId, stickerId);
  });
  Receive<int64_t, std::string>(c, "MessageReceived",
                                [this](int64_t playerId, std::string message) {
                                  eng::Log::Info("MessageReceived");
                                  if (auto f = callbacks.MessageReceived) f(playerId, message);
                                });
  Receive<int64_t, int64_t, Cards>(
      c, "BurnSamePlayed", [this](int64_t playerId, int64_t targetPlayerId, Cards burnedCards) {
        eng::Log::Info("BurnSamePlayed");
        if (auto f = callbacks.BurnSamePlayed) f(playerId, targetPlayerId, burnedCards);
      });
  Receive<Hands>(c, "SpinnerPlayed", [this](Hands playerCards) {
    eng::Log::Info("SpinnerPlayed");
    if (auto f = callbacks.SpinnerPlayed) f(playerCards);
  });
  Receive<int64_t, int64_t, Cards>(c, "SpyPlayed",
                                   [this](int64_t playerId, int64_t targetPlayerId, Cards cards) {
                                     eng::Log::Info("SpyPlayed");
                                     if (auto f = callbacks.SpyPlayed)
                                       f(playerId, targetPlayerId, cards);
                                   });
  Receive<int64_t, int64_t, Hands>(
      c, "SwapPlayed", [this](int64_t playerId, int64_t targetPlayerId, Hands playerCards) {
        eng::Log::Info("SwapPlayed");
        if (auto f = callbacks.SwapPlayed) f(playerId, targetPlayerId, playerCards);
      });
  Receive<Hands>(c, "TornadoPlayed", [this](Hands playerCards) {
    eng::Log::Info("TornadoPlayed");
    if (auto f = callbacks.TornadoPlayed) f(playerCards);
  });
  Receive<int64_t, Card, int32_t>(c, "SpecialCardDrawn",
                                  [this](int64_t userId, Card card, int32_t cost) {
                                    eng::Log::Info("SpecialCardDrawn");
                                    if (auto f = callbacks.SpecialCardDrawn) f(userId, card, cost);
                                  });
  Receive<int64_t, int64_t, GiftType>(c, "GiftReceived",
                                      [this](int64_t sender, int64_t receiver, GiftType giftType) {
                                        eng::Log::Info("GiftReceived");
                                        if (auto f = callbacks.GiftReceived)
                                          f(sender, receiver, giftType);
                                      });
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
  eng::Log::Info(logName);
  plat::HubConnection* c = connection();
  if (!c || c->state() != plat::HubState::Connected) {
    ExecuteOnMainThread([] { eng::Log::Warning("Connection not established"); });
    return;
  }
  c->Invoke(hubMethod, std::move(arguments), [](const plat::InvokeResult& result) {
    if (!result.ok()) eng::Log::Error("Error sending message: " + *result.error);
  });
}

void GameHubSignalRClient::DrawCard() {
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
  nlohmann::json target = targetPlayerId ? nlohmann::json(*targetPlayerId) : nlohmann::json();
  Invoke("PlayCard", "PlayCard", nlohmann::json::array({cardId, target}));
}
void GameHubSignalRClient::SendSticker(int32_t stickerId) {
  Invoke("SendEmote", "SendEmote", nlohmann::json::array({stickerId}));
}
void GameHubSignalRClient::SendMessage(const std::string& message) {
  Invoke("SendMessage", "SendMessage", nlohmann::json::array({message}));
}
void GameHubSignalRClient::Defuse(int32_t id) {
  Invoke("Defuse", "Defuse2", nlohmann::json::array({id}));
}
void GameHubSignalRClient::SpecialDrawCard() {
  Invoke("SpecialDrawCard", "SpecialDrawCard", nlohmann::json::array());
}
void GameHubSignalRClient::SkipDefuse() {
  Invoke("SkipDefuse", "SkipDefuse", nlohmann::json::array());
}
void GameHubSignalRClient::SendGift(int64_t targetId, GiftType giftType) {
  Invoke(
      "SendGift", "SendGift",
      nlohmann::json::array({targetId, static_cast<std::underlying_type_t<GiftType>>(giftType)}));
}
void GameHubSignalRClient::SetVoiceId(const std::string& id) {
  Invoke("SetVoiceId", "SetVoiceId", nlohmann::json::array({id}));
}

}  // namespace brimble
