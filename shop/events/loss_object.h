#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"

namespace brimble {

// One loss marker of the attempt panel: its frame, and the mark of a loss used up.
class LossObject : public eng::Component {
 public:
  static constexpr float kFadeInSeconds = 0.6f;
  static constexpr float kShrinkSeconds = 1.2f;
  static constexpr float kStartScale = 5;

  eng::Handle<eng::GameObject> box;
  eng::Handle<eng::ui::Image> isLostIcon;

  void SetToLost();
  void SetToNotLost();
  // The mark drops in: from five times its size and transparent to its place.
  void SetToLostAnimation();
  bool IsLost() const;

  void OnEnable() override;
};

}  // namespace brimble
