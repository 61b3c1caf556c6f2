#pragma once
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "foundation/ui/popups/popup_behaviour.h"

namespace brimble {

// The main menu's weekly hint: a popup that shows a copy of the weekly quests' button above its
// dimming, where the original stands, and hides the original meanwhile.
class WeeklyTaskHint : public PopupBehaviour {
 public:
  eng::Handle<eng::GameObject> originalButton;
  // Lays out the copy under the hint; the same builder made the original.
  std::function<eng::GameObject*(eng::GameObject& parent)> makeCopy;

  eng::GameObject* copy() const { return copy_.get(); }

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  eng::Handle<eng::GameObject> copy_;
};

}  // namespace brimble
