#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"

namespace brimble {

// Lifts the shop's top background on screens that are not tall.
class ShopBehaviour : public eng::Component {
 public:
  static constexpr float kLift = 180;

  eng::Handle<eng::ui::RectTransform> shopTopBg;

  void Start() override { AdjustShopBgPosition(); }
  void AdjustShopBgPosition();
  // Screen height over width in whole numbers: 2 for 2400 by 1080, 1 for 1920 by 1080.
  float ScreenRatio() const;
};

}  // namespace brimble
