/*
 * Deals cards from the draw pile into a row of slots and later clears them away, as tasks that run
 * over several frames. Both entry points reset the view through Restore, which stops any earlier
 * sequence, then turn the row toward the player, darken the table and deal one card at a time. See
 * the future sends the cards back by itself after a delay. Observe and pick instead leaves one tap
 * action per card in cardEvents_, and PickedAfterObserve ends that wait. Objects needed after a
 * wait are held by handles and checked again, because they may be gone by then.
 */
#include "match/engine/card_behaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "match/engine/angles.h"
#include "match/engine/card_holder.h"
#include "match/engine/card_identity.h"
#include "match/engine/cards_manager.h"
#include "match/engine/circular_time_displayer.h"
#include "match/engine/draw_pile.h"
#include "match/engine/hide_later.h"
#include "match/engine/player.h"

namespace brimble {

using eng::ui::RectTransform;
using eng::ui::Vec3;

void CardBehaviour::Bug(int severity, std::string_view message) {
  // An installed bugEvent replaces the analytics facade; with neither present the message is
  // dropped.
  if (bugEvent) {
    bugEvent(severity, message);
  } else if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) {
    analytics->BugEvent(severity, message);
  }
}

std::shared_ptr<eng::render::Texture> CardBehaviour::Face(std::optional<CardType> type) const {
  // A card without a known type gets the None texture, which the rest of the code uses as the card
  // back.
  return textures ? textures->FindTextureForCardType(type.value_or(CardType::None)) : nullptr;
}

RectTransform* CardBehaviour::PileTop() const {
  DrawPile* pile = drawPile.get();
  return pile ? pile->GetLastCard() : nullptr;
}

// Reset and hiding.

void CardBehaviour::Restore() {
  // Tasks stop first, so that no half-finished deal goes on moving cards while the views are being
  // reset.
  StopAllTasks();
  cardEvents_.clear();
  if (eng::GameObject* hint = observeAndDrawHint.get()) hint->SetActive(false);
  for (auto* slots : {&seeTheFuturePositions, &observeAndPickPositions})
    for (RectTransform* slot : *slots) slot->gameObject().SetActive(false);
  auto back = Face(CardType::None);
  for (CardHolder* view : cardHolders) {
    // Running tweens have to end before position, scale and rotation are set, or they would
    // overwrite the reset values.
    view->KillTweens();
    view->gameObject().SetActive(false);
    view->ReturnToOriginalPosition(0);
    view->Rect().SetLocalScale(1.0f);
    view->Rect().SetLocalEulerAngles({0, 0, 0});
    view->SetCardTexture(back);
  }
}

void CardBehaviour::Hide() {
  if (!IsShown()) return;
  // The ring is stopped only while it hangs under this view; placed elsewhere, it is left running.
  if (CircularTimeDisplayer* ring = timeDisplayer.get();
      ring && ring->gameObject().IsChildOf(&gameObject()))
    ring->StopTime();
  Restore();
  gameObject().SetActive(false);
}

void CardBehaviour::OnDisable() {
  // Hide deactivates the object, so this also silences the sound when the view is put away early.
  if (MatchAudioLink* sound = audio.get()) sound->Stop(MatchSound::SeeTheFuture);
}

void CardBehaviour::HideAfter(float seconds) {
  StartHidingLater(*this, *this, seconds);
}

// Turning toward the seat and the shade.

void CardBehaviour::AdjustRotationMode(Player& player) {
  RectTransform* pivot = rotationPoint.get();
  if (!pivot) return;
  // The pivot takes the world rotation of the player's hand, so the row faces that seat. Seats
  // other than 0 see it at half size.
  if (CardsManager* hand = player.GetCardsManager())
    pivot->SetEulerAngles(eng::ui::RectTransform::Of(hand->gameObject())->eulerAngles());
  pivot->SetLocalScale(player.VisualSeat == 0 ? 1.0f : 0.5f);
}

void CardBehaviour::Darken() {
  eng::ui::Image* shade = darkenedBackground.get();
  if (!shade) return;
  shade->gameObject().SetActive(true);
  // Starting from zero alpha makes each fade begin alike, whatever an earlier one left behind.
  shade->SetColor(shade->color().WithAlpha(0));
  eng::ui::DoFade(*shade, 0.4f, 0.4f);
}

