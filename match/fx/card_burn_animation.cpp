/*
 * Plays the burning of cards as a chain of coroutines, each of which opens with MatchBox. An empty
 * list leads to Puff, another seat's cards to Other, and the local hand to Local, which also
 * shrinks the hand to fit and restores it. Other and Local share Burn, whose effects are taken off
 * card by card in Clean. The isPlaying_ flag ties this to OnDisable: the coroutines clear it
 * before hiding the object, so finding it still set there means the animation was cut short and
 * has to be undone.
 */
#include "match/fx/card_burn_animation.h"

#include <algorithm>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "match/engine/card_holder.h"
#include "match/engine/cards_manager.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/hide_later.h"
#include "match/engine/hierarchy_position.h"
#include "match/engine/player.h"
#include "match/engine/player_card_holder.h"
#include "match/engine/player_cards_manager.h"
#include "match/fx/fx_kit.h"

namespace brimble {

using eng::ui::RectTransform;
using eng::ui::Vec2;

namespace {

// The coroutines outlive the call that starts them, so they hold handles, which can be tested
// after each wait, in place of raw pointers.
template <class T>
std::vector<eng::Handle<T>> Handles(const std::vector<T*>& list) {
  std::vector<eng::Handle<T>> out;
  for (T* x : list) out.emplace_back(x);
  return out;
}

// Indexed by the target's visual seat, and added to the puff's anchored position.
constexpr Vec2 kPuffOffsets[4] = {{0, -150}, {100, 0}, {0, 100}, {-100, 0}};

}  // namespace

float CardBurnAnimation::FitScale(int cards, float aspect) {
  if (cards <= 0) return 1;
  // Up to seven cards fit at full size at the reference aspect of 0.42857143, and a wider screen
  // allows more. Ten cards give 0.7 at that aspect and about 0.92 at 0.5625. The result never
  // exceeds 1, and an empty hand also gets 1.
  return std::min(1.0f, 7.0f / static_cast<float>(cards) * (aspect / 0.42857143f));
}

void CardBurnAnimation::Awake() {
  // MatchBox squeezes the box to zero height, so its full size has to be noted before the first
  // run.
  if (RectTransform* box = animationBox.get()) animationBoxSizeDelta_ = box->sizeDelta();
}

void CardBurnAnimation::HideAfter(float seconds) {
  StartHidingLater(*this, *this, seconds);
}

void CardBurnAnimation::Begin() {
  gameObject().SetActive(true);
  if (RectTransform* puff = puffAnimation.get()) puff->gameObject().SetActive(false);
  isPlaying_ = true;
}

void CardBurnAnimation::BurnCards(std::vector<CardHolder*> holders, CardsManager& hand,
                                  std::function<void()> onComplete) {
  // The local hand needs scaling, so it is recognised by its type and sent on, and callers can use
  // this one entry for any seat.
  if (auto* local = dynamic_cast<PlayerCardsManager*>(&hand)) {
    BurnCardsWithScaling(*local, std::move(holders), std::move(onComplete));
    return;
  }
  Begin();
  if (holders.empty()) {
    StartTask(Puff(eng::Handle<CardsManager>(&hand)));
    return;
  }
  StartTask(Other(Handles(holders), std::move(onComplete)));
}

void CardBurnAnimation::BurnCardsWithScaling(PlayerCardsManager& hand,
                                             std::vector<CardHolder*> holders,
                                             std::function<void()> onComplete) {
  Begin();
  if (holders.empty()) {
    StartTask(Puff(eng::Handle<CardsManager>(&hand)));
    return;
  }
  local_ = eng::Handle<PlayerCardsManager>(&hand);
  StartTask(Local(local_, Handles(holders), std::move(onComplete)));
}

eng::Task CardBurnAnimation::MatchBox() {
  if (eng::GameObject* parent = animationParent.get()) {
    // Switching off and on again makes the parent start afresh if it was left active by an earlier
    // run.
    parent->SetActive(false);
    parent->SetActive(true);
  }
  RectTransform* box = animationBox.get();
  if (box) {
    // The box opens from zero height. With the waits of 0.2 and 2.4 seconds and the 0.4 second
    // closing, the whole step takes about 3 seconds.
    box->SetSizeDelta({animationBoxSizeDelta_.x, 0});
    eng::ui::DoSizeDelta(*box, animationBoxSizeDelta_, 0.4f).SetEase(eng::EaseType::OutBack);
  }
  co_await eng::Seconds{0.2};
  fx::PlaySound(AudioName::MatchLight);
  co_await eng::Seconds{2.4};
  if (RectTransform* b = animationBox.get())
    co_await eng::ui::DoSizeDelta(*b, {animationBoxSizeDelta_.x, 0}, 0.4f)
        .SetEase(eng::EaseType::InBack);
  if (eng::GameObject* parent = animationParent.get()) parent->SetActive(false);
}

eng::Task CardBurnAnimation::Puff(eng::Handle<CardsManager> hand) {
  co_await MatchBox();
  fx::PlaySound(AudioName::BurnSameNotBurned);
  if (RectTransform* puff = puffAnimation.get()) {
    puff->gameObject().SetActive(true);
    if (CardsManager* h = hand.get()) {
      puff->SetPosition(h->Rect().position());
      Player* seat = h->GetPlayer();
      // A seat number outside the table is clamped, so 5 uses the last offset, and a hand without
      // a player uses the first.
      int k = seat ? std::clamp(seat->VisualSeat, 0, 3) : 0;
      puff->SetAnchoredPosition(puff->anchoredPosition() + kPuffOffsets[k]);
    }
  }
  co_await eng::Seconds{0.8};
  if (RectTransform* puff = puffAnimation.get()) puff->gameObject().SetActive(false);
  isPlaying_ = false;
  gameObject().SetActive(false);
}

eng::Task CardBurnAnimation::Burn(std::vector<eng::Handle<CardHolder>> holders) {
  fx::PlaySound(AudioName::BurnSame);
  // Remembered so that OnDisable can clean these cards if the burn is interrupted.
  burning_ = holders;
  for (const auto& handle : holders) {
    CardHolder* h = handle.get();
    if (!h) continue;
    RectTransform& image = h->CardPosition();
    bool local = dynamic_cast<PlayerCardHolder*>(h) != nullptr;
    eng::ui::DoAnchorPosY(image, image.anchoredPosition().y + 400, animationDuration)
        .SetEase(eng::EaseType::OutBack);
    eng::ui::DoScale(image, local ? 1.5f : 1.8f, animationDuration).SetEase(eng::EaseType::OutBack);
    eng::ui::RawImage* icon = h->cardIcon.get();
    if (!icon) continue;
    auto* burn = icon->gameObject().AddComponent<eng::ui::BurnEffect>();
    burn->preset = burnAnimation;
    auto* tweener = icon->gameObject().AddComponent<eng::ui::EffectTweener>();
    tweener->duration = animationDuration;
    tweener->loops = 1;
    if (eng::ui::RawImage* copied = h->copiedIcon.get(); copied && local)
      if (copied->gameObject().activeSelf()) {
        burn->Replicate(copied->gameObject());
        copied->gameObject().AddComponent<eng::ui::EffectTweener>()->duration = animationDuration;
        copied->gameObject().GetComponent<eng::ui::EffectTweener>()->Play();
      }
    // The callback can fire after the card or this animation is gone, so it holds the card by
    // handle and is bound to this object's life.
    tweener->onComplete = eng::BindAlive(this, [handle](CardBurnAnimation* s) {
      if (CardHolder* x = handle.get()) s->Clean(*x);
    });
    tweener->Play();
  }
  co_await eng::Seconds{animationDuration};
  // The wait matches the tweeners' duration, so by now the cards need no rescue from OnDisable.
  burning_.clear();
}

// Takes the effect off a burned card and puts its picture back, hidden, for its next use.
void CardBurnAnimation::Clean(CardHolder& holder) {
  for (eng::ui::RawImage* icon : {holder.cardIcon.get(), holder.copiedIcon.get()}) {
    if (!icon) continue;
    if (auto* t = icon->gameObject().GetComponent<eng::ui::EffectTweener>()) {
      // Cleared first, so that the tweener being removed cannot call back into Clean.
      t->onComplete = nullptr;
      t->Destroy();
    }
    if (auto* b = icon->gameObject().GetComponent<eng::ui::BurnEffect>()) {
      b->SetEnabled(false);
      b->Destroy();
    }
  }
  holder.gameObject().SetActive(false);
  holder.ReturnIcon(0);
}

eng::Task CardBurnAnimation::Other(std::vector<eng::Handle<CardHolder>> holders,
                                   std::function<void()> onComplete) {
  co_await MatchBox();
  co_await Burn(holders);
  // The callback runs while isPlaying_ is still set; Local calls its own only after clearing the
  // flag and hiding the object.
  if (onComplete) onComplete();
  isPlaying_ = false;
  gameObject().SetActive(false);
}

eng::Task CardBurnAnimation::Local(eng::Handle<PlayerCardsManager> hand,
                                   std::vector<eng::Handle<CardHolder>> holders,
                                   std::function<void()> onComplete) {
  co_await MatchBox();
  PlayerCardsManager* h = hand.get();
  RectTransform* row = h ? h->HandOfCards() : nullptr;
  RectTransform* point = h ? h->ScalePoint() : nullptr;
  if (h && row && point) {
    // Stored before the row moves under the scale point, so that it can return to its old parent
    // and place.
    StoreHierarchyPosition(row->gameObject());
    row->SetParent(&point->gameObject(), true);
    // This fallback equals FitScale's reference aspect, so without a usable canvas only the card
    // count matters.
    float aspect = 0.42857143f;
    if (auto* canvas = gameObject().GetComponentInParent<eng::ui::Canvas>(true)) {
      Vec2 size = RectTransform::Of(canvas->gameObject())->size();
      if (size.y > 0) aspect = size.x / size.y;
    }
    eng::ui::DoScale(*point, FitScale(h->CardCount(), aspect), 0.6f);
    eng::ui::DoRotateZ(*row, 0, 0.6f);
    co_await eng::Seconds{0.7};
  }
  co_await Burn(holders);
  // The hand may have gone during the burn, so it is fetched again after the wait.
  h = hand.get();
  if (!h) co_return;
  for (const auto& x : holders)
    if (CardHolder* c = x.get(); c && h->IndexOf(c) >= 0) h->RemoveCardFromHand(*c, false, true);
  if (point && row) {
    eng::ui::DoScale(*point, 1.0f, 0.6f);
    eng::ui::DoScale(*row, 1.0f, 0.6f);
    co_await eng::Seconds{0.7};
    h = hand.get();
    if (!h) co_return;
    if (HasHierarchyPosition(row->gameObject())) {
      RestoreParent(row->gameObject());
      RestoreSiblingIndex(row->gameObject());
    }
  }
  h->ReOrderCards(true);
  isPlaying_ = false;
  local_ = nullptr;
  gameObject().SetActive(false);
  if (onComplete) onComplete();
}

void CardBurnAnimation::OnDisable() {
  if (!isPlaying_) return;
  // Cleared before anything else, so a second disabling does not repeat the repair.
  isPlaying_ = false;
  // The scene going away takes the hands with it: nothing to put back.
  if (gameObject().destroying()) return;
  // Cards caught burning leave the hand burnt, with their pictures whole again.
  for (const auto& handle : burning_)
    if (CardHolder* h = handle.get()) Clean(*h);
  burning_.clear();
  if (PlayerCardsManager* local = local_.get())
    if (RectTransform* row = local->HandOfCards(); row && HasHierarchyPosition(row->gameObject())) {
      RestoreParent(row->gameObject());
      RestoreSiblingIndex(row->gameObject());
    }
  local_ = nullptr;
  if (GameplayManager* driver = gameplayManager.get()) driver->RestoreCardPositions();
  if (PlayerCardsManager* local = dynamic_cast<PlayerCardsManager*>(
          gameplayManager ? gameplayManager->playerCardsManager.get() : nullptr))
    local->ResetToDefault();
}

}  // namespace brimble
