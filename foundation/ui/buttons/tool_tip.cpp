/*
 * Forwards profile clicks to the avatar's click listeners and switches the tooltip bubble on or
 * off.
 */
#include "foundation/ui/buttons/tool_tip.h"

namespace brimble {

void ToolTip::Start() {
  CustomButton* button = profile.get();
  if (!button) return;
  // The listener captures this handle, not the component, and checks it at each click.
  eng::Handle<CustomButton> avatar = avatarHolder;
  button->onClick().AddListener([avatar] {
    if (avatar) avatar->onClick().Invoke();
  });
}

void ToolTip::OpenTooltips() {
  if (eng::GameObject* bubble = tooltip.get()) bubble->SetActive(true);
}

void ToolTip::CloseToolTips() {
  if (eng::GameObject* bubble = tooltip.get()) bubble->SetActive(false);
}

}  // namespace brimble
