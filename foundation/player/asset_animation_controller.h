#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/geometry.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/animation.h"
#include "foundation/model/currency.h"
#include "foundation/player/reward_sound.h"

namespace brimble {

// A burst of coin or gem icons that pops out where a reward was shown and flies into one
// counter of the top bar. Icons come from a pool that only grows; bursts may overlap, each
// taking its own idle icons.
class AssetAnimationController : public eng::Component {
 public:
  // Makes one icon as a child of `parent`; its scale as made is the template's scale.
  using IconFactory = std::function<eng::GameObject*(eng::GameObject& parent)>;

  ShopType type = ShopType::Coin;  // Coin plays the coin sounds, anything else the gem sounds
  Animation moveAnimation{0.5f, {}};
  Animation spawnAnimation{0.3f, {}};
  IconFactory objectToSpawn;
  int32_t minObjectCount = 5;
  int32_t minAssetValue = 100;
  int32_t maxObjectCount = 25;
  int32_t maxAssetValue = 5000;
  float radiusMultiplier = 30;
  float minimumDistanceFromEachOther = 10;
  float moveStartDelay = 0.3f;
  RewardSoundPlayer playSound;

  // Plays a burst from `start` into `target`, then runs `onComplete`. The caller runs the task
  // on a component of its own.
  eng::Task AddAssetsAnimation(eng::Handle<eng::ui::RectTransform> start,
                               eng::Handle<eng::ui::RectTransform> target, int32_t amount,
                               std::function<void()> onComplete);

  // Icons for an amount: minObjectCount up to minAssetValue, maxObjectCount from maxAssetValue,
  // linear between, rounded half to even.
  int32_t CalculateObjectCount(int32_t amount) const;

  const std::vector<eng::Handle<eng::GameObject>>& allObjects() const { return allObjects_; }
  const std::vector<eng::Handle<eng::GameObject>>& busyObjects() const { return busyObjects_; }
  int32_t IdleCount() const;

 private:
  // Takes `count` idle icons, making new ones as needed; fewer without a template.
  std::vector<eng::Handle<eng::GameObject>> TakeIcons(int32_t count);
  std::vector<eng::ui::Vec2> PickSpots(eng::ui::Vec2 centre, size_t count);
  bool IsBusy(const eng::GameObject* icon) const;
  void Release(const eng::GameObject* icon);
  void Play(RewardSound sound, bool overlap) const;

  std::vector<eng::Handle<eng::GameObject>> allObjects_;
  std::vector<eng::Handle<eng::GameObject>> busyObjects_;
  eng::ui::Vec3 templateScale_{1, 1, 1};
  bool hasTemplateScale_ = false;
};

}  // namespace brimble
