// The local hand's touch side: tap to lift a card, drag a card up to play it, swipe to turn
// the hand, and the play rules that decide on release whether the card may go.
#include <algorithm>
#include <cmath>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/names.h"
#include "match/engine/angles.h"
#include "match/engine/card_identity.h"
#include "match/engine/card_info_box.h"
#include "match/engine/hierarchy_position.h"
#include "match/engine/player_cards_manager.h"
#include "match/engine/targetting_panel.h"

namespace brimble {

using eng::ui::RectTransform;

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

// Takes the measures the swipes rely on, before the hand has been turned. Swipe and EndSwipe
// divide by canvasDifference_ and screenWidth_, so neither may stay zero: a missing or zero width
// gives 1 and 1080. A canvas 540 wide gives a canvasDifference_ of 2.
void PlayerCardsManager::Start() {
  if (RectTransform* cards = handOfCards.get())
    handOfCardsOriginalAnchoredPos_ = cards->anchoredPosition();
  MakeCardDragPanelPop();
  float width = CanvasWidth();
  canvasDifference_ = width > 0 ? 1080 / width : 1;
  if (eng::ui::EventSystem* es = eng::ui::EventSystem::Find(engine()))
    screenWidth_ = es->screen().safeArea.width;
  if (screenWidth_ <= 0) screenWidth_ = 1080;
  if (eng::ui::Button* button = CantDefuseButton.get()) {
    button->onClick().AddListener(eng::BindAlive(this, [](PlayerCardsManager* hand) {
      if (HandPlayLink* link = hand->playLink.get()) link->SkipDefuse();
      if (eng::ui::Button* b = hand->CantDefuseButton.get()) b->gameObject().SetActive(false);
    }));
  }
}

void PlayerCardsManager::Update() {
  eng::ui::EventSystem* es = eng::ui::EventSystem::Find(engine());
  if (!es || !es->IsScreenTouched()) return;
  // Keeps the last two samples, the older one first. EndSwipe takes the speed of the fling from
  // the distance between them.
  if (touches_.size() >= 2) touches_.erase(touches_.begin());
  Vec2 p = es->GetTouchPosition();
  touches_.push_back({{p.x, p.y, 0}, time().deltaTime()});
}

// Starts the endless pulse of the drag panel's picture, or resumes it if it was paused. Building a
// second tween would stack on the first and take a size in mid-pulse as its base.
void PlayerCardsManager::MakeCardDragPanelPop() {
  RectTransform* image = cardDragPanelImage.get();
  if (!image) return;
  if (dragPanelPulse_) {
    dragPanelPulse_.Play();
    return;
  }
  dragPanelPulse_ = eng::ui::DoSizeDelta(*image, image->rect().size() * 1.1f, 0.3f)
                        .SetLoops(-1, eng::LoopType::Yoyo);
}

void PlayerCardsManager::StopCardDragPanelFromPoping() {
  if (dragPanelPulse_) dragPanelPulse_.Pause();
}

// With no driver every turn counts as the player's own, so the hand can still be played.
bool PlayerCardsManager::MyTurn() const {
  MatchDriverLink* driver = gamePlayManager.get();
  return !driver || driver->MyTurn();
}

PlayerCardHolder* PlayerCardsManager::CardUnder(const eng::ui::PointerEventData& e) const {
  // The press raycast is filled before the press handlers run; a lifted card's picture sits
  // outside its holder node for a while, so both nodes of a view count.
  for (eng::GameObject* o = e.pointerPressRaycast.gameObject.get(); o; o = o->parent()) {
    // The walk up the tree ends at the hand's own node, so a press on the hand beside the cards
    // finds no card.
    if (o == &gameObject()) break;
    for (size_t i = 0; i < activeCardHolders_.size(); ++i) {
      PlayerCardHolder* view = View(i);
      if (o == &view->gameObject() || o == &view->CardPosition().gameObject()) return view;
    }
  }
  return nullptr;
}

void PlayerCardsManager::ReturnToSlot(PlayerCardHolder& card, float duration) {
  int index = IndexOf(&card);
  if (index >= 0) card.ReturnToOriginalPosition(duration, index, ease, {});
}

// Press and release.

void PlayerCardsManager::OnPointerDown(eng::ui::PointerEventData& e) {
  // A press stops a hand that is still turning from a fling or a boundary correction, so the
  // finger catches it where it is.
  if (RectTransform* cards = handOfCards.get()) eng::ui::KillTweens(*cards);
  activeFling_ = {};
  tapInvalid_ = false;
  PlayerCardHolder* under = CardUnder(e);
  if (PlayerCardHolder* lifted = tappedCard_.get()) {
    eng::ui::KillTweens(lifted->CardPosition());
    ReturnToSlot(*lifted, 0.1f);
    if (CardInfoBox* box = cardInfoBox.get()) box->Disappear();
    if (under == lifted) {
      // Pressing the lifted card again only lowers it. Without this flag the release would tap it
      // and lift it once more.
      tapInvalid_ = true;
      tappedCard_ = nullptr;
    } else {
      tappedCard_ = under;
    }
  } else {
    tappedCard_ = under;
  }
  // The first finger down owns the touch until it is released. Other fingers can change the tapped
  // card, but they neither move the start point nor drag.
  if (!touchId_) {
    touchStartPosition_ = e.position;
    touchId_ = e.pointerId;
  }
}

void PlayerCardsManager::OnPointerUp(eng::ui::PointerEventData& e) {
  if (touchId_ != e.pointerId) return;
  touchId_.reset();
  // OnBeginDrag clears tappedCard_, so a release that ends a drag does not lift the card as well.
  if (!tapInvalid_)
    if (PlayerCardHolder* card = tappedCard_.get()) Tap(*card);
}

void PlayerCardsManager::Tap(PlayerCardHolder& card) {
  Play(MatchSound::CardTap);
  CardIsTapped.Invoke();
  CardInfoBox* box = cardInfoBox.get();
  if (box) box->ChangeCardInfo(card.Card().Type.value_or(CardType::None));
  RectTransform& cp = card.CardPosition();
  eng::ui::KillTweens(cp);
  if (RectTransform* cards = handOfCards.get()) {
    // The move under the hand's node comes before the lift, because the anchored position read
    // below is relative to the parent. Read earlier, it would belong to the old parent and the
    // card would jump.
    cp.SetParent(&cards->gameObject(), true);
    cp.SetAsLastSibling();
  }
  eng::ui::DoRotateZ(cp, 0, 0.1f);
  eng::ui::DoAnchorPosY(cp, cp.anchoredPosition().y + 100, 0.1f);
  if (box) {
    box->ShowAbove(cp);
    box->Appear();
  }
}

// Drags.

void PlayerCardsManager::OnBeginDrag(eng::ui::PointerEventData& e) {
  tappedCard_ = nullptr;
  // A drag starts only for the owning finger and while no card is pending or touched. A card
  // waiting for its target stays in touchedCard_, so this also blocks new drags while the player
  // is choosing.
  if (touchId_ != e.pointerId || playingCard_ || touchedCard_) return;
  touchedCard_ = CardUnder(e);
  if (!touchedCard_) return;
  Direction direction = Direction::Vertical;
  // The tutorial skips the measurement and treats each drag as vertical. Otherwise the larger
  // distance decides: 30 across and 50 up lifts the card, while a tie turns the hand. Below the
  // threshold on both axes nothing starts, but touchedCard_ stays set until OnEndDrag runs the
  // play rules, which send the card back.
  if (!IsTutorial) {
    float dx = std::fabs(touchStartPosition_.x - e.position.x);
    float dy = std::fabs(touchStartPosition_.y - e.position.y);
    if (dx < touchStartThreshold && dy < touchStartThreshold) {
      direction = Direction::None;
    } else if (dx < dy) {
      direction = Direction::Vertical;
    } else {
      direction = Direction::Horizontal;
    }
  }
  if (!DragAllowed) return;
  if (direction == Direction::Horizontal) {
    swiping_ = true;
  } else if (direction == Direction::Vertical) {
    StartDragging();
  }
}

void PlayerCardsManager::StartDragging() {
  PlayerCardHolder* card = touchedCard_.get();
  if (!card || draggingCard_) return;
  Play(MatchSound::CardDraw);
  draggingCard_ = true;
  card->Rect().SetAsLastSibling();
  eng::ui::DoRotateZ(card->CardPosition(), 0, dragDuration);
  DragInformation();
}

// Runs at the start of a drag and again on each move, so the hint follows a turn that changes
// while the card is held. A player who owes a card for a favor gets no notice, since that card may
// be given out of turn.
void PlayerCardsManager::DragInformation() {
  if (IsTutorial || Defusing) return;
  if (MyTurn()) {
    FadeNoticeIfHeld();
    if (eng::GameObject* panel = cardDragPanel.get(); panel && !panel->activeSelf())
      panel->SetActive(true);
    return;
  }
  FavorGivingLink* favor = favorGiving.get();
  if (!favor || !favor->ShouldPlayerGiveCardForFavor())
    ShowInvalidActionNotice(Names::NotYourTurn(), true);
}

void PlayerCardsManager::OnDrag(eng::ui::PointerEventData& e) {
  if (!DragAllowed || touchId_ != e.pointerId || playingCard_ || !touchedCard_) return;
  if (draggingCard_) {
    Vec3 to{e.position.x, e.position.y, 0};
    eng::ui::DoMove(touchedCard_->CardPosition(), to, dragDuration);
    if (!IsTutorial)
      if (FavorGivingLink* favor = favorGiving.get(); favor && favor->IsShown())
        favor->DraggingCard(to);
    DragInformation();
  } else if (swiping_) {
    // The movement is negated, so a finger going right lowers the hand's z angle. EndSwipe
    // subtracts the newer position from the older one to keep the same sign.
    Swipe({-e.delta.x, -e.delta.y});
  }
}

void PlayerCardsManager::OnEndDrag(eng::ui::PointerEventData& e) {
  FadeNoticeIfHeld();
  if (CardInfoBox* box = cardInfoBox.get()) box->Disappear();
  if (touchId_ == e.pointerId) touchId_.reset();
  if (playingCard_) return;
  if (touchedCard_) RunPlayRules();
  if (swiping_) EndSwipe();
  draggingCard_ = false;
  // The panel is hidden on release, and its being active also marks a drag made in the player's
  // own turn.
  if (eng::GameObject* panel = cardDragPanel.get(); !IsTutorial && panel && panel->activeSelf()) {
    panel->SetActive(false);
    // playingCard_ was empty at the check above, so a card found here became pending during this
    // release. The hand then returns to its recorded place, parent first, because the sibling
    // index is only restored under the recorded parent.
    PlayerCardHolder* pending = playingCard_.get();
    if (pending && pending->Card().Type != CardType::Defuse && HasHierarchyPosition(gameObject())) {
      RestoreParent(gameObject());
      RestoreSiblingIndex(gameObject());
    }
  }
  swiping_ = false;
}

// Swipes.

float PlayerCardsManager::PositiveMaximum() const {
  auto first = std::find_if(activeCardHolders_.begin(), activeCardHolders_.end(),
                            [](CardHolder* v) { return !IsBomb(v->Card()); });
  if (first == activeCardHolders_.end()) {
    eng::Log::Error("there are no valid cards");
    return 0;
  }
  RectTransform* c = canvas.get();
  float width = c ? c->rect().width : 1080, height = c ? c->rect().height : 2520;
  float y = handOfCards ? std::fabs(handOfCards->anchoredPosition().y) : 0;
  float theta = std::atan((width / 2.5f) / (y + height / 2)) * 180 / kPi;
  float m = std::fabs(Wrap180((*first)->Rect().localEulerAngles().z)) - std::fabs(theta);
  return std::max(m, 0.0f);
}

// Signed overshoot past the limit, or 0 within it. With a limit of 20, an angle of 25 gives 5 and
// -25 gives -5, so subtracting the result from the angle lands on the limit in both cases.
float PlayerCardsManager::BoundaryAmount() const {
  RectTransform* cards = handOfCards.get();
  if (!cards) return 0;
  float m = PositiveMaximum();
  float z = Wrap180(cards->localEulerAngles().z);
  if (m > std::fabs(z)) return 0;
  return z < 0 ? m + z : z - m;
}

void PlayerCardsManager::Swipe(Vec2 movement) {
  RectTransform* cards = handOfCards.get();
  if (!cards || movement.x == 0) return;
  float angle = movement.x / swipeSpeed / screenWidth_ / canvasDifference_;
  // Past the limit the hand follows the finger at a quarter of the rate, and CorrectBoundary
  // brings it back on release.
  if (BoundaryAmount() != 0) angle /= 4;
  Vec3 e = cards->eulerAngles();
  cards->SetEulerAngles({e.x, e.y, e.z + angle});
}

void PlayerCardsManager::CorrectBoundary() {
  RectTransform* cards = handOfCards.get();
  if (!cards) return;
  float amount = BoundaryAmount();
  if (amount == 0) return;
  float z = Wrap180(cards->localEulerAngles().z);
  // Writes the wrapped angle back first, so the tween starts from the same number its target is
  // computed from and does not take the long way round.
  cards->SetLocalRotationZ(z);
  eng::ui::DoLocalRotate(*cards, {0, 0, z - amount}, cardSortDuration);
}

void PlayerCardsManager::EndSwipe() {
  RectTransform* cards = handOfCards.get();
  if (!cards) return;
  // A hand already past its limit is pulled back and gets no fling, since both would tween the
  // same rotation.
  if (BoundaryAmount() != 0) {
    CorrectBoundary();
    return;
  }
  // A speed needs two samples and a time above zero to divide by.
  if (touches_.size() < 2 || touches_[0].deltaTime <= 0) return;
  float v = (touches_[0].position.x - touches_[1].position.x) / swipeSpeed / touches_[0].deltaTime /
            velocityMultiplier / screenWidth_ / canvasDifference_;
  v = std::min(v, 1.5f);
  float z = Wrap180(cards->localEulerAngles().z);
  cards->SetLocalRotationZ(z);
  activeFling_ =
      eng::ui::DoLocalRotate(*cards, {0, 0, z + v}, std::fabs(v) / automatedRotateTimeMultiplier)
          .SetEase(eng::EaseType::OutCubic)
          .OnComplete(eng::BindAlive(this, [](PlayerCardsManager* hand) {
            // The fling's target is not held to the limit, so an overshoot is corrected once it
            // ends.
            hand->CorrectBoundary();
            hand->activeFling_ = {};
          }));
}

// Play rules.

void PlayerCardsManager::RunPlayRules() {
  PlayerCardHolder* card = touchedCard_.get();
  if (!card) return;
  const Card& c = card->Card();
  auto refuse = [this](std::string_view text) {
    ShowInvalidActionNotice(text, false);
    DragEnded(true);
  };
  if (FavorGivingLink* favor = favorGiving.get(); !IsTutorial && favor && favor->IsShown()) {
    if (favor->ValidToGive() && c.Id) {
      if (HandPlayLink* link = playLink.get()) link->GiveForFavor(*c.Id);
      favor->CardWasGivenAway();
      DragEnded(false);
    } else {
      DragEnded(true);
    }
    return;
  }
  if (Defusing) {
    if (c.Type == CardType::Defuse && c.Id) {
      if (HandPlayLink* link = playLink.get()) link->Defuse(*c.Id);
      SetPending(card, false);
      DragEnded(false);
    } else {
      refuse(Names::MustPlayDefuse());
    }
    return;
  }
  RectTransform* area = discardArea.get();
  if (!area || !area->WorldRect().Contains(card->CardPosition().position().xy())) {
    DragEnded(true);
    return;
  }
  if (!MyTurn()) return refuse(Names::NotYourTurn());
  if (c.Type == CardType::Defuse) return refuse(Names::CantPlayDefuse());
  // A copy must have taken on a type, and neither Copy nor Defuse will do. One that copied Attack
  // passes all three tests and goes on to the target check.
  if (c.Type == CardType::Copy) {
    if (!c.CopiedType) return refuse(Names::CantPlayEmptyCopy());
    if (c.CopiedType == CardType::Copy) return refuse(Names::CantCopyCopyCard());
    if (c.CopiedType == CardType::Defuse) return refuse(Names::CantCopyDefuse());
  }
  if (!card->HasTarget()) return PlayTouched(std::nullopt);
  TargettingPanel* panel = targettingPanel.get();
  if (!panel) return refuse(Names::CardHasNoValidTarget());
  // The play is finished later by one of these callbacks. Until then touchedCard_ keeps the card,
  // and PlayTouched and DragEnded both read it from there.
  panel->ActivateTargettingPanel(
      eng::BindAlive(this,
                     [](PlayerCardsManager* hand, int64_t target) { hand->PlayTouched(target); }),
      eng::BindAlive(this,
                     [](PlayerCardsManager* hand) {
                       hand->ShowInvalidActionNotice(Names::CardHasNoValidTarget(), false);
                       hand->DragEnded(true);
                     }),
      *card);
}

void PlayerCardsManager::PlayTouched(std::optional<int64_t> target) {
  PlayerCardHolder* card = touchedCard_.get();
  // The card may have left the hand while the target was being chosen; then the panel is closed
  // and nothing is sent.
  if (!card) {
    DeactivateTargettingPanelIfActive();
    return;
  }
  if (TargettingPanel* panel = targettingPanel.get(); panel && panel->IsOpen())
    panel->DeactivateTargettingPanel();
  // A card without an id is one the client made up: the server cannot play it.
  if (!card->Card().Id) {
    DragEnded(true);
    return;
  }
  if (HandPlayLink* link = playLink.get()) link->PlayCard(*card->Card().Id, target);
  SetPending(card);
  DragEnded(false);
}

// Ends the hold on the touched card, which lets the next drag begin. A refused card goes back to
// its slot; a played or given one is left where it is.
void PlayerCardsManager::DragEnded(bool returnCard) {
  PlayerCardHolder* card = touchedCard_.get();
  if (!card) return;
  if (returnCard) {
    ReturnToSlot(*card, cardSortDuration);
    ReOrderCards(true);
  }
  touchedCard_ = nullptr;
}

}  // namespace brimble
