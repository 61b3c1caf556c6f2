#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/event.h"
#include "engine/ui/event_data.h"
#include "engine/ui/image.h"
#include "foundation/model/animation.h"
#include "foundation/model/game_enums.h"
#include "match/engine/match_links.h"

namespace brimble {

// The draw pile: a small stack of card backs that thins as the server's count falls. The local
// player draws by dragging the top card off and releasing it over the draw area; the pile asks
// the driver, and puts the stack back when the card arrives, when the request is refused or
// when no answer comes within 2 s.
class DrawPile : public eng::Component,
                 public eng::ui::IPointerDownHandler,
                 public eng::ui::IPointerUpHandler,
                 public eng::ui::IBeginDragHandler,
                 public eng::ui::IDragHandler,
                 public eng::ui::IEndDragHandler {
 public:
  using Vec2 = eng::ui::Vec2;

  // Scene wiring and settings.
  std::vector<eng::ui::RectTransform*> cards;  // the stack's images, bottom first
  Animation moveAnimation{0.15f, eng::EaseType::OutQuad};
  eng::Handle<eng::ui::RectTransform> drawTriggerArea;
  Link<HandNoticeLink> playerCardsManager;
  eng::Handle<eng::ui::Image> drawPileImage;
  std::shared_ptr<eng::render::Sprite> royalTableImageForDrawPile;
  Link<MatchDriverLink> gameplayManager;
  Link<MatchAudioLink> audio;
  // The stored table choice of the match (Event tables dress the pile differently).
  TableType tableType = TableType::None;
  // Raised when the lifted card is released over the draw area; DrawCard listens.
  eng::ui::Event<> OnDrawCard;
  bool DragAllowed = true;
  // How long a draw request may go unanswered before the stack goes back.
  float responseTimeout = 2;

  void Awake() override;
  void Start() override;

  int RemainingCardCount() const { return remainingCardCount; }
  void SetRemainingCardCount(int count) {
    remainingCardCount = count;
    UpdateCards();
  }
  // The count as the driver writes it directly, before it calls UpdateCards.
  int remainingCardCount = 50;
  void UpdateCards();

  // The first shown image, or null.
  eng::ui::RectTransform* TopCard() const;
  // The first shown image, or the last image when none is shown.
  eng::ui::RectTransform* GetLastCard() const;
  // The drawn card has arrived: the stack goes home and the card's flight starts from here.
  Vec2 CardDrawn();
  void ReturnCardsToDrawPile(bool withAnimation);
  void DrawCard();
  void KillActiveTweens();

  void OnPointerDown(eng::ui::PointerEventData& e) override;
  // A press that never became a drag lets go of the pile too.
  void OnPointerUp(eng::ui::PointerEventData& e) override;
  void OnBeginDrag(eng::ui::PointerEventData& e) override;
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnEndDrag(eng::ui::PointerEventData& e) override;

  eng::ui::RectTransform& Rect() const { return *eng::ui::RectTransform::Of(gameObject()); }
  eng::ui::RectTransform* MovingCard() const { return movingCard_; }
  bool WaitingForAnswer() const;

 private:
  eng::Task ReturnAfterTimeout();

  std::vector<eng::ui::Vec3> cardPositions_;
  std::optional<int> touchId_;
  eng::ui::RectTransform* movingCard_ = nullptr;
  eng::Tween activeTween_;
  eng::TaskHandle response_;
};

}  // namespace brimble
