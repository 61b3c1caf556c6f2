#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "foundation/model/animation.h"

namespace brimble {

// A full-screen panel: open while its object is active. Opening slides it up from one panel
// height below and then hides `menu`, the screen it covers; closing shows `menu` again.
class PanelBehaviour : public eng::Component {
 public:
  eng::Handle<eng::GameObject> menu;  // may be empty
  Animation slideAnimation{0.35f, {}};

  void Close();
  bool IsSliding() const { return tween_.IsActive(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Tween tween_;
};

}  // namespace brimble
