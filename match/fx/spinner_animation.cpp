/*
 * Plays the effect that passes hands around the table, as one chain of coroutines started by
 * SpinCards. Spin covers the local cards, lets Gather pull the table together, lets Turn rotate
 * the hands about a common pivot, and finally calls HandOver to rebuild them. Turn fills
 * distribution_ with giver, receiver and resting poses, and HandOver deals from it, so their order
 * is fixed. isPlaying_ tells OnDisable whether the effect was cut short and the hands need
 * restoring.
 */
#include "match/fx/spinner_animation.h"

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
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

// The local hand is recognised by its manager's type. The cast gives null for other hands, which
// is how the callers choose between local and remote handling.
PlayerCardsManager* Local(const SpinnerModel& m) {
  return dynamic_cast<PlayerCardsManager*>(m.CardsManager);
}

// Seats that left or died take no part.
bool Live(const SpinnerModel& m) {
  return m.Player && m.CardsManager && !m.Player->IsDead();
}

}  // namespace

void SpinnerAnimation::HideAfter(float seconds) {
  StartHidingLater(*this, *this, seconds);
}

void SpinnerAnimation::SpinCards(std::vector<SpinnerModel> models, TurnDirection direction) {
  SpinCards(std::move(models), direction, nullptr);
}

void SpinnerAnimation::SpinCards(std::vector<SpinnerModel> models, TurnDirection direction,
                                 std::function<void()> onEnd) {
  // Seats are filtered once, here. The coroutines rely on it and use Player and CardsManager of a
  // stored model without testing them again.
  models_.clear();
  for (SpinnerModel& m : models)
    if (Live(m)) models_.push_back(std::move(m));
  fx::PlaySound(AudioName::Spinner, true);
  gameObject().SetActive(true);
  isPlaying_ = true;
  // Turn adds its quarter turns to the pivot's current angle, and an earlier run can leave that
  // angle at, say, 180 degrees, so it starts again from zero.
  if (RectTransform* c = rotateCenter.get()) c->SetEulerAngles({0, 0, 0});
  distribution_.clear();
  if (eng::GameObject* wheel = VisualAnimation.get()) wheel->SetActive(false);
  StartTask(Spin(direction, std::move(onEnd)));
}

eng::Task SpinnerAnimation::Spin(TurnDirection direction, std::function<void()> onEnd) {
  const float d = playerAnimationDuration;
  auto local = std::find_if(models_.begin(), models_.end(),
                            [](const SpinnerModel& m) { return Local(m) != nullptr; });
  if (local != models_.end() && !local->Cards.empty()) {
    co_await FlipFaceDown(*local->CardsManager);
  } else {
    // Same length as the wait in FlipFaceDown, so the later steps start at the same moment with or
    // without the flip.
    co_await eng::Seconds{1};
  }
  for (SpinnerModel& m : models_) {
    if (Local(m)) {
      for (CardHolder* h : m.CardsManager->ActiveCardHolders()) {
        // Holder and image get opposite shifts of 2800 over the same time. For an upright,
        // unscaled holder they cancel out: the card seems to stay put while the holder it turns
        // with moves far away.
        eng::ui::DoAnchorPosY(h->Rect(), h->Rect().anchoredPosition().y + 2800, d);
        RectTransform& image = h->CardPosition();
        eng::ui::DoAnchorPosY(image, image.anchoredPosition().y - 2800, d);
      }
    } else {
      m.CardsManager->ReOrderCards(2.0f, 2.0f, d);
    }
  }
  // Gather waits for d seconds, which also covers the tweens started in the loop above.
  co_await Gather();
  if (eng::GameObject* wheel = VisualAnimation.get()) {
    wheel->SetActive(true);
    // Half a turn about y shows the wheel mirrored, so one picture serves both directions of play.
    RectTransform::Of(*wheel)->SetEulerAngles(
        {0, direction == TurnDirection::counterClockwise ? 180.0f : 0.0f, 0});
    // Falls inside the one-second wait below, so the sound starts about 0.35 s before the first
    // quarter turn.
    UiExtensions::DelayTask(
        *this, [] { fx::PlaySound(AudioName::Wheel); }, 0.65f);
  }
  co_await eng::Seconds{1};
  // Turn reports through this reference. It stays valid because Spin is suspended, with its locals
  // alive, until Turn returns.
  bool stuck = false;
  co_await Turn(direction, stuck);
  if (stuck) co_return;
  co_await eng::Seconds{0.6};
  HandOver();
  co_await eng::Seconds{0.6};
  if (eng::GameObject* wheel = VisualAnimation.get()) wheel->SetActive(false);
  fx::StopSound(AudioName::Spinner, 0.4f);
  // Cleared before the object is deactivated. Otherwise OnDisable would take this for an
  // interruption and restore positions over the hands just dealt.
  isPlaying_ = false;
  gameObject().SetActive(false);
  if (onEnd) onEnd();
}

