#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/game_enums.h"
#include "foundation/net/api_data.h"
#include "foundation/net/api_result.h"
#include "foundation/net/result_codes.h"
#include "foundation/startup/scene_loader.h"
#include "foundation/ui/lottie/lottie_animation_controller.h"
#include "match/engine/countdown.h"
#include "match/engine/effect_links.h"
#include "match/engine/game_hub_client.h"
#include "match/engine/inventory_model.h"
#include "match/engine/local_hand_link.h"
#include "match/engine/match_links.h"
#include "match/engine/match_models.h"
#include "match/engine/pending_choice.h"
#include "match/interaction/voice_room_link.h"

namespace brimble {

class CardBehaviour;
class CardsManager;
class CircularTimeDisplayer;
class ConfirmPurchasePopup;
class DiscardPile;
class DrawPile;
class ChatBox;
class EmojiPanel;
class ErrorSink;
class GiftingController;
class Player;
class StickerPanel;

// What the driver reaches outside the match scene. Each empty one falls back to the app's own:
// the current error popup, the scene loader, the analytics facade; an empty inventory request
// leaves the inventory unknown and an empty result window only logs.
struct GameplayLinks {
  std::function<ErrorSink*()> errorSink;
  std::function<void(int scene)> loadScene;
  std::function<void(std::function<void(const InventoryModel&)>)> requestInventory;
  std::function<void(const GameResultModel& result, bool isTeam)> showResult;
  std::function<void(const std::string& message)> bugEvent;
};

// The driver of the match scene: it owns the match's game hub client, fetches the match over
// REST once the hub is up, applies every snapshot as the truth for seats, hands, piles and
// turn, sends the local player's requests and leaves the match. The server decides every
// rule; the driver only shows what it reports.
class GameplayManager : public eng::Component,
                        public MatchDriverLink,
                        public HandPlayLink,
                        public MatchChoiceLink,
                        public SceneHubOwner {
 public:
  static constexpr double kDrawInterval = 1;    // seconds between draw requests
  static constexpr double kPlayTimeout = 2;     // until an unconfirmed play returns
  static constexpr double kConnectRetry = 2;    // after a start that found one in flight
  static constexpr double kResultDelay = 3.5;   // before the result window
  static constexpr double kSetUpRetry = 1;      // inventory-bound set-ups try again
  static constexpr double kPanelHideDelay = 1;  // panels a snapshot closes go this much later
  static constexpr int kCriticalSeverity = 5;

  // Scene wiring.
  ApiData* apiData = nullptr;
  std::string getGameApi;
  std::string leaveApi;
  std::vector<eng::Handle<Player>> players;  // by visual seat; 0 is the local player
  eng::Handle<CardsManager> playerCardsManager;
  Link<LocalHandLink> localHand;
  eng::Handle<DrawPile> drawPile;
  eng::Handle<DiscardPile> discardPile;
  eng::Handle<eng::ui::Text> remainingCards;
  eng::Handle<eng::GameObject> yourTurn;
  eng::Handle<eng::GameObject> confirmLeavePanel;
  eng::Handle<eng::GameObject> leavePenalty;
  eng::Handle<eng::ui::Text> leavePenaltyAmount;
  eng::Handle<eng::GameObject> specialDrawButton;
  Link<FavorPanelLink> favorManager;
  eng::Handle<ConfirmPurchasePopup> confirmationPopup;
  eng::Handle<CircularTimeDisplayer> timeDisplayer;
  eng::Handle<CardBehaviour> cardBehaviour;
  Link<HideableEffect> placeBombPanel;
  Link<OpponentPlaceBombLink> npcPlaceBombPanel;
  // The card effects' presentations; any may be missing.
  Link<AttackAnimationLink> attackAnimation;
  Link<SkipAnimationLink> skipAnimation;
  Link<SkipAnimationLink> superSkipAnimation;
  Link<ShuffleAnimationLink> shuffleAnimationManager;
  Link<TurnDirectionLink> reverseAnimation;
  Link<SpyAnimationLink> spyAnimation;
  Link<SwapAnimationLink> swapAnimation;
  Link<TornadoAnimationLink> tornadoAnimation;
  Link<SpinnerAnimationLink> spinnerAnimation;
  Link<CardBurnLink> cardBurnAnimation;
  Link<SpecialDrawAnimationLink> specialDrawAnimationController;
  Link<GameStartAnimationLink> gameStartAnimation;
  GameplayLinks links;
  // The table's dressing and talk: backgrounds by table type, the sticker and emoji panels,
  // the free chat, in-match gifts and the pictures of dead seats; any may be missing.
  eng::Handle<eng::ui::Image> basicBackground, eventBackground, royalBackground;
  eng::Handle<eng::GameObject> proBackground;
  eng::Handle<eng::ui::Image> backgroundImageForDragging;
  eng::Handle<StickerPanel> stickerPanel;
  eng::Handle<eng::GameObject> stickerButton, openEmojiPanelButton, openFreeChatButton;
  eng::Handle<ChatBox> freeChat;
  eng::Handle<EmojiPanel> emojiPanel;
  eng::Handle<eng::ui::Text> emojiCount;
  std::vector<AnimationData> lottieAnimations;
  std::shared_ptr<const LottieAnimations> lottieAnimations2;
  std::vector<eng::Handle<LottieAnimationController>> lottieAnimationControllers;
  eng::Handle<GiftingController> giftingController;
  std::vector<std::shared_ptr<eng::render::Texture>> burnedAvatars;
  // The match's voice chat: its room and relay come with the first snapshot.
  Link<VoiceRoomLink> voiceChat;
  // Raised each time the game hub's connection starts, after the match fetch is asked for.
  eng::ui::Event<> HubConnectionStarted;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // MatchDriverLink.
  bool MyTurn() const override { return myTurn_; }
  void AskToDrawCard(std::function<void()> onSuccess, std::function<void()> onFail) override;
  // A picture no other dead seat of this match shows; none once the pool is used up.
  std::shared_ptr<eng::render::Texture> GetBurnedAvatar() override;
  // SceneHubOwner.
  void DisposeSignalR(std::function<void()> callback) override;

  // The local player's actions; the first four come from the hand.
  void PlayCard(int32_t cardId, std::optional<int64_t> target) override;
  void Defuse(int32_t id) override;
  void SkipDefuse() override;
  void GiveForFavor(int32_t cardId) override;
  // MatchChoiceLink: the panels' answers.
  void PlaceBomb(int32_t index) override;
  void ObservedCardChoosen(int32_t cardId) override;
  // The special-draw button: a draw bought with gems, after the player confirms the price.
  void DrawSpecialCard();
  void ExitButtonClicked();
  void GoToMainMenu() { RequestLeaveGame(); }
  // One leave at a time: taps while one is on its way send nothing.
  void RequestLeaveGame();
  bool Leaving() const { return leaving_; }

  void RequestGameData();
  // A snapshot: the REST fetch's reply, or the hub's.
  void GameUpdatedWithApi(const ApiResultModel<UserGameModel>& reply);
  void GameUpdated(const UserGameModel& model);
  void GameResulted(const GameResultModel& result);
  void GameRemoved(const std::string& reason);

  // Server events.
  void CardPlayed(int64_t playerId, const Card& card, std::optional<int64_t> targetPlayerId,
                  std::optional<float> time, bool onlyAnimation);
  void CardDrawn(int64_t playerId, const Card& card);
  void DrawnFromBottom(int64_t playerId, const Card& card);
  void BombPlaced(int64_t playerId);
  void BombResulted(int64_t playerId, const std::optional<Card>& defuseCard,
                    std::optional<float> defusedDuration);
  void GaveForFavor(int64_t giverId, int64_t takerId, const Card& card);
  void FutureSeen(int64_t playerId, const std::vector<Card>& cards);
  void CardsObserved(int64_t playerId, const std::vector<Card>& cards);
  void PickedAfterObserve(int64_t playerId, const Card& card);
  void SpyPlayed(int64_t playerId, int64_t targetPlayerId, const std::vector<Card>& cards);
  void SwapPlayed(int64_t playerId, int64_t targetPlayerId,
                  const std::vector<PlayerCardModel>& hands);
  void TornadoPlayed(const std::vector<PlayerCardModel>& hands);
  void SpinnerPlayed(const std::vector<PlayerCardModel>& hands);
  void BurnSamePlayed(int64_t playerId, int64_t targetPlayerId, const std::vector<Card>& cards);
  void SpecialCardDrawn(int64_t userId, const Card& card, int32_t cost);
  void Connected(int64_t playerId);
  void Disconnected(int64_t playerId);
  void StickerReceived(int64_t playerId, int32_t stickerId);
  void MessageReceived(int64_t playerId, const std::string& message);
  void GiftSent(int64_t senderId, int64_t receiverId, GiftType giftType);
  // Shows the background of a table type and the social buttons it has.
  void SetBackground(TableType type);
  // The local player's stickers (text, emoji, emote) and chat lines.
  void SendSticker(int32_t stickerId);
  void SendMessageSignal(const std::string& message);

  // Lookups; a miss reports itself and fetches a fresh snapshot.
  Player* FindPlayer(int64_t id);
  Player* GetPlayer(int seat);
  // The seat after `current` in turn direction among the seats present; dead seats count.
  Player* GetNextPlayer(const Player& current);
  void RestoreCardPositions();

  // Read-only state.
  bool isInitialized() const { return isInitialized_; }
  // "GameResulted" has come.
  bool MatchEnded() const { return matchEnded_; }
  const std::optional<UserGameModel>& LastGameModel() const { return lastGameModel_; }
  const std::optional<brimble::InventoryModel>& InventoryModel() const { return inventory_; }
  int32_t RemainingCardsCount() const { return remainingCardsCount_; }
  void SetRemainingCardsCount(int32_t count);
  int64_t ThisPlayerId();
  GameHubSignalRClient* SignalRClient() const { return client_.get(); }
  std::optional<int32_t> playingCardId() const { return playingCardId_; }
  TableType tableType() const { return tableType_; }
  // The inventory-bound set-ups (emoji panel, in-match gifting) have run.
  bool emojiPanelReady() const { return emojiPanelReady_; }
  bool giftingReady() const { return giftingReady_; }

 private:
  // The local player's answers, each sent once for the question it answers.
  enum class Decision { Defuse, PlaceBomb, GiveForFavor, PickAfterObserve };

  GameHubCallbacks Callbacks();
  eng::Task Connect(double delay);
  eng::Task FetchGame();
  eng::Task ReturnUnplayed(int32_t cardId);
  eng::Task ShowYourTurnBanner();
  eng::Task ShowResultLater(GameResultModel result, bool isTeam);
  eng::Task SetUpWhenInventory(UserGameModel first);
  // The table's dressing and talk (gameplay_talk.cpp).
  void StartTableTalk();
  void AssignStickerReferences();
  eng::Task AssignStickerTextures();
  void ShowEmojiCount();
  void InitializeTalk(const UserGameModel& first);
  void GiftRefused();
  eng::Task Leave();

  void ShowInitialSeats();
  void GetGameModel(const GameModel& game, bool dontAssignCards);
  void UpdatePlayersData(const GameModel& game, bool dontAssignCards);
  void CheckPlayerTurn(int64_t currentTurnPlayerId);
  void SetPlayerData(const UserGameModel::ThisPlayerModel& data);
  void ShowTableInfo(const GameModel& game);
  void ResetToDefault(const UserGameModel& model);
  void FixBombState(const std::optional<GameModel::EventModel>& event);
  void UpdateGameEvent(const std::optional<GameModel::EventModel>& event);
  void ReportMatchStart(const GameModel& game);
  void PlayedCard(int64_t playerId, const Card& card, std::optional<int64_t> targetPlayerId,
                  const Countdown& window, bool onlyAnimation);
  void AttackFrom(Player& attacker, Player* target);
  void ObservedFrom(int64_t playerId, const std::vector<Card>& cards);
  void BombResultedFor(int64_t playerId, const std::optional<Card>& defuseCard,
                       std::optional<Countdown> window);
  // A bomb that a seat drew live: the snapshot that follows only gives its deadline.
  void BombDrawnLive(int64_t playerId, const Card& bomb);
  // Hands that a swap, tornado or spinner replaced, put right without their presentation.
  void ApplyHands(const std::vector<PlayerCardModel>& hands);
  void HideEffects(const std::optional<PendingChoice>& keep);
  bool FirstAnswer(Decision decision);
  std::vector<int> PresentSeats() const;
  std::vector<Player*> Seats() const;

  ErrorSink* Errors() const;
  void LoadScene(int scene);
  void Bug(const std::string& message);
  void ShowNotice(std::string_view text);

  std::unique_ptr<GameHubSignalRClient> client_;
  bool isInitialized_ = false;
  std::optional<UserGameModel> lastGameModel_;
  std::optional<brimble::InventoryModel> inventory_;
  int32_t remainingCardsCount_ = 0;
  double lastRequest_ = 0;  // unscaled engine time of the last draw request
  bool myTurn_ = false;
  eng::TaskHandle failedToPlayCard_;
  std::optional<int32_t> playingCardId_;
  TableType tableType_ = TableType::None;
  std::optional<int64_t> thisPlayerId_;
  PendingChoiceTracker pending_;
  std::map<int64_t, std::optional<int32_t>> drawnBombs_;  // by player: the bomb drawn last
  std::optional<PendingChoice> bombAwaitingDeadline_;
  std::map<Decision, std::optional<PendingChoice>> answered_;
  bool leaving_ = false;
  bool emojiPanelReady_ = false;
  bool giftingReady_ = false;
  bool resultShown_ = false;
  bool resultPending_ = false;
  std::vector<std::shared_ptr<eng::render::Texture>> burnedAvatarsPool_;
  std::mt19937 burnedRandom_{std::random_device{}()};
  bool matchEnded_ = false;
  uint64_t appliedSnapshots_ = 0;  // counts GameUpdated
};

}  // namespace brimble