eng::Task CardBehaviour::Lighten() {
  eng::ui::Image* shade = darkenedBackground.get();
  if (!shade) co_return;
  eng::Handle<eng::ui::Image> handle(shade);
  eng::Tween fade = eng::ui::DoFade(*shade, 0, 0.4f);
  co_await fade;
  // The image may have been destroyed during the fade, hence the second lookup through the handle.
  if (eng::ui::Image* s = handle.get()) s->gameObject().SetActive(false);
}

// Flights.

void CardBehaviour::DrawAndGoToPosition(CardHolder& holder, RectTransform& slot,
                                        std::function<void()> arrival) {
  holder.Rect().SetLocalEulerAngles({0, 0, 0});
  float pileScale = 1;
  if (RectTransform* top = PileTop()) {
    holder.Rect().SetPosition(top->position());
    // The ratio of world scales makes the card match the pile's top card: a pile scale of 0.6
    // against a holder scale of 1.2 gives 0.5. The lower bound prevents division by zero.
    pileScale = top->lossyScale().x / std::max(holder.Rect().lossyScale().x, 0.0001f);
  }
  holder.DoDrawScale(pileScale, moveDuration * 0.5f, ease, {});
  holder.GoToPosition(slot.position(), moveDuration, ease, {});
  // The rotation lasts as long as the move, so its completion also marks the card's arrival in the
  // slot.
  eng::ui::DoLocalRotate(holder.Rect(), slot.localEulerAngles(), moveDuration)
      .SetEase(ease)
      .OnComplete([arrival = std::move(arrival)] {
        if (arrival) arrival();
      });
  // Shown only after it has been placed on the pile, so it does not flash up at its old position.
  holder.gameObject().SetActive(true);
}

void CardBehaviour::GoBackToDrawPile(CardHolder& holder) {
  RectTransform* pivot = rotationPoint.get();
  Vec3 p = pivot ? pivot->localEulerAngles() : Vec3{};
  float pivotScale = pivot ? std::max(pivot->localScale().x, 0.0001f) : 1;
  float a = Wrap180(holder.Rect().localEulerAngles().z);
  RectTransform* top = PileTop();
  float pileScale = top ? top->lossyScale().x : 1;
  // Dividing by the pivot's scale cancels it: with a pivot at 0.5 and a pile at 1, the card grows
  // to a local scale of 2.
  eng::ui::DoScale(holder.Rect(), pileScale / pivotScale, moveDuration * 0.5f)
      .SetEase(eng::EaseType::InOutSine);
  // d is the turn that brings the card's z to the opposite of the pivot's, cancelling the pivot's
  // rotation. With pivot z 270 and card z 350, a is -10 and d is -260, which becomes 100. The
  // limit is 230 rather than 180, so a turn of -200 is kept although the other way round is
  // shorter.
  float d = -p.z - a;
  if (d < -230) d += 360;
  if (d >= 230) d -= 360;
  Vec3 now = holder.Rect().localEulerAngles();
  // The target is built from the raw angle and can pass a full turn, 350 + 100 = 450 in that
  // example, hence the FastBeyond360 mode.
  eng::ui::DoLocalRotate(holder.Rect(), {now.x - p.x, now.y - p.y, now.z + d}, moveDuration,
                         eng::RotateMode::FastBeyond360);
  eng::Handle<CardHolder> view(&holder);
  // Without a pile card the view flies to its own card position instead.
  Vec3 to = top ? top->position() : holder.CardPosition().position();
  holder.GoToPosition(to, moveDuration, ease, [view] {
    if (CardHolder* h = view.get()) {
      h->Rect().SetLocalScale(1.0f);
      h->gameObject().SetActive(false);
    }
  });
}

