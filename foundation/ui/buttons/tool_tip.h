#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/ui/buttons/custom_button.h"

namespace brimble {

// A profile button beside the avatar that does what a tap on the avatar does, with a tooltip
// bubble that the scene opens and closes.
class ToolTip : public eng::Component {
 public:
  eng::Handle<CustomButton> profile;
  eng::Handle<CustomButton> avatarHolder;
  eng::Handle<eng::GameObject> tooltip;  // the bubble shown and hidden

  void OpenTooltips();
  void CloseToolTips();

  void Start() override;
};

}  // namespace brimble