// Flips the local cards from their faces to the common back. A card without a type uses the
// CardType::None texture, the same one as the back, and without cardTextures both textures are
// null. The wait is a fixed second, not tied to the end of the flips.
eng::Task SpinnerAnimation::FlipFaceDown(CardsManager& local) {
  auto back = cardTextures ? cardTextures->FindTextureForCardType(CardType::None) : nullptr;
  for (CardHolder* h : local.ActiveCardHolders()) {
    auto face = cardTextures
                    ? cardTextures->FindTextureForCardType(h->Card().Type.value_or(CardType::None))
                    : nullptr;
    h->FlipAndFlipBack(h->Rect().eulerAngles().z, 0.4f, face, back, nullptr);
  }
  co_await eng::Seconds{1};
}

eng::Task SpinnerAnimation::Gather() {
  const float d = playerAnimationDuration;
  RectTransform* point = scalePoint.get();
  // Must come before the row is attached: the shrink from 5 to 1 then carries the row down to a
  // fifth of its size.
  if (point) point->SetLocalScale(5.0f);
  for (SpinnerModel& m : models_) {
    if (m.Player->VisualSeat == 0)
      if (PlayerCardsManager* local = Local(m))
        if (RectTransform* row = local->HandOfCards(); row && point) {
          row->SetParent(&point->gameObject(), true);
          eng::ui::DoRotateZ(*row, 0, d);
          eng::ui::DoAnchorPos(*row, {0, -1010}, d);
        }
    if (m.Player->VisualSeat == 2) {
      RectTransform& hand = m.CardsManager->Rect();
      eng::ui::DoAnchorPosY(hand, hand.anchoredPosition().y - 67, d);
    }
  }
  if (point) eng::ui::DoScale(*point, 1.0f, d);
  co_await eng::Seconds{d};
}

