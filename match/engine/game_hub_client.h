#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/event.h"
#include "foundation/model/game_enums.h"
#include "foundation/net/signalr_client.h"
#include "match/engine/match_models.h"

namespace brimble {

// The owner's callbacks, one per server message (the wire name where it differs). Any may be
// empty; DiscardedForVacuum and ViewerCountChanged are kept but no message reaches them.
struct GameHubCallbacks {
  std::function<void(int64_t playerId, std::optional<int32_t> position)> BombPlaced;
  // "BombResulted2"
  std::function<void(int64_t playerId, const Card& card, std::optional<float> duration)>
      BombResulted;
  std::function<void(int64_t playerId, const Card& card)> CardDrawn;
  std::function<void(int64_t playerId, const Card& card, std::optional<int64_t> targetPlayerId,
                     std::optional<float> time, bool onlyAnimation)>
      CardPlayed;
  std::function<void(int64_t playerId)> Connected;
  std::function<void(int64_t playerId, const Card& card)> DiscardedForVacuum;
  std::function<void(int64_t playerId)> Disconnected;
  std::function<void(int64_t playerId, const Card& card)> DrawnFromBottom;
  std::function<void(int64_t playerId, const std::vector<Card>& cards)> FutureSeen;
  std::function<void(int64_t playerId, const std::vector<Card>& cards)> CardsObserved;
  std::function<void(const std::string& reason)> GameRemoved;
  std::function<void(const UserGameModel& userGame)> GameUpdated;
  std::function<void(const GameResultModel& gameResult)> GameResulted;
  std::function<void(int64_t givenPlayerId, int64_t takenPlayerId, const Card& card)> GaveForFavor;
  // "PickedAfterObserve"
  std::function<void(int64_t playerId, const Card& pickedCard)> PickedAfterSee;
  std::function<void(int64_t playerId, int32_t stickerId)> StickerReceived;
  std::function<void(int64_t playerId, const std::string& message)> MessageReceived;
  std::function<void(int32_t count)> ViewerCountChanged;
  std::function<void(int64_t playerId, int64_t targetPlayerId,
                     const std::vector<Card>& burnedCards)>
      BurnSamePlayed;
  std::function<void(const std::vector<PlayerCardModel>& playerCards)> SpinnerPlayed;
  std::function<void(int64_t playerId, int64_t targetPlayerId, const std::vector<Card>& cards)>
      SpyPlayed;
  std::function<void(int64_t playerId, int64_t targetPlayerId,
                     const std::vector<PlayerCardModel>& playerCards)>
      SwapPlayed;
  std::function<void(const std::vector<PlayerCardModel>& playerCards)> TornadoPlayed;
  std::function<void(int64_t userId, const Card& card, int32_t cost)> SpecialCardDrawn;
  std::function<void(int64_t sender, int64_t receiver, GiftType giftType)> GiftReceived;
};

// The client of the game hub: one match. It turns each server message into one owner callback
// on the main thread and offers the invocations through which the local player acts. It keeps
// no match state; the match driver creates one per match scene and disposes it before leaving.
class GameHubSignalRClient : public SignalRClient {
 public:
  GameHubSignalRClient(std::string url, std::string accessToken,
                       std::function<void()> onSignalDisconnect, GameHubCallbacks callbacks);

  GameHubCallbacks callbacks;
  // Any number of listeners (the voice controller, the driver).
  eng::ui::Event<const std::string&, int32_t> VoiceConnectionNeeded;  // ip, port
  eng::ui::Event<const std::vector<UserVoiceDataModel>&> UsersVoiceDataReceived;
  eng::ui::Event<const std::string&> ErrorReceived;

  // Started and not awaited. Down: a warning "Connection not established" and nothing sent; a
  // failure: the error "Error sending message: ..." in the log. The caller hears of neither.
  void DrawCard();
  void GiveForFavor(int32_t cardId);
  void PickAfterObserve(int32_t cardId);
  void PlaceBomb(int32_t position);  // 1 is the top of the pile
  void PlayCard(int32_t cardId, std::optional<int64_t> targetPlayerId);
  void SendSticker(int32_t stickerId);  // text stickers, emoji and emotes alike
  void SendMessage(const std::string& message);
  void Defuse(int32_t id);
  void SpecialDrawCard();
  void SkipDefuse();
  void SendGift(int64_t targetId, GiftType giftType);
  void SetVoiceId(const std::string& id);

 protected:
  void CreateConnection(const std::string& url, const std::string& accessToken,
                        std::function<void()> onConnectionClose) override;

 private:
  void PassDelegates(platform::HubConnection& connection);
  template <class... Args, class F>
  void Receive(platform::HubConnection& connection, const char* target, F onMessage);
  // A message that only logs its name and goes to one callback field as it is at arrival.
  template <class... Args, class Callback>
  void Forward(platform::HubConnection& connection, const char* target,
               Callback GameHubCallbacks::*field);
  void Invoke(const char* logName, const char* hubMethod, nlohmann::json arguments);
};

}  // namespace brimble
