/*
 * Draws the living players' cards into a vortex and sends them out again as new hands. Play runs
 * the sequence: Pass(true) launches the cards inwards in waves, Refill changes the hands, and
 * Pass(false) launches them outwards. The card tweens are gathered in tweens_ so that FinishTweens
 * can complete them together, both between the passes and when the effect is interrupted.
 */
#include "match/fx/tornado_animation.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "match/engine/card_holder.h"
#include "match/engine/cards_manager.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/hide_later.h"
#include "match/engine/player.h"
#include "match/engine/player_cards_manager.h"
#include "match/fx/fx_kit.h"

namespace brimble {

using eng::ui::RectTransform;

namespace {

// Seats that left or died take no part: they neither give nor get cards.
CardsManager* LiveHand(const TornadoAnimationModel& m) {
  // Asked anew at each step, so a player who dies during the effect drops out of the steps that
  // follow.
  if (!m.Player || m.Player->IsDead()) return nullptr;
  return m.Player->GetCardsManager();
}

}  // namespace

void TornadoAnimation::HideAfter(float seconds) {
  StartHidingLater(*this, *this, seconds);
}

// The returned reference holds until the next Record, because a growing vector may move its
// elements.
eng::Tween& TornadoAnimation::Record(eng::Tween tween) {
  tweens_.push_back(std::move(tween));
  return tweens_.back();
}

void TornadoAnimation::PlayTornadoAnimation(std::vector<TornadoAnimationModel> models) {
  // A tornado still on screen is put away first.
  gameObject().SetActive(false);
  models_.clear();
  for (TornadoAnimationModel& m : models) models_.push_back({std::move(m), {}});
  // Raised after the old run has been deactivated, so that run's OnDisable can't lower it for the
  // new one.
  isPlaying_ = true;
  gameObject().SetActive(true);
  fx::PlaySound(AudioName::Tornado, true);
  StartTask(Play());
}

eng::Task TornadoAnimation::Play() {
  RectTransform& vortex = *RectTransform::Of(gameObject());
  vortex.SetLocalScale(0.0f);
  eng::ui::DoScale(vortex, 1.5f, 1.6f);
  co_await eng::Seconds{0.8};
  co_await Pass(true);
  co_await eng::Seconds{0.4};
  Refill();
  // The last wave started only about 0.6 s ago, while an inward flight takes up to 1.8 s. The
  // tweens left over must end here, or they would pull against the outward moves.
  FinishTweens();
  co_await Pass(false);
  eng::ui::DoScale(vortex, 0.0f, 1.6f);
  fx::StopSound(AudioName::Tornado, 1.2f);
  co_await eng::Seconds{1.6};
  for (Model& m : models_)
    if (CardsManager* hand = LiveHand(m.data)) hand->ReOrderCards(true);
  co_await eng::Seconds{0.8};
  tweens_.clear();
  isPlaying_ = false;
  gameObject().SetActive(false);
}

// A wave moves at most one card per seat, and waves start 0.2 s apart. The largest card count sets
// their number: counts 3 and 5 give five waves, spread over one second.
eng::Task TornadoAnimation::Pass(bool in) {
  size_t waves = 0;
  for (const Model& m : models_)
    if (LiveHand(m.data)) waves = std::max(waves, m.data.Cards.size());
  for (Model& m : models_) {
    m.holders.clear();
    CardsManager* hand = LiveHand(m.data);
    if (!hand) continue;
    std::vector<CardHolder*> copy = hand->ActiveCardHolders();
    // A copy is shuffled, so the cards fly in random order while the hand keeps its own. It is
    // stored as handles because a card can disappear between two waves.
    UiExtensions::Shuffle(copy, engine().random());
    for (CardHolder* h : copy) m.holders.emplace_back(h);
  }
  for (size_t i = 0; i < waves; ++i) {
    for (Model& m : models_) {
      CardsManager* hand = LiveHand(m.data);
      if (!hand || hand->ActiveCardHolders().size() <= i || m.holders.size() <= i) continue;
      CardHolder* h = m.holders[i].get();
      if (!h) continue;
      if (in) {
        MoveIn(*h, m.data.Player->VisualSeat, 0.9f);
      } else {
        StartTask(MoveOut(m.holders[i], 0.6f));
      }
    }
    co_await eng::Seconds{0.2};
  }
}

// The holder jumps to the centre while its image is put back where it was on screen. Shrinking and
// turning the holder then carries the image inwards in a spiral. The image's position must be read
// before the holder moves.
void TornadoAnimation::MoveIn(CardHolder& holder, int visualSeat, float d) {
  RectTransform& image = holder.CardPosition();
  eng::ui::Vec3 was = image.position();
  if (RectTransform* c = center.get()) holder.Rect().SetPosition(c->position());
  image.SetPosition(was);
  Record(eng::ui::DoLocalRotate(image, {45, 0, 0}, d));
  // The local card is lifted within an eighth of the time, about 0.11 s of 0.9 s. Other seats skip
  // the lift and take twice as long, 1.8 s.
  if (visualSeat == 0) {
    Record(eng::ui::DoAnchorPos(image, {0, 500}, d * 0.125f));
  } else {
    d *= 2;
  }
  Record(eng::ui::DoScale(holder.Rect(), 0.0f, d));
  float z = holder.Rect().localEulerAngles().z;
  // The target is the same orientation one full turn away, such as 30 to -330. Without
  // FastBeyond360 there would be no visible spin.
  Record(eng::ui::DoLocalRotate(holder.Rect(), {0, 0, z - 360}, d, eng::RotateMode::FastBeyond360));
}

// Resets the hidden card to its place in the hand, shows it a frame later with the image at the
// centre, and lets it fly home after one more frame. The handle is resolved again after each wait,
// as the card may be gone by then.
eng::Task TornadoAnimation::MoveOut(eng::Handle<CardHolder> holder, float d) {
  if (CardHolder* h = holder.get()) {
    h->gameObject().SetActive(false);
    h->ReturnToOriginalPosition(0);
  }
  co_await eng::NextFrame{};
  if (CardHolder* h = holder.get()) {
    h->gameObject().SetActive(true);
    if (RectTransform* c = center.get()) h->CardPosition().SetPosition(c->position());
  }
  co_await eng::NextFrame{};
  if (CardHolder* h = holder.get()) {
    h->ReturnToOriginalPosition(d);
    Record(h->SetRandomRotation(d));
  }
}

void TornadoAnimation::Refill() {
  for (Model& m : models_) {
    CardsManager* hand = LiveHand(m.data);
    if (!hand) continue;
    auto* local = dynamic_cast<PlayerCardsManager*>(hand);
    if (local)
      if (RectTransform* row = local->HandOfCards()) row->SetEulerAngles({0, 0, 0});
    int count = static_cast<int>(m.data.Cards.size());
    if (hand->CardCount() != count) hand->ChangeCards(count, false);
    // Other seats need just the right number of cards; faces are set for seat 0 alone.
    if (m.data.Player->VisualSeat != 0) continue;
    std::stable_sort(m.data.Cards.begin(), m.data.Cards.end(), [](const Card& a, const Card& b) {
      return static_cast<int>(a.Type.value_or(CardType::None)) <
             static_cast<int>(b.Type.value_or(CardType::None));
    });
    const std::vector<CardHolder*>& holders = hand->ActiveCardHolders();
    // Bounded by both lists, in case the number of holders differs from the number of cards.
    for (size_t k = 0; k < holders.size() && k < m.data.Cards.size(); ++k) {
      const Card& card = m.data.Cards[k];
      holders[k]->SetCard(card);
      if (cardTextures)
        holders[k]->SetCardTexture(
            cardTextures->FindTextureForCardType(card.Type.value_or(CardType::None)));
    }
  }
}

void TornadoAnimation::FinishTweens() {
  // The list is emptied before the loop, since completing a tween can run callbacks and those may
  // record new ones. Kill(true) jumps to the end value instead of stopping halfway.
  std::vector<eng::Tween> all = std::move(tweens_);
  tweens_.clear();
  for (eng::Tween& t : all)
    if (t.IsActive()) t.Kill(true);
}

void TornadoAnimation::OnDisable() {
  if (!isPlaying_) return;
  isPlaying_ = false;
  fx::StopSound(AudioName::Tornado, 0.4f);
  // Comes before the positions are restored, so that no recorded tween moves a card afterwards.
  FinishTweens();
  if (GameplayManager* driver = gameplayManager.get()) driver->RestoreCardPositions();
}

}  // namespace brimble
