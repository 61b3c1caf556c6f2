/*
 * Plays a reward burst: an amount is turned into an icon count, that many idle icons are taken
 * from the pool, each gets a random spot around the start, and they pop out and then fly to the
 * target. The pool is one list of all icons and one of busy ones; an icon is busy from TakeIcons
 * until its landing calls Release, which is how overlapping bursts stay apart. AddAssetsAnimation
 * is a coroutine that can outlive its controller, so it checks a handle to it after waits.
 */
#include "foundation/player/asset_animation_controller.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/player/player_log_lines.h"

namespace brimble {

// With the default fields, 2550 gives t = 2450 / 4900 = 0.5 and so 0.5 * 20 + 5 = 15 icons.
// Amounts under 100 keep t at 0 and give 5; 9000 is capped to 5000 and gives 25.
int32_t AssetAnimationController::CalculateObjectCount(int32_t amount) const {
  float t = 0;
  if (amount >= minAssetValue && maxAssetValue > minAssetValue) {
    t = static_cast<float>(std::min(amount, maxAssetValue) - minAssetValue) /
        static_cast<float>(maxAssetValue - minAssetValue);
  } else if (amount >= minAssetValue) {
    t = 1;  // a degenerate range: everything at or above it is large
  }
  float count =
      t * static_cast<float>(maxObjectCount - minObjectCount) + static_cast<float>(minObjectCount);
  return static_cast<int32_t>(std::nearbyint(count));  // the default mode rounds half to even
}

int32_t AssetAnimationController::IdleCount() const {
  int32_t idle = 0;
  for (const auto& icon : allObjects_) {
    if (icon && !IsBusy(icon.get())) ++idle;
  }
  return idle;
}

bool AssetAnimationController::IsBusy(const eng::GameObject* icon) const {
  return std::any_of(busyObjects_.begin(), busyObjects_.end(),
                     [icon](const auto& busy) { return busy.get() == icon; });
}

// Also sweeps out handles whose icons have been destroyed, so the busy list does not gather dead
// entries.
void AssetAnimationController::Release(const eng::GameObject* icon) {
  std::erase_if(busyObjects_, [icon](const auto& busy) { return !busy || busy.get() == icon; });
}

void AssetAnimationController::Play(RewardSound sound, bool overlap) const {
  PlayRewardSound(playSound, sound, overlap);
}

std::vector<eng::Handle<eng::GameObject>> AssetAnimationController::TakeIcons(int32_t count) {
  std::erase_if(allObjects_, [](const auto& icon) { return !icon; });
  // Grows the pool only by what is lacking. When the factory is unset or returns null, the loop
  // ends and the burst goes on with the idle icons there are.
  while (IdleCount() < count) {
    eng::GameObject* made = objectToSpawn ? objectToSpawn(gameObject()) : nullptr;
    if (!made) {
      eng::Log::Error(kNoObjectToSpawn);
      break;
    }
    // Read once, from the first icon made and before any tween has scaled it; pooled icons come
    // back with whatever scale their last flight left.
    if (!hasTemplateScale_) {
      if (auto* rect = eng::ui::RectTransform::Of(made)) templateScale_ = rect->localScale();
      hasTemplateScale_ = true;
    }
    made->SetActive(false);
    allObjects_.emplace_back(made);
  }
  std::vector<eng::Handle<eng::GameObject>> taken;
  const bool coin = type == ShopType::Coin;
  for (const auto& icon : allObjects_) {
    if (static_cast<int32_t>(taken.size()) >= count) break;
    if (!icon || IsBusy(icon.get())) continue;
    // One pop for every fourth icon: 15 icons sound at the 1st, 5th, 9th and 13th.
    if (taken.size() % 4 == 0) Play(coin ? RewardSound::CoinPop : RewardSound::GemPop, true);
    // Marked busy at once, so another burst cannot take the same icon while this one waits.
    busyObjects_.push_back(icon);
    taken.push_back(icon);
  }
  return taken;
}

std::vector<eng::ui::Vec2> AssetAnimationController::PickSpots(eng::ui::Vec2 centre, size_t count) {
  // The square's half side grows with the root of the count, which keeps the area per icon
  // constant: 25 icons give 30 * 5 = 150.
  const float r = radiusMultiplier * std::sqrt(static_cast<float>(count));
  auto& random = engine().random();
  std::vector<eng::ui::Vec2> spots;
  for (size_t i = 0; i < count; ++i) {
    auto draw = [&] {
      return eng::ui::Vec2{random.Range(centre.x - r, centre.x + r),
                           random.Range(centre.y - r, centre.y + r)};
    };
    auto tooClose = [&](eng::ui::Vec2 spot) {
      return std::any_of(spots.begin(), spots.end(), [&](eng::ui::Vec2 other) {
        return std::abs(other.x - spot.x) < minimumDistanceFromEachOther;
      });
    };
    eng::ui::Vec2 spot = draw();
    int redraws = 0;
    // Redraws are capped at 101, so a crowded area cannot hang the frame. The last draw is then
    // kept and an error logged, which still leaves one spot per icon for the caller to index.
    while (tooClose(spot) && redraws <= 100) {
      spot = draw();
      ++redraws;
    }
    if (tooClose(spot)) eng::Log::Error(kNoSpawnLocation);
    spots.push_back(spot);
  }
  return spots;
}

eng::Task AssetAnimationController::AddAssetsAnimation(eng::Handle<eng::ui::RectTransform> start,
                                                       eng::Handle<eng::ui::RectTransform> target,
                                                       int32_t amount,
                                                       std::function<void()> onComplete) {
  eng::Handle<AssetAnimationController> self(this);
  std::vector<eng::Handle<eng::GameObject>> icons = TakeIcons(CalculateObjectCount(amount));
  // Without a start, the burst comes from the controller's own position.
  const eng::ui::Vec3 origin =
      start ? start->position() : eng::ui::RectTransform::Of(gameObject())->position();
  std::vector<eng::ui::Vec2> spots = PickSpots({origin.x, origin.y}, icons.size());

  // Pop-out: two icons at a time, half a pop-out apart.
  const Animation spawn = spawnAnimation;
  for (size_t i = 0; i < icons.size(); ++i) {
    if (!self) co_return;
    if (auto* rect = eng::ui::RectTransform::Of(icons[i].get())) {
      rect->SetPosition({origin.x, origin.y, 0});
      rect->SetLocalScale(templateScale_ * 0.25f);
      icons[i]->SetActive(true);
      eng::ui::DoScale(*rect, templateScale_ * 0.75f, spawn.Duration).SetEase(spawn.Ease);
      eng::ui::DoMove(*rect, {spots[i].x, spots[i].y, 0}, spawn.Duration).SetEase(spawn.Ease);
    }
    // Waits after each second icon: with the default 0.3 seconds, pairs start 0.15 seconds apart.
    if (i % 2 == 1) co_await eng::Seconds{spawn.Duration / 2};
  }

  co_await eng::Seconds{moveStartDelay};
  if (!self) co_return;

  // Flight: one icon a frame; the burst ends when the last has arrived.
  struct Flight {
    size_t arrived = 0;
  };
  // Shared with the landing callbacks, which can run after this coroutine's frame has gone.
  auto flight = std::make_shared<Flight>();
  const bool coin = type == ShopType::Coin;
  const Animation move = moveAnimation;
  for (size_t i = 0; i < icons.size(); ++i) {
    if (!self) co_return;
    auto* rect = eng::ui::RectTransform::Of(icons[i].get());
    eng::Handle<eng::GameObject> icon = icons[i];
    auto land =
        eng::BindAlive(self.get(), [icon, flight, coin](AssetAnimationController* controller) {
          controller->Release(icon.get());
          // The old value is tested, so only the first icon to land plays the received sound,
          // while each landing is counted.
          if (flight->arrived++ == 0) {
            controller->Play(coin ? RewardSound::CoinReceived : RewardSound::GemReceived, false);
          }
        });
    auto arrive = [icon, land] {
      if (icon) icon->SetActive(false);
      land();
    };
    // An icon that cannot fly counts as arrived at once; otherwise the final wait below would
    // never reach the full count.
    if (!rect || !target) {
      arrive();
    } else {
      eng::ui::DoScale(*rect, target->localScale(), move.Duration).SetEase(move.Ease);
      // Arrival hangs on the move tween alone; the scale tween beside it reports nothing.
      eng::ui::DoMove(*rect, target->position(), move.Duration).SetEase(move.Ease).OnKill(arrive);
    }
    if (i + 1 < icons.size()) co_await eng::NextFrame{};
  }
  while (flight->arrived < icons.size()) co_await eng::NextFrame{};
  if (onComplete) onComplete();
}

}  // namespace brimble
