#pragma once
#include "engine/ui/graphic.h"

namespace eng::ui {

// Draws the graphic of its node desaturated while enabled (locked or unavailable items).
class GreyEffect : public Component {
 public:
  void OnEnable() override {
    if (auto* g = gameObject().GetComponent<Graphic>()) g->SetGrey(true);
  }
  void OnDisable() override {
    if (auto* g = gameObject().GetComponent<Graphic>()) g->SetGrey(false);
  }
};

}  // namespace eng::ui
