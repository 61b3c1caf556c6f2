#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"

namespace brimble {

// On the start-up screen, which covers the whole screen: while it shows, what lies behind it
// is faded out, so that no frame of the load bar draws the menu beneath it as well.
class StartUpCover : public eng::Component {
 public:
  eng::Handle<eng::ui::CanvasGroup> behind;

  void OnEnable() override { Show(false); }
  void OnDisable() override { Show(true); }

 private:
  void Show(bool on) {
    if (eng::ui::CanvasGroup* group = behind.get()) group->SetAlpha(on ? 1.0f : 0.0f);
  }
};

}  // namespace brimble