// Hangs the hands on the pivot and turns it 90 degrees at a time, one quarter per seat travelled.
// Without a pivot or a driver it returns with distribution_ empty, and HandOver then has nothing
// to do.
eng::Task SpinnerAnimation::Turn(TurnDirection direction, bool& stuck) {
  RectTransform* centre = rotateCenter.get();
  GameplayManager* driver = gameplayManager.get();
  if (!centre || !driver) co_return;
  for (SpinnerModel& m : models_) {
    RectTransform* moving = &m.CardsManager->Rect();
    if (PlayerCardsManager* local = Local(m))
      if (RectTransform* row = local->HandOfCards()) moving = row;
    moving->SetParent(&centre->gameObject(), true);
  }
  std::map<Player*, int> steps;
  for (SpinnerModel& m : models_) {
    Player* receiver = driver->GetNextPlayer(*m.Player);
    // Counts the seats up to the receiver. If the next player is dead and the one after is alive,
    // s becomes 2 and the hand travels 180 degrees. The search gives up when the fourth candidate
    // is dead too, so it can't run forever.
    int s = 1;
    while (receiver && receiver->IsDead()) {
      if (s + 1 >= 5) {
        eng::Log::Error("stuck in loop. all players are dead");
        stuck = true;
        co_return;
      }
      receiver = driver->GetNextPlayer(*receiver);
      ++s;
    }
    if (!receiver) continue;
    distribution_.push_back({m.Player, receiver, {}});
    steps[m.Player] = s;
  }
  const float sign = direction == TurnDirection::clockwise ? -1.0f : 1.0f;
  auto left = [&steps] {
    return std::any_of(steps.begin(), steps.end(), [](const auto& e) { return e.second > 0; });
  };
  while (left()) {
    eng::ui::Vec3 e = centre->localEulerAngles();
    // FastBeyond360 lets the target pass a full circle: from 270 the pivot goes on to 360 instead
    // of being brought back into range.
    co_await eng::ui::DoLocalRotate(*centre, {e.x, e.y, e.z + sign * 90}, 0.8f,
                                    eng::RotateMode::FastBeyond360);
    for (SpinnerModel& m : models_) {
      auto it = steps.find(m.Player);
      if (it == steps.end() || it->second <= 0) continue;
      // A hand leaves the pivot once its own count is used up. With counts 1 and 2, the first is
      // released after one turn and the second rides on for another 90 degrees.
      if (--it->second == 0) m.CardsManager->ReturnToOriginalParent();
    }
  }
  for (SpinnerModel& receiver : models_) {
    auto dm =
        std::find_if(distribution_.begin(), distribution_.end(),
                     [&](const DistributionModel& x) { return x.TargetPlayer == receiver.Player; });
    if (dm == distribution_.end()) continue;
    CardsManager* giverHand = dm->ThisPlayer->GetCardsManager();
    if (!giverHand) continue;
    // The poses have to be read now, while the giver's cards lie where they came to rest, because
    // HandOver removes these holders. Card k takes the pose of holder k, and the shorter list sets
    // the number of entries.
    const std::vector<CardHolder*>& holders = giverHand->ActiveCardHolders();
    for (size_t k = 0; k < holders.size() && k < receiver.Cards.size(); ++k) {
      RectTransform& image = holders[k]->CardPosition();
      dm->CardData.push_back(
          {receiver.Cards[k], image.position(), image.eulerAngles(), image.lossyScale()});
    }
  }
  co_await eng::NextFrame{};
}

// Works in two passes because a player is usually giver and receiver at once. Emptying and filling
// in a single pass would throw away cards already dealt to a later giver.
void SpinnerAnimation::HandOver() {
  for (DistributionModel& dm : distribution_) {
    CardsManager* hand = dm.ThisPlayer->GetCardsManager();
    if (!hand) continue;
    hand->ReturnToOriginalPosition();
    // A copy, since removing cards changes the manager's own list during the loop.
    std::vector<CardHolder*> old = hand->ActiveCardHolders();
    for (CardHolder* h : old) hand->RemoveCardFromHand(*h, false, true);
    if (auto* local = dynamic_cast<PlayerCardsManager*>(hand))
      if (RectTransform* row = local->HandOfCards()) row->SetEulerAngles({0, 0, 0});
  }
  for (DistributionModel& dm : distribution_) {
    CardsManager* hand = dm.TargetPlayer->GetCardsManager();
    if (!hand) continue;
    for (const StoredData& s : dm.CardData)
      hand->CopyCardDetails(s.Card, s.Position, s.Rotation, s.LossyScale);
    hand->ReOrderCards(0.8f);
  }
}

void SpinnerAnimation::OnDisable() {
  if (!isPlaying_) return;
  isPlaying_ = false;
  fx::StopSound(AudioName::Spinner, 0.4f);
  // Stops a quarter turn still under way, so the pivot doesn't keep moving while the hands are put
  // back.
  if (RectTransform* c = rotateCenter.get()) eng::ui::KillTweens(*c);
  if (eng::GameObject* wheel = VisualAnimation.get()) wheel->SetActive(false);
  if (GameplayManager* driver = gameplayManager.get()) driver->RestoreCardPositions();
  for (const SpinnerModel& m : models_)
    if (PlayerCardsManager* local = Local(m)) {
      local->ResetToDefault();
      local->ReOrderCards(0, false);
      if (RectTransform* row = local->HandOfCards()) row->SetEulerAngles({0, 0, 0});
    }
}

}  // namespace brimble
