/*
 * Turns one pointer's press, drag and release into a draw request. The press claims the pile for
 * that pointer, the drag lifts the top image and moves it along, and a release over the trigger
 * area raises OnDrawCard, which runs DrawCard. The stack then stays as it was dropped until
 * CardDrawn, the driver's callback or the timeout task calls ReturnCardsToDrawPile.
 */
#include "match/engine/draw_pile.h"

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/names.h"
#include "match/engine/hierarchy_position.h"

namespace brimble {

using eng::ui::RectTransform;

void DrawPile::Awake() {
  OnDrawCard.AddListener([this] { DrawCard(); });
}

void DrawPile::Start() {
  cardPositions_.clear();
  // Home positions are matched to cards by index, so the order of cards must not change after
  // this.
  for (RectTransform* card : cards) cardPositions_.push_back(card->position());
  if (tableType == TableType::Event && drawPileImage && royalTableImageForDrawPile)
    drawPileImage->SetSprite(royalTableImageForDrawPile);
}

void DrawPile::UpdateCards() {
  // Images are hidden from the front of the list. With 5 images and a count of 2, cards[4] and
  // cards[3] stay on and TopCard gives cards[3]; a count of 5 or more shows the full stack.
  int n = static_cast<int>(cards.size());
  for (int i = 0; i < n; ++i)
    cards[static_cast<size_t>(n - 1 - i)]->gameObject().SetActive(i < remainingCardCount);
}

RectTransform* DrawPile::TopCard() const {
  for (RectTransform* card : cards)
    if (card->gameObject().activeSelf()) return card;
  return nullptr;
}

RectTransform* DrawPile::GetLastCard() const {
  if (RectTransform* top = TopCard()) return top;
  return cards.empty() ? nullptr : cards.back();
}

bool DrawPile::WaitingForAnswer() const {
  return response_.IsRunning();
}

eng::Task DrawPile::ReturnAfterTimeout() {
  co_await eng::Seconds{responseTimeout};
  ReturnCardsToDrawPile(true);
}

void DrawPile::DrawCard() {
  if (MatchDriverLink* driver = gameplayManager.get()) {
    driver->AskToDrawCard({}, eng::BindAlive(this, &DrawPile::ReturnCardsToDrawPile, true));
  }
  // The timer starts even when there is no driver to ask, so the lifted card still goes home.
  response_ = StartTask(ReturnAfterTimeout());
}

DrawPile::Vec2 DrawPile::CardDrawn() {
  // The answer is here, so the timeout must not send the stack home a second time.
  StopTask(response_);
  eng::ui::Vec3 p{};
  // The position is read before the return below, which puts the cards home at once and would lose
  // the spot where the player let go.
  if (RectTransform* top = TopCard()) {
    p = top->position();
  } else if (!cards.empty()) {
    p = cards.front()->position();
  }
  ReturnCardsToDrawPile(false);
  return p.xy();
}

void DrawPile::ReturnCardsToDrawPile(bool withAnimation) {
  // Undoes the move to last sibling made in OnBeginDrag.
  RestoreParent(gameObject());
  RestoreSiblingIndex(gameObject());
  for (size_t i = 0; i < cards.size(); ++i) {
    RectTransform& card = *cards[i];
    // A drag or scale tween still running would pull the card away from home again.
    eng::ui::KillTweens(card);
    eng::ui::Vec3 home = i < cardPositions_.size() ? cardPositions_[i] : card.position();
    if (withAnimation) {
      eng::ui::DoMove(card, home, moveAnimation.Duration).SetEase(moveAnimation.Ease);
      eng::ui::DoScale(card, 1.0f, moveAnimation.Duration).SetEase(moveAnimation.Ease);
    } else {
      card.SetPosition(home);
      card.SetLocalScale(1.0f);
    }
  }
}

void DrawPile::KillActiveTweens() {
  if (activeTween_) activeTween_.Kill();
  activeTween_ = {};
}

void DrawPile::OnPointerDown(eng::ui::PointerEventData& e) {
  if (!touchId_) touchId_ = e.pointerId;
}

void DrawPile::OnPointerUp(eng::ui::PointerEventData& e) {
  // While a drag is on, the id is kept, because OnEndDrag needs it to recognise its own pointer
  // and clears it itself.
  if (touchId_ == e.pointerId && !e.dragging) touchId_.reset();
}

void DrawPile::OnBeginDrag(eng::ui::PointerEventData& e) {
  if (touchId_ != e.pointerId || !DragAllowed) return;
  MatchDriverLink* driver = gameplayManager.get();
  HandNoticeLink* hand = playerCardsManager.get();
  if (driver && !driver->MyTurn() && hand) {
    hand->ShowInvalidActionNotice(Names::NotYourTurn(), false);
    return;
  }
  if (MatchAudioLink* a = audio.get()) a->Play(MatchSound::CardDraw, false);
  StoreHierarchyPosition(gameObject());
  gameObject().SetAsLastSibling();
  movingCard_ = GetLastCard();
  if (!movingCard_) return;
  float scale = RectTransform::Of(gameObject())->localScale().x;
  // Cancels the pile's own scale so the lifted card appears at full size: a pile at 0.8 gives
  // 1.25, and 0.8 x 1.25 = 1. A zero scale would divide by zero and falls back to 1.
  float target = scale != 0 ? 1 / scale : 1;
  eng::ui::KillTweens(*movingCard_);
  eng::ui::DoScale(*movingCard_, target, moveAnimation.Duration).SetEase(moveAnimation.Ease);
}

void DrawPile::OnDrag(eng::ui::PointerEventData& e) {
  if (touchId_ != e.pointerId || !DragAllowed || !movingCard_) return;
  // Each drag event replaces the last move, so only the newest pointer position pulls the card.
  KillActiveTweens();
  activeTween_ =
      eng::ui::DoMove(*movingCard_, {e.position.x, e.position.y, 0}, moveAnimation.Duration)
          .SetEase(moveAnimation.Ease);
}

void DrawPile::OnEndDrag(eng::ui::PointerEventData& e) {
  if (touchId_ != e.pointerId) return;
  // Cleared before the checks below, so a drag that was not allowed still frees the pile for the
  // next press.
  touchId_.reset();
  if (!DragAllowed || !movingCard_) return;
  if (HandNoticeLink* hand = playerCardsManager.get()) hand->FadeNoticeIfHeld();
  KillActiveTweens();
  RectTransform* area = drawTriggerArea.get();
  if (area && eng::ui::RectangleContainsScreenPoint(*area, e.position)) {
    OnDrawCard.Invoke();
  } else {
    ReturnCardsToDrawPile(true);
  }
  movingCard_ = nullptr;
}

}  // namespace brimble
