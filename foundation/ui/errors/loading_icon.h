#pragma once
#include "engine/core/component.h"
#include "foundation/model/animation.h"

namespace brimble {

// The loading overlay's spinner: one full turn clockwise per turn's duration, for as long as
// it is shown.
class LoadingIcon : public eng::Component {
 public:
  Animation turnAnimation{1.0f, eng::EaseType::Linear};

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brimble