eng::Task CardBehaviour::DrawCards(const std::vector<Card>& cards,
                                   const std::vector<RectTransform*>& slots, bool flip) {
  // Card, slot and holder share one index, so the shortest list sets the count and surplus cards
  // are not dealt. Both lists are references used across waits, so the caller must keep them alive
  // until the task ends.
  size_t n = std::min({cards.size(), slots.size(), cardHolders.size()});
  for (size_t i = 0; i < n; ++i) {
    CardHolder& view = *cardHolders[i];
    RectTransform* slot = slots[i];
    std::function<void()> arrival;
    if (flip) {
      eng::Handle<RectTransform> marker(slot);
      view.FlipAndFlipBack(0, moveDuration * 0.25f, Face(CardType::None), Face(cards[i].Type), {});
      arrival = [marker] {
        if (RectTransform* m = marker.get()) m->gameObject().SetActive(true);
      };
    } else {
      view.SetCardTexture(Face(CardType::None));
    }
    // The card stored here is read back later for the tap actions and for finding the picked card.
    view.SetCard(cards[i]);
    DrawAndGoToPosition(view, *slot, std::move(arrival));
    // Waiting for the full move deals the cards strictly one after another: three cards at 0.45 s
    // take 1.35 s.
    co_await eng::Seconds{moveDuration};
  }
}

eng::Task CardBehaviour::ReturnCardsToDrawPile(const std::vector<Card>& cards, bool flip) {
  size_t n = std::min({cards.size(), cardHolders.size(), seeTheFuturePositions.size()});
  // Counts down from n - 1 to 0 without wrapping the unsigned index, and does nothing when n is 0.
  // The last card dealt leaves first.
  for (size_t k = n; k-- > 0;) {
    CardHolder& view = *cardHolders[k];
    if (flip)
      view.FlipAndFlipBack(0, moveDuration * 0.25f, Face(cards[k].Type), Face(CardType::None), {});
    seeTheFuturePositions[k]->gameObject().SetActive(false);
    GoBackToDrawPile(view);
    // At the default 0.45 s this waits 0.3 s, so the next card leaves while the previous one is
    // still flying.
    co_await eng::Seconds{moveDuration / 1.5f};
  }
}

// See the future.

void CardBehaviour::SeeTheFuture(Player& player, std::vector<Card> cards) {
  gameObject().SetActive(true);
  Restore();
  if (cards.empty()) {
    Bug(kCriticalSeverity, "empty list of cards in SeeTheFuture");
    return;
  }
  // The task outlives this call, so it owns the cards and holds the player by handle.
  StartTask(RunSeeTheFuture(&player, std::move(cards)));
}

eng::Task CardBehaviour::RunSeeTheFuture(eng::Handle<Player> player, std::vector<Card> cards) {
  if (MatchAudioLink* sound = audio.get()) sound->Play(MatchSound::SeeTheFuture, false);
  if (Player* p = player.get()) AdjustRotationMode(*p);
  // After the reversal the last card of the list goes to slot 0.
  std::reverse(cards.begin(), cards.end());
  // One card's Hidden flag decides for the whole row. front() relies on the caller having refused
  // an empty list.
  bool mine = !cards.front().Hidden;
  Darken();
  // Child tasks are named locals: a temporary with a destructor inside a co_await expression
  // is not safe with every compiler.
  eng::Task deal = DrawCards(cards, seeTheFuturePositions, mine);
  co_await std::move(deal);
  co_await eng::Seconds{seeDuration};
  eng::Task back = ReturnCardsToDrawPile(cards, mine);
  co_await std::move(back);
  eng::Task lighten = Lighten();
  co_await std::move(lighten);
}

// Observe and pick.

void CardBehaviour::ObserveAndPick(Player& player, std::vector<Card> cards,
                                   std::function<void(int32_t)> choosenCardId) {
  // Checked before anything is touched, so an empty list leaves the current view as it was.
  if (cards.empty()) {
    Bug(kCriticalSeverity, "empty list of cards in ObserveAndPick");
    return;
  }
  gameObject().SetActive(true);
  Restore();
  if (eng::GameObject* hint = observeAndDrawHint.get()) hint->SetActive(player.VisualSeat == 0);
  StartTask(RunObserveAndPick(&player, std::move(cards), std::move(choosenCardId)));
}

