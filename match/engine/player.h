#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/event.h"
#include "engine/ui/event_data.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/game_enums.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "match/engine/match_links.h"
#include "match/engine/match_models.h"

namespace brimble {

class CardHolder;
class CardsManager;

// One of the four seats of the match screen. Visual seat 0 is the local player at the bottom,
// 1 to 3 the other places around the table. The driver copies each snapshot's player record
// into the seat and routes server events to its hand through it.
class Player : public eng::Component,
               public eng::ui::IPointerDownHandler,
               public eng::ui::IPointerUpHandler {
 public:
  using Action = std::function<void()>;

  // Identity and state.
  int VisualSeat = 0;
  int64_t Id = 0;
  int Seat = 0;  // the server's, 1 to 4
  std::optional<float> TotalTime;
  std::optional<float> RemainingTime;
  float OriginalScale = 1;
  // The stored table choice and game type of the match, set by the scene builder.
  TableType tableType = TableType::None;
  GameType startGameType = GameType::Ranked;
  std::string VoiceId;
  bool IsSpeaking = false;
  eng::ui::Event<const std::string&, bool> OnMuteStateChanged;
  eng::ui::Event<Player&> OpenGiftingOptions;

  // Stickers up to this id are texts in a bubble; above it they are animations.
  static constexpr int kMaxStickerId = 40;
  static constexpr float kStickerTextSeconds = 3;
  static constexpr float kMessageSeconds = 6;

  // Scene wiring.
  eng::Handle<AvatarHolder> avatarHolder;
  eng::Handle<eng::ui::Image> avatarFrame;
  std::shared_ptr<eng::render::Sprite> normalFrame, blueFrame, redFrame;
  eng::Handle<eng::ui::Text> displayNameHolder;
  eng::Handle<eng::ui::Text> remainingTurnDisplayer;
  eng::Handle<eng::GameObject> RemainingTurnIcon;
  eng::Handle<CardsManager> cardsManager;
  eng::Handle<eng::ui::Image> greenGlow;
  eng::Handle<eng::GameObject> remainingTimeHolder;
  eng::Handle<eng::ui::RectTransform> remainingTimeBar;
  eng::Handle<eng::ui::RectTransform> remainingTimeFiller;
  eng::Handle<eng::ui::Image> timeBar;
  eng::Handle<eng::ui::Button> targetIcon;
  eng::Handle<eng::ui::RectTransform> AttackPosition;
  Link<BombPresentationLink> bombBurnAnimation;
  eng::Handle<eng::GameObject> Burned;
  eng::Handle<eng::ui::RawImage> burnedAvatar;
  eng::Handle<eng::GameObject> disconnectedIcon;
  eng::Handle<eng::GameObject> leftIcon;
  eng::Handle<eng::GameObject> deadNpcs;
  eng::Handle<eng::GameObject> toggleOptionsObject;
  eng::Handle<eng::ui::Button> reportButton;
  eng::Handle<eng::ui::Button> addFriendButton;
  eng::Handle<eng::ui::Button> muteVoiceButton;
  eng::Handle<eng::ui::Button> muteButton;
  eng::Handle<eng::GameObject> isMutedIcon;
  eng::Handle<eng::ui::Text> muteButtonText;
  eng::Handle<eng::GameObject> voiceIsMuted;
  eng::Handle<eng::ui::GreyEffect> micGreyEffect;
  eng::Handle<eng::ui::Button> giftButton;
  eng::Handle<eng::ui::RectTransform> voiceAmplitudeVisualizer;
  float minAmplitudeScale = 0.6f;
  Link<MatchDriverLink> gameplayManager;
  Link<MatchAudioLink> audio;
  eng::Handle<eng::ui::RectTransform> stickerStartPos;
  Link<SpeechBubbleLink> stickerDisplayer;
  Link<StickerPanelLink> stickerPanel;
  Link<ReportPanelLink> reportPanel;
  // The seat's way to the friends service (FriendChatRepository).
  Link<SeatFriendsLink> friendRepo;

  void Start() override;
  void Update() override;

  // From the driver.
  void SetAvatar(int id);
  int Avatar() const { return avatar_; }
  void SetDisplayName(const std::string& name);
  const std::string& DisplayName() const { return displayName_; }
  void SetCrown(std::optional<int> crown);
  std::optional<int> Crown() const { return crown_; }
  void SetRemainingTurnCount(int count);
  int RemainingTurnCount() const { return remainingTurnCount_; }
  void ShowPlayerTurn();
  void ShowNotPlayerTurn();
  void DoHighlight();
  void ShowRemainingTimeBar();
  void HideRemainingTimeBar();
  void StopRemainingTimeBar();
  void ShowRemainingTurn(int count);
  void HideRemainingTurn();
  void ChangeCards(int cardCount);
  void ChangeCards(const std::vector<Card>& cards);
  void CardDrawn(const Card& card);
  void DrawnFromBottom(const Card& card);
  void BombDrawn(const Card& card, float remainingTime);
  // The server's deadline for this seat's drawn bomb: the bomb presentation times its fuse by
  // it, and without one the local player may defuse at once.
  void SetBombDeadline(float remainingTime);
  void CardPlayed(const Card& card, Player* target);
  void Killed();
  bool IsDead() const { return isDead_; }
  void HideBomb();
  void ShowConnectionState(bool hasLeftGame, bool isConnected);
  void SetAvatarFrame(GameType gameType);
  void ShowGiftButton(bool instant);
  void DisallowGifting();
  void GiftAdded(std::shared_ptr<eng::render::Sprite> sprite);
  void CanBeTargetted(Action onClick);
  void CantBeTargetted();
  void DuplicateAndAddToHand(CardHolder& holder);
  void VoiceAmplitudeUpdated(float amplitude);
  void ToggleMuteVoice();
  void ToggleMute();
  void SendFriendRequest();
  void StickerPlayed(int id);
  void MessageSent(const std::string& message);
  bool Muted() const { return muted_; }
  bool VoiceMuted() const { return voiceMuted_; }
  // A seat with nobody in it (a match of fewer than four) is not shown at all.
  void SetVacant(bool vacant);
  bool Vacant() const { return vacant_; }

  CardsManager* GetCardsManager() const { return cardsManager.get(); }
  bool PlayerOptionsEnabled() const { return playerOptionsEnabled_; }
  eng::ui::RectTransform& Rect() const { return *eng::ui::RectTransform::Of(gameObject()); }

  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;

 private:
  eng::Task RunTimeBar();
  eng::Task ClearTouchNextFrame();
  void ShowBar(float remaining, float total);
  eng::ui::Vec3 BubblePosition() const;
  void StopCountDown();
  void ToggleOptions();
  bool HasOptionsMenu() const;
  bool TouchIsOnAvatar() const;

  int avatar_ = 0;
  std::optional<int> crown_;
  eng::ui::Color glowColor_ = eng::ui::Color::White();
  std::string displayName_;
  int remainingTurnCount_ = 0;
  bool isDead_ = false;
  bool muted_ = false;
  bool voiceMuted_ = false;
  bool vacant_ = false;
  bool playerOptionsEnabled_ = false;
  bool toggleOnRelease_ = false;
  bool thisIsTouched_ = false;
  eng::TaskHandle timeBarTask_;
  eng::Sequence menuSequence_;
  eng::Sequence giftSequence_;
};

}  // namespace brimble
