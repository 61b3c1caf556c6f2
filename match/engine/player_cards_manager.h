#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/event.h"
#include "engine/ui/event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/engine/cards_manager.h"
#include "match/engine/match_links.h"
#include "match/engine/player_card_holder.h"

namespace brimble {

class CardInfoBox;
class TargettingPanel;

// The local player's hand: every card face up and sorted by type, following the server's list
// by card id. It knows the card the player has just sent (the pending card) until the server
// confirms it by id or the confirmation is late, in which case the card goes back into its slot.
// The touch side (tap, swipe, drag and the play rules) lives in hand_touch.cpp.
class PlayerCardsManager : public CardsManager,
                           public HandNoticeLink,
                           public eng::ui::IPointerDownHandler,
                           public eng::ui::IPointerUpHandler,
                           public eng::ui::IBeginDragHandler,
                           public eng::ui::IDragHandler,
                           public eng::ui::IEndDragHandler {
 public:
  // Scene wiring.
  eng::Handle<eng::ui::RectTransform> canvas;
  Link<MatchDriverLink> gamePlayManager;
  Link<HandPlayLink> playLink;
  Link<FavorGivingLink> favorGiving;
  Link<PlaceBombPanelLink> bombPanel;
  eng::Handle<eng::ui::RectTransform> handOfCards;
  eng::Handle<eng::GameObject> table;
  eng::Handle<eng::ui::RectTransform> scalePoint;
  eng::Handle<CardInfoBox> cardInfoBox;
  eng::Handle<TargettingPanel> targettingPanel;
  eng::Handle<eng::ui::Text> invalidActionNotice;
  eng::Handle<eng::ui::Image> invalidActionNoticeHolder;
  eng::Handle<eng::ui::Button> CantDefuseButton;
  eng::Handle<eng::GameObject> defuseHint;
  Animation defuseHintAnimation{0.5f, eng::EaseType::InOutSine};
  eng::Handle<eng::ui::RectTransform> discardArea;
  eng::Handle<eng::GameObject> cardDragPanel;
  eng::Handle<eng::ui::RectTransform> cardDragPanelImage;

  // Timings and touch settings.
  float cardDrawAnimationDuration = 0.45f;
  float favorSeeReceivedCardDuration = 1;
  // How long a played card waits for the server's confirmation before it goes back.
  float playConfirmationTimeout = 2;
  float touchStartThreshold = 20;
  float swipeSpeed = 0.01f;
  float velocityMultiplier = 8;
  float automatedRotateTimeMultiplier = 6;
  float dragDuration = 0.08f;

  bool Defusing = false;
  bool IsTutorial = false;
  bool DragAllowed = true;
  eng::ui::Event<> CardIsTapped;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Hand-base operations, local behaviour.
  void CardDrawn(const Card& card) override;
  void CardDrawnFromBottom(const Card& card) override;
  void BurnCards(const std::vector<Card>& cards) override;
  void ResetToDefault() override;
  void ReturnToOriginalParent() override;
  void ReturnToOriginalPosition() override;
  CardHolder* AddCardToHand(const Card& card) override;
  bool CheckForBomb(CardHolder& holder) override;
  void BombPlaced() override;
  void CardPlayed(const Card& card, Player* target) override;
  using CardsManager::CardPlayed;
  void FavorCardReceived(CardHolder& cardHolder) override;
  void GaveCardForFavor(const Card& card, Player& receivingPlayer) override;
  void DrawCardAnimation(CardHolder& holder, Vec3 startingPosition) override;
  void ReOrderCards(bool withReseting) override;
  using CardsManager::ReOrderCards;
  void Killed() override;
  // Makes the hand equal to the server's list of the player's cards, by card id.
  void ChangeCards(const std::vector<Card>& cards) override;

  void TopCardChanged(CardType type);
  void BombResulted(const std::optional<Card>& defusedCard, int32_t remainingCardsCount,
                    std::optional<Countdown> defusedDuration);
  // No confirmation came for the pending card: it goes back into its slot.
  void FailedToPlayCard(int32_t cardId);
  void DeactivateTargettingPanelIfActive();
  void StartDefusing();
  void CardDrawnInstantly(const Card& card);

  // The one-line notice above the hand.
  void ShowInvalidActionNotice(std::string_view text, bool permanent) override;
  void FadeNoticeIfHeld() override;
  void HideInvalidActionNotice() { FadeNoticeIfHeld(); }
  bool NoticeFading() const { return activeFade_.has_value(); }

  PlayerCardHolder* PlayingCard() const { return playingCard_.get(); }
  PlayerCardHolder* TappedCard() const { return tappedCard_.get(); }
  PlayerCardHolder* TouchedCard() const { return touchedCard_.get(); }
  bool Swiping() const { return swiping_; }
  bool DraggingCard() const { return draggingCard_; }
  eng::ui::RectTransform* HandOfCards() const { return handOfCards.get(); }
  eng::ui::RectTransform* ScalePoint() const { return scalePoint.get(); }
  // Where the card row rests; the presentations that slide it away bring it back here.
  Vec2 handOfCardsOriginalAnchoredPos() const { return handOfCardsOriginalAnchoredPos_; }

  // Touch on the hand's area.
  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;
  void OnBeginDrag(eng::ui::PointerEventData& e) override;
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnEndDrag(eng::ui::PointerEventData& e) override;
  void MakeCardDragPanelPop();
  void StopCardDragPanelFromPoping();
  // How far the hand of cards is turned past the angle its first card may reach (0 inside).
  float BoundaryAmount() const;
  float PositiveMaximum() const;

 private:
  struct TouchData {
    Vec3 position;
    float deltaTime = 0;
  };
  enum class Direction { None, Vertical, Horizontal };

  PlayerCardHolder* View(size_t i) const;
  PlayerCardHolder* FindById(const Card& card) const;
  PlayerCardHolder* CardUnder(const eng::ui::PointerEventData& e) const;
  float CanvasWidth() const;
  // A pending play goes back when unconfirmed in time; a pending defuse waits for the result.
  void SetPending(PlayerCardHolder* view, bool timed = true);
  void HideDefuseHint();
  void ClearPending();
  eng::Task PlayTimeout(int32_t cardId);
  eng::Task FinishDraw(eng::Handle<CardHolder> view);
  eng::Task FinishBottomDraw(eng::Handle<CardHolder> view);
  eng::Task RestoreAfterBottomDraw();
  eng::Task ShowReceivedFavorCard(eng::Handle<CardHolder> view, float startingScale);
  void RestoreHandOfCardsPlace();
  void StartNoticeFade();
  void ForgetIfGone(eng::Handle<PlayerCardHolder>& view);

  // Touch.
  void Tap(PlayerCardHolder& card);
  void StartDragging();
  void DragInformation();
  void Swipe(Vec2 movement);
  void EndSwipe();
  void CorrectBoundary();
  void RunPlayRules();
  void PlayTouched(std::optional<int64_t> target);
  void DragEnded(bool returnCard);
  void ReturnToSlot(PlayerCardHolder& card, float duration);
  bool MyTurn() const;

  eng::Handle<PlayerCardHolder> playingCard_;
  eng::TaskHandle playTimeout_;
  std::optional<eng::Sequence> activeFade_;
  eng::Tween defusePulse_;
  eng::Tween dragPanelPulse_;
  Vec2 handOfCardsOriginalAnchoredPos_;

  std::vector<TouchData> touches_;
  Vec2 touchStartPosition_;
  std::optional<int> touchId_;
  eng::Handle<PlayerCardHolder> touchedCard_;
  eng::Handle<PlayerCardHolder> tappedCard_;
  bool tapInvalid_ = false;
  bool draggingCard_ = false;
  bool swiping_ = false;
  float screenWidth_ = 1080;
  float canvasDifference_ = 1;
  eng::Tween activeFling_;
};

}  // namespace brimble