eng::Task CardBehaviour::RunObserveAndPick(eng::Handle<Player> player, std::vector<Card> cards,
                                           std::function<void(int32_t)> chosen) {
  if (Player* p = player.get()) AdjustRotationMode(*p);
  std::reverse(cards.begin(), cards.end());
  bool mine = !cards.front().Hidden;
  Darken();
  eng::Task deal = DrawCards(cards, observeAndPickPositions, mine);
  co_await std::move(deal);
  if (mine)
    if (CircularTimeDisplayer* ring = timeDisplayer.get()) {
      if (RectTransform* at = timeDisplayPosition.get()) ring->PlaceAt(*at);
      ring->ShowRemainingTime(true, true);
    }
  size_t n = std::min(cards.size(), cardHolders.size());
  for (size_t i = 0; i < n; ++i) {
    CardHolder* view = cardHolders[i];
    std::optional<int32_t> id = view->Card().Id;
    // Taps do nothing until the whole row is dealt, because the actions are added only now. Each
    // captures its id by value, and a card without an id gets an action that reports nothing.
    cardEvents_[view] = [chosen, id] {
      if (chosen && id) chosen(*id);
    };
  }
}

void CardBehaviour::OnPointerDown(eng::ui::PointerEventData& e) {
  eng::GameObject* hit = e.pointerPressRaycast.gameObject.get();
  if (!hit) return;
  for (CardHolder* view : cardHolders)
    if (hit == &view->CardPosition().gameObject() ||
        hit->IsChildOf(&view->CardPosition().gameObject())) {
      Tap(*view);
      return;
    }
}

void CardBehaviour::Tap(CardHolder& view) {
  // find is used because operator[] would insert an empty entry, and WaitsForPick would then
  // report true.
  auto action = cardEvents_.find(&view);
  if (action != cardEvents_.end() && action->second) action->second();
}

bool CardBehaviour::PickedAfterObserve(Player& player, const Card& pickedCard) {
  bool local = player.VisualSeat == 0;
  if (local)
    if (eng::GameObject* hint = observeAndDrawHint.get()) hint->SetActive(false);
  CardHolder* picked = nullptr;
  // Only what is on view can go to the seat; a view put away leaves the card to the driver.
  if (!local) {
    // Other seats' cards are not matched by id: the first view stands in for the picked one and
    // takes on the card from the answer.
    if (!cardHolders.empty() && cardHolders.front()->gameObject().activeSelf()) {
      picked = cardHolders.front();
      picked->SetCard(pickedCard);
    }
  } else {
    for (CardHolder* view : cardHolders) {
      if (!view->gameObject().activeSelf()) continue;
      const Card& c = view->Card();
      if (c.Id == pickedCard.Id) {
        picked = view;
        break;
      }
    }
  }
  if (!picked) {
    Bug(kDebugSeverity, "there is no such card");
    return false;
  }
  // The copy for the hand is made while the picked view still stands in its slot, before the
  // flights below begin.
  player.DuplicateAndAddToHand(*picked);
  // Cards are turned over only when the picked card is known and is not a bomb; otherwise they fly
  // back as they are.
  bool faceDown = !pickedCard.Hidden && !IsBomb(pickedCard);
  for (CardHolder* view : cardHolders) {
    if (!view->gameObject().activeSelf()) continue;
    if (faceDown)
      view->FlipAndFlipBack(0, moveDuration * 0.25f, Face(view->Card().Type), Face(CardType::None),
                            {});
    GoBackToDrawPile(*view);
  }
  // The picked view was sent toward the pile with the rest, but it is hidden at once because its
  // copy now belongs to the hand.
  picked->gameObject().SetActive(false);
  if (CircularTimeDisplayer* ring = timeDisplayer.get()) ring->StopTime();
  // Started as a separate task, since this method returns its result without waiting for the fade.
  StartTask(Lighten());
  for (RectTransform* slot : observeAndPickPositions) slot->gameObject().SetActive(false);
  cardEvents_.clear();
  return true;
}

std::vector<CardHolder*> CardBehaviour::Shown() const {
  std::vector<CardHolder*> out;
  for (CardHolder* view : cardHolders)
    if (view->gameObject().activeSelf()) out.push_back(view);
  return out;
}

}  // namespace brimble
