#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/model/animation.h"
#include "foundation/ui/buttons/bottom_bar_parts.h"

namespace brimble {

// The bobbing bubble that tells the player something waits in the shop (the daily reward or an
// unseen limited-time offer). The bottom bar shows it beside the shop's button on other pages.
class DailyRewardHint : public eng::Component, public DailyRewardHintView {
 public:
  static constexpr float kRise = 50;

  Animation movementAnimation{1.2f, {}};
  eng::Handle<eng::ui::Text> hintText;

  bool IsActive() const override { return active_; }
  void Activate(const std::string& text);
  void Deactivate();
  void MoveBackAndForth();

  void Start() override { MoveBackAndForth(); }
  void OnDestroy() override;

  const eng::Tween& activeTween() const { return activeTween_; }

 private:
  bool active_ = false;
  eng::ui::Vec3 start_, end_;
  eng::Tween activeTween_;
};

}  // namespace brimble
