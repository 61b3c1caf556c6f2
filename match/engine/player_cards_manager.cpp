/*
 * Runs the local player's hand: it matches card views to the server's list, lays out the fan and
 * animates draws, plays, favors, burns and bombs. A drawn card gets its view at once and, after a
 * timed wait, either goes to the bomb presentation or joins the fan. A play stays pending in
 * playingCard_ until it is confirmed, refused, timed out or overtaken by a sync. Tasks and tween
 * callbacks finish later, when a view or the hand itself may be gone, so they work through handles
 * and BindAlive.
 */
#include "match/engine/player_cards_manager.h"

#include <algorithm>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "match/engine/card_identity.h"
#include "match/engine/card_info_box.h"
#include "match/engine/discard_pile.h"
#include "match/engine/draw_pile.h"
#include "match/engine/hand_log_lines.h"
#include "match/engine/hierarchy_position.h"
#include "match/engine/player.h"
#include "match/engine/targetting_panel.h"

namespace brimble {

using eng::ui::RectTransform;

// ReturnToOriginalPosition puts this position back later, so it has to be read before anything
// moves the hand.
void PlayerCardsManager::Awake() {
  CardsManager::Awake();
  if (RectTransform* cards = handOfCards.get())
    handOfCardsOriginalAnchoredPos_ = cards->anchoredPosition();
}

// The cast is unchecked: each view in activeCardHolders_ must be a PlayerCardHolder, and i must be
// below its size.
PlayerCardHolder* PlayerCardsManager::View(size_t i) const {
  return static_cast<PlayerCardHolder*>(activeCardHolders_[i]);
}

PlayerCardHolder* PlayerCardsManager::FindById(const Card& card) const {
  for (size_t i = 0; i < activeCardHolders_.size(); ++i)
    if (IsSameCard(View(i)->Card(), card)) return View(i);
  return nullptr;
}

// Without a canvas the fan is laid out for a width of 1080.
float PlayerCardsManager::CanvasWidth() const {
  RectTransform* c = canvas.get();
  return c ? c->rect().width : 1080;
}

// Pool and sorting.

CardHolder* PlayerCardsManager::AddCardToHand(const Card& card) {
  CardHolder* taken = CardsManager::AddCardToHand(card);
  if (!taken) return nullptr;
  auto* view = static_cast<PlayerCardHolder*>(taken);
  // Both are set before SetCard, whose Copy refresh takes the face from the textures and the top
  // card from the pile.
  view->cardTextures = cardTextures;
  view->discardPile = discardPile;
  Card c = card;
  DiscardPile* pile = discardPile.get();
  // A Defuse or Copy on top is noted here too, but the refresh inside SetCard clears it again.
  if (c.Type == CardType::Copy && pile && pile->Last()) c.CopiedType = pile->Last()->Type;
  // The plain face goes on first, because SetCard may swap it for the Copied face, which this call
  // would then cover up.
  view->SetCardTexture(Face(c.Type.value_or(CardType::None)));
  view->SetCard(c);
  // Untyped cards come first, then the types by enum value, and equal types keep their order:
  // values 3, none, 1, 3 become none, 1, 3, 3. The sort moves views about, so an index taken
  // before this call may be stale after it.
  std::stable_sort(activeCardHolders_.begin(), activeCardHolders_.end(),
                   [](const CardHolder* a, const CardHolder* b) {
                     const auto& ta = a->Card().Type;
                     const auto& tb = b->Card().Type;
                     if (!ta || !tb) return !ta && tb;
                     return static_cast<int>(*ta) < static_cast<int>(*tb);
                   });
  // Sibling order follows list order. FailedToPlayCard counts on that when it passes a list index
  // as the sibling index to return to.
  for (size_t i = 0; i < activeCardHolders_.size(); ++i)
    activeCardHolders_[i]->Rect().SetSiblingIndex(static_cast<int>(i));
  return view;
}

// A handle can stay valid while its view merely waits among the inactive ones, so being in the
// hand is what is tested.
void PlayerCardsManager::ForgetIfGone(eng::Handle<PlayerCardHolder>& view) {
  if (view && IndexOf(view.get()) < 0) view = nullptr;
}

// Hand sync.

void PlayerCardsManager::ChangeCards(const std::vector<Card>& cards) {
  // Starts as the whole hand and loses each view that matches a listed card, so what remains has
  // to go. With A, B, C in the hand and B, C, D in the list, A is removed and D added. One view
  // answers for one entry, so two equal cards need two views.
  std::vector<CardHolder*> left = activeCardHolders_;
  std::vector<Card> added;
  // A bomb on its way in from the pile is the bomb presentation's, not the list's.
  std::erase_if(left, [](CardHolder* v) { return IsBombBeingDrawn(*v); });
  for (const Card& card : cards) {
    // Listed bombs are not matched, so a bomb view still in left is removed below and no new one
    // is added for the entry.
    if (IsBomb(card)) continue;
    auto it = std::find_if(left.begin(), left.end(),
                           [&](CardHolder* v) { return IsSameCard(v->Card(), card); });
    if (it != left.end()) {
      left.erase(it);
    } else {
      added.push_back(card);
    }
  }
  for (CardHolder* view : left) RemoveCardFromHand(*view, false, true);
  if (!added.empty()) {
    LayoutBatch batch(*this);  // each addition asks for a layout; the fan is laid out once
    for (const Card& card : added) AddToHandAnimation(AddCardToHand(card), 0);
    ReOrderCards(true);
  }
  for (CardHolder* view : activeCardHolders_) view->gameObject().SetActive(true);
  for (CardHolder* view : inactiveCardHolders) view->gameObject().SetActive(false);
  // ClearPending also stops the timeout, which would otherwise report a failure for a card that
  // has already left the hand.
  if (playingCard_ && IndexOf(playingCard_.get()) < 0) ClearPending();
  ForgetIfGone(touchedCard_);
  ForgetIfGone(tappedCard_);
}

void PlayerCardsManager::TopCardChanged(CardType type) {
  for (size_t i = 0; i < activeCardHolders_.size(); ++i) {
    PlayerCardHolder* view = View(i);
    if (view->Card().Type == CardType::Copy) view->ChangeCopy(type, Face(type));
  }
}

// Fan and reset.

void PlayerCardsManager::ReOrderCards(bool withReseting) {
  // The request may be held back, as during the batch in ChangeCards, and then nothing is reset or
  // moved here.
  if (HoldLayout(withReseting)) return;
  // An empty hand returns before the reset, so its parent and position stay as they are.
  if (activeCardHolders_.empty()) return;
  if (withReseting) ResetToDefault();
  LayOut(CanvasWidth(), true);
}

void PlayerCardsManager::ReturnToOriginalParent() {
  RectTransform* cards = handOfCards.get();
  if (cards && cards->gameObject().parent() != &gameObject()) cards->SetParent(&gameObject(), true);
}

void PlayerCardsManager::ReturnToOriginalPosition() {
  RectTransform* cards = handOfCards.get();
  if (!cards) return;
  // The parent is put right first, because the anchored position and local scale set below are
  // relative to it.
  if (cards->gameObject().parent() != &gameObject()) cards->SetParent(&gameObject(), true);
  cards->SetAsLastSibling();
  cards->SetAnchoredPosition(handOfCardsOriginalAnchoredPos_);
  cards->SetLocalScale(1.0f);
}

void PlayerCardsManager::ResetToDefault() {
  ReturnToOriginalPosition();
  eng::GameObject* home = handOfCards ? &handOfCards->gameObject() : &gameObject();
  for (CardHolder* view : activeCardHolders_) {
    // Views are brought under one parent first, since the sibling order set below counts only
    // among children of the same parent.
    if (view->gameObject().parent() != home) view->Rect().SetParent(home, true);
    view->ReturnIcons();
    view->gameObject().SetActive(true);
    view->CardPosition().gameObject().SetActive(true);
  }
  for (CardHolder* view : inactiveCardHolders) {
    if (view->gameObject().parent() != home) view->Rect().SetParent(home, true);
    view->gameObject().SetActive(false);
  }
  // Going backwards and making each view the first leaves them in list order ahead of the inactive
  // ones: for A, B, C the steps give C, then B C, then A B C.
  for (auto it = activeCardHolders_.rbegin(); it != activeCardHolders_.rend(); ++it)
    (*it)->Rect().SetAsFirstSibling();
  if (CardInfoBox* box = cardInfoBox.get()) box->Disappear();
}

// Draws.

void PlayerCardsManager::CardDrawn(const Card& card) {
  // This is only logged; the card is still added and drawn.
  if (card.Hidden) eng::Log::Error(kCardCannotBeHidden);
  DeactivateTargettingPanelIfActive();
  CardHolder* view = AddCardToHand(card);
  if (!view) return;
  view->Rect().SetEulerAngles({0, 0, 0});
  view->CardPosition().SetEulerAngles({0, 0, 0});
  // Rotation stays off during the flight. FinishDraw turns it on when the card joins the fan,
  // while for a bomb CheckForBomb keeps it off.
  view->AllowRotation = false;
  Vec2 start = drawPile ? drawPile->CardDrawn() : view->CardPosition().position().xy();
  DrawCardAnimation(*view, {start.x, start.y, 0});
  StartTask(FinishDraw(view));
}

eng::Task PlayerCardsManager::FinishDraw(eng::Handle<CardHolder> view) {
  co_await eng::Seconds{cardDrawAnimationDuration};
  CardHolder* v = view.get();
  // A sync during the wait may have taken the card out of the hand. The handle alone does not show
  // that, so the list is asked as well.
  if (!v || IndexOf(v) < 0) co_return;
  if (CheckForBomb(*v)) co_return;
  v->AllowRotation = true;
  AddToHandAnimation(v, 0);
  Play(MatchSound::CardPlace);
}

void PlayerCardsManager::CardDrawnInstantly(const Card& card) {
  // Unlike CardDrawn this neither waits nor checks for a bomb: the turn and the move into the fan
  // start in the same call.
  CardHolder* view = AddCardToHand(card);
  if (!view) return;
  Vec3 start = drawPile ? drawPile->Rect().position() : view->CardPosition().position();
  DrawCardAnimation(*view, start);
  AddToHandAnimation(view, 0);
}

void PlayerCardsManager::DrawCardAnimation(CardHolder& holder, Vec3 startingPosition) {
  holder.Rect().SetAsLastSibling();
  holder.CardPosition().SetPosition({startingPosition.x, startingPosition.y, 0});
  // The turn is given a third of cardDrawDuration, so 0.3 seconds when that is 0.9.
  holder.DoDrawRotate(drawStartingRotation, cardDrawDuration / 3, ease, {});
}

void PlayerCardsManager::CardDrawnFromBottom(const Card& card) {
  RectTransform* cards = handOfCards.get();
  if (cards && table) {
    // Must come before SetParent, as it records the place that RestoreHandOfCardsPlace goes back
    // to.
    StoreHierarchyPosition(cards->gameObject());
    cards->SetParent(table.get(), true);
    cards->SetAsLastSibling();
  }
  // The pile is put last after the hand, so that the new card comes out from beneath it.
  if (drawPile) drawPile->Rect().SetAsLastSibling();
  CardHolder* view = AddCardToHand(card);
  // This second restore does not depend on the drawn view, so the hand goes home even if the
  // view's own task does not get that far.
  StartTask(RestoreAfterBottomDraw());
  if (!view) {
    RestoreHandOfCardsPlace();
    return;
  }
  view->AllowRotation = false;
  DrawFromBottomAnimation(*view);
  StartTask(FinishBottomDraw(view));
}

void PlayerCardsManager::RestoreHandOfCardsPlace() {
  if (drawPile) drawPile->Rect().SetAsFirstSibling();
  RectTransform* cards = handOfCards.get();
  if (cards && HasHierarchyPosition(cards->gameObject())) {
    // The parent comes back before the sibling index, which has a meaning only within that parent.
    RestoreParent(cards->gameObject());
    RestoreSiblingIndex(cards->gameObject());
  }
}

eng::Task PlayerCardsManager::FinishBottomDraw(eng::Handle<CardHolder> view) {
  co_await eng::Seconds{cardDrawAnimationDuration};
  CardHolder* v = view.get();
  // There is no early return as in FinishDraw, because the hand must go back to its place whatever
  // became of the card.
  if (v && IndexOf(v) >= 0 && !CheckForBomb(*v)) {
    v->AllowRotation = true;
    AddToHandAnimation(v, 0);
  }
  RestoreHandOfCardsPlace();
}

eng::Task PlayerCardsManager::RestoreAfterBottomDraw() {
  co_await eng::Seconds{3.0};
  RestoreHandOfCardsPlace();
}

// Bombs.

bool PlayerCardsManager::CheckForBomb(CardHolder& holder) {
  // A true result means the view now belongs to the bomb presentation, so the callers must not lay
  // it into the fan.
  if (!IsBomb(holder.Card())) return false;
  holder.AllowRotation = false;
  HandOverBomb(holder);
  Play(MatchSound::Shock);
  return true;
}

void PlayerCardsManager::BombResulted(const std::optional<Card>& defusedCard,
                                      int32_t remainingCardsCount,
                                      std::optional<Countdown> defusedDuration) {
  RevealHeldBomb();
  Defusing = false;
  HideDefuseHint();
  if (eng::ui::Button* button = CantDefuseButton.get()) button->gameObject().SetActive(false);
  bool defused = defusedCard.has_value();
  if (defused) {
    PlayerCardHolder* view = playingCard_.get();
    // The pending view is used only if it is the confirmed card. When the hand has no such card
    // either, the play is skipped but the bomb can still be placed.
    if (!view || !IsSameCard(view->Card(), *defusedCard)) view = FindById(*defusedCard);
    if (view) CardsManager::CardPlayed(*view, nullptr, {});
  }
  // A defuse left pending by an explosion would block every later drag.
  ClearPending();
  // Runs when the bomb presentation ends, or at once if there is none. After an explosion it does
  // nothing; after a defuse it opens the panel for placing the bomb.
  auto onEnd = eng::BindAlive(
      this, [defused, remainingCardsCount, defusedDuration](PlayerCardsManager* hand) {
        if (!defused) return;
        // The panel needs a bomb view to start from. If the last added card is gone or is some
        // other card, a bomb is added for it.
        if (!hand->lastAddedCard || !IsBomb(hand->lastAddedCard->Card())) {
          Card bomb;
          bomb.Type = CardType::Bomb;
          // Made up here: no id, so it never stands in for a card of the server's list.
          if (CardHolder* view = hand->AddCardToHand(bomb)) hand->lastAddedCard = view;
        }
        CardHolder* bombView = hand->lastAddedCard;
        // Checked again, because AddCardToHand can return null and leave lastAddedCard as it was.
        if (!bombView || !IsBomb(bombView->Card())) {
          eng::Log::Warning("no card view left for the bomb to place");
          return;
        }
        if (PlaceBombPanelLink* panel = hand->bombPanel.get())
          panel->OpenPlaceBombPanel(remainingCardsCount, bombView->CardPosition(), defusedDuration);
      });
  if (BombPresentationLink* bomb = bombBurnAnimation.get()) {
    bomb->BombResulted(defused, onEnd);
  } else {
    onEnd();
  }
}

void PlayerCardsManager::BombPlaced() {
  if (PlaceBombPanelLink* panel = bombPanel.get()) panel->DeckFoldAnimation();
  if (lastAddedCard) lastAddedCard->gameObject().SetActive(false);
}

void PlayerCardsManager::HideDefuseHint() {
  if (eng::GameObject* hint = defuseHint.get()) {
    // The pulse loops without end, so it has to be killed here. StartDefusing calls this method
    // first, which keeps two pulses from running on one hint.
    if (defusePulse_) defusePulse_.Kill();
    eng::ui::KillTweens(*RectTransform::Of(*hint));
    hint->SetActive(false);
  }
}

void PlayerCardsManager::StartDefusing() {
  HideDefuseHint();
  Defusing = true;
  // Only a card's own type counts, which fits ChangeCopy, where a Defuse is not copied.
  bool holdsDefuse = std::any_of(activeCardHolders_.begin(), activeCardHolders_.end(),
                                 [](CardHolder* v) { return v->Card().Type == CardType::Defuse; });
  if (!holdsDefuse) {
    if (eng::ui::Button* button = CantDefuseButton.get()) button->gameObject().SetActive(true);
    return;
  }
  if (eng::GameObject* hint = defuseHint.get()) {
    hint->SetActive(true);
    // Yoyo swells the hint to 1.2 and back, so with a Duration of 0.5 a full pulse takes one
    // second.
    defusePulse_ = eng::ui::DoScale(*RectTransform::Of(*hint), 1.2f, defuseHintAnimation.Duration)
                       .SetEase(defuseHintAnimation.Ease)
                       .SetLoops(-1, eng::LoopType::Yoyo);
  }
}

// Plays.

void PlayerCardsManager::SetPending(PlayerCardHolder* view, bool timed) {
  playingCard_ = view;
  // The timeout of an earlier play is stopped, and a new one needs a card id, because
  // FailedToPlayCard matches by id.
  if (playTimeout_.IsRunning()) StopTask(playTimeout_);
  if (timed && view && view->Card().Id) playTimeout_ = StartTask(PlayTimeout(*view->Card().Id));
}

void PlayerCardsManager::ClearPending() {
  playingCard_ = nullptr;
  if (playTimeout_.IsRunning()) StopTask(playTimeout_);
}

eng::Task PlayerCardsManager::PlayTimeout(int32_t cardId) {
  // No answer within this time is handled just like a refusal, which frees the hand for another
  // play.
  co_await eng::Seconds{playConfirmationTimeout};
  FailedToPlayCard(cardId);
}

void PlayerCardsManager::CardPlayed(const Card& card, Player* target) {
  Play(MatchSound::CardPlace);
  if (Player* seat = player.get()) {
    seat->StopRemainingTimeBar();
    seat->HideRemainingTimeBar();
  }
  DeactivateTargettingPanelIfActive();
  // Confirmed by id: the pending card only when it is this card, else the card of that id
  // (a confirmation that comes after the card went back flies that card, never another).
  PlayerCardHolder* view = playingCard_.get();
  if (!view || !IsSameCard(view->Card(), card)) view = FindById(card);
  if (!view) {
    eng::Log::Error(kNoSimilarCard);
    if (auto* analytics = GameAnalyticsManager::InstanceOrNull())
      analytics->BugEvent(5, kNoSimilarCard);
    return;
  }
  // If another card is pending, it keeps waiting with its own timeout.
  if (view == playingCard_.get()) ClearPending();
  if (view == touchedCard_.get()) touchedCard_ = nullptr;
  if (view == tappedCard_.get()) tappedCard_ = nullptr;
  // For a Copy this also reads the top of the pile, so it has to happen before arrive shows the
  // played card there.
  view->SetCard(card);
  // Read back from the view, since SetCard may have filled in or cleared CopiedType.
  const Card& played = view->Card();
  if (target && (played.Type == CardType::Favor || played.CopiedType == CardType::Favor)) {
    Player* seat = player.get();
    FavorPanelLink* favor = favorManager.get();
    if (seat && favor) favor->ShowFavorPanel(*seat, *target);
  }
  // A tween still moving the view, such as a return to the fan, would pull against the flight.
  view->KillTweens();
  DiscardPile* pile = discardPile.get();
  eng::ui::RawImage* image = pile ? pile->GetRandomCardImageHolder() : nullptr;
  auto texture = Face(played.Type.value_or(CardType::None));
  eng::Handle<CardHolder> flying(view);
  eng::Handle<eng::ui::RawImage> landing(image);
  // Copied by value, because played refers into the view, whose card may have changed by the time
  // it lands.
  std::optional<CardType> copied = played.CopiedType;
  auto arrive = eng::BindAlive(this, [flying, landing, texture, copied](PlayerCardsManager* hand) {
    CardHolder* h = flying.get();
    if (!h) return;
    eng::ui::RawImage* img = landing.get();
    DiscardPile* discard = hand->discardPile.get();
    if (img && discard) {
      img->SetTexture(texture);
      discard->ShowImage(*img, copied);
    }
    h->SetCardTexture(hand->Back());
    // The index is looked up on landing, since draws and removals during the flight can shift it.
    int index = hand->IndexOf(h);
    if (index >= 0) hand->RemoveCardFromHand(index);
  });
  // With nowhere to fly to, the card still leaves the hand, at once.
  if (!pile || !image) {
    arrive();
    return;
  }
  // The ratio below holds only from a local scale of 1. It turns the pile's world scale into one
  // relative to the hand: a pile at 0.6 and a hand at 1.2 give 0.5. A hand scale of zero falls
  // back to 1 and avoids the division.
  view->Rect().SetLocalScale(1.0f);
  float scale = Rect().lossyScale().x;
  float endingScale = scale != 0 ? pile->Rect().lossyScale().x / scale : 1;
  view->DoCardPlayedAnimation(drawStartingRotation, image->rectTransform().position(), endingScale,
                              cardDrawDuration, texture, ease, arrive);
}

void PlayerCardsManager::FailedToPlayCard(int32_t cardId) {
  PlayerCardHolder* view = playingCard_.get();
  // A refusal for any other card is logged and leaves the pending one and its timeout alone. The
  // drag is ended in both cases.
  if (view && view->Card().Id == cardId) {
    int index = IndexOf(view);
    ClearPending();
    if (index >= 0) view->ReturnToOriginalPosition(cardSortDuration, index, ease, {});
  } else {
    eng::Log::Error(kWrongCardId);
  }
  DragEnded(true);
}

void PlayerCardsManager::DeactivateTargettingPanelIfActive() {
  TargettingPanel* panel = targettingPanel.get();
  if (!panel || !panel->IsOpen()) return;
  panel->DeactivateTargettingPanel();
  // The view goes back to its slot but stays in playingCard_, because CardPlayed calls this before
  // it looks up the pending card.
  if (PlayerCardHolder* view = playingCard_.get()) {
    int index = IndexOf(view);
    if (index >= 0) view->ReturnToOriginalPosition(0.2f, index, ease, {});
  }
}

// Favor.

void PlayerCardsManager::GaveCardForFavor(const Card& card, Player& receivingPlayer) {
  PlayerCardHolder* view = FindById(card);
  if (!view) {
    // The next snapshot puts the hand right.
    eng::Log::Warning("the card given for a favor is not in the hand");
    return;
  }
  RemoveCardFromHand(*view, true, true);
  // The panel may close after the view or the seat has gone, and then nothing is delivered.
  eng::Handle<CardHolder> given(view);
  eng::Handle<Player> receiver(&receivingPlayer);
  // The card reaches the asker once the panel has closed, also when it closed early.
  auto hand = [given, receiver] {
    CardHolder* v = given.get();
    Player* r = receiver.get();
    if (!v || !r) return;
    if (CardsManager* to = r->GetCardsManager()) to->FavorCardReceived(*v);
  };
  if (FavorPanelLink* favor = favorManager.get()) {
    favor->FavorCardGivenSuccessfully(*view, hand);
  } else {
    hand();
  }
}

void PlayerCardsManager::FavorCardReceived(CardHolder& cardHolder) {
  CardHolder* view = CopyCardDetails(cardHolder);
  if (!view) return;
  // The giver's scale is read now, while cardHolder is at hand; the task gets just the number and
  // starts the card at that size.
  float giverScale = 1;
  if (CardsManager* giver = cardHolder.gameObject().GetComponentInParent<CardsManager>(true))
    giverScale = giver->Rect().lossyScale().x;
  view->gameObject().SetActive(false);
  view->AllowRotation = false;
  StartTask(ShowReceivedFavorCard(view, giverScale));
}

eng::Task PlayerCardsManager::ShowReceivedFavorCard(eng::Handle<CardHolder> handle,
                                                    float startingScale) {
  co_await eng::Seconds{3.0};
  CardHolder* view = handle.get();
  // The card may have left the hand during the three seconds, and then it stays hidden.
  if (!view || IndexOf(view) < 0) co_return;
  view->gameObject().SetActive(true);
  view->Rect().SetEulerAngles({0, 0, 0});
  // With a cardDrawDuration of 0.8 the flip is given 0.2 seconds, the scaling 0.4 and the flight
  // to the centre 0.8.
  float quarter = cardDrawDuration * 0.25f;
  auto face = Face(view->Card().Type.value_or(CardType::None));
  view->FlipAndFlipBack(0, quarter, Back(), face, {});
  view->DoDrawScale(startingScale, cardDrawDuration * 0.5f, ease, {});
  Vec3 centre = canvas ? canvas->position() : view->CardPosition().position();
  // The flag is shared with the tween's callback, which could outlive this task's frame.
  auto arrived = std::make_shared<bool>(false);
  view->GoToPosition(centre, cardDrawDuration, ease, [arrived] { *arrived = true; });
  // A plain loop rather than a WaitUntil: a temporary with a destructor inside a co_await
  // expression is not safe with this compiler.
  while (!*arrived && IndexOf(view) >= 0) co_await eng::NextFrame{};
  // The loop above also ends when the card leaves the hand, so a flight that was cut short cannot
  // hold the task there.
  co_await eng::Seconds{favorSeeReceivedCardDuration};
  if (CardHolder* v = handle.get()) {
    v->AllowRotation = true;
    AddToHandAnimation(v, cardDrawDuration);
  }
}

// Burns.

void PlayerCardsManager::BurnCards(const std::vector<Card>& cards) {
  std::vector<CardHolder*> views;
  for (const Card& card : cards) {
    PlayerCardHolder* view = FindById(card);
    if (!view) {
      eng::Log::Error("There is a missing card to burn");
      // A missing card does not stop the others from burning.
      continue;
    }
    views.push_back(view);
  }
  // The gaps are closed once, after the whole burn, rather than after each card.
  auto onEnd = eng::BindAlive(this, [](PlayerCardsManager* hand) { hand->ReOrderCards(true); });
  if (CardBurnLink* burn = cardBurnAnimation.get()) {
    burn->BurnCards(views, *this, onEnd);
    return;
  }
  for (CardHolder* view : views) RemoveCardFromHand(*view, false, true);
  onEnd();
}

// Death.

void PlayerCardsManager::Killed() {
  CardsManager::Killed();
  gameObject().SetAsLastSibling();
  if (CardInfoBox* box = cardInfoBox.get()) box->Disappear();
  // The icons stop taking touches, so the cards of a dead player stay visible but cannot be picked
  // up.
  for (CardHolder* view : activeCardHolders_)
    if (eng::ui::RawImage* icon = view->cardIcon.get()) icon->SetRaycastTarget(false);
}

// Notice.

void PlayerCardsManager::ShowInvalidActionNotice(std::string_view text, bool permanent) {
  if (eng::ui::Text* t = invalidActionNotice.get()) {
    t->SetText(std::string(text));
    t->SetColor(t->color().WithAlpha(1));
  }
  if (eng::ui::Image* bg = invalidActionNoticeHolder.get()) bg->SetColor(bg->color().WithAlpha(1));
  // An earlier fade would go on dimming the new text. Clearing activeFade_ also marks a permanent
  // notice as held, which is what FadeNoticeIfHeld looks for.
  if (activeFade_) activeFade_->Kill();
  activeFade_.reset();
  if (!permanent) StartNoticeFade();
}

void PlayerCardsManager::FadeNoticeIfHeld() {
  // activeFade_ stays set after its fade has run out, so a timed notice is not faded twice and a
  // second call for a held one does nothing.
  if (!activeFade_) StartNoticeFade();
}

void PlayerCardsManager::StartNoticeFade() {
  eng::Sequence s = engine().tweens().CreateSequence();
  // The notice stands for 1 second and then fades for 0.6, so it is gone after 1.6.
  s.AppendInterval(1);
  eng::ui::Text* t = invalidActionNotice.get();
  eng::ui::Image* bg = invalidActionNoticeHolder.get();
  if (t) s.Append(eng::ui::DoFade(*t, 0, 0.6f));
  if (bg) {
    if (t) {
      // Joined, so the background fades together with the text and not after it. Without a text it
      // is appended after the interval itself.
      s.Join(eng::ui::DoFade(*bg, 0, 0.6f));
    } else {
      s.Append(eng::ui::DoFade(*bg, 0, 0.6f));
    }
  }
  activeFade_ = s;
}

}  // namespace brimble
