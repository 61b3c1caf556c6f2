/*
 * Gives the popups their access to a button's click event; SetClickAction drops the earlier
 * listeners first, so a reused button doesn't run its former action too.
 */
#include "foundation/ui/popups/popup_button.h"

namespace brimble {

PopupButton* AddPopupButton(eng::GameObject& object) {
  return object.AddComponent<PopupButton>();
}

eng::ui::Event<>& ClickEvent(PopupButton& button) {
  return button.onClick();
}

void SetClickAction(PopupButton& button, std::function<void()> action) {
  eng::ui::Event<>& click = ClickEvent(button);
  click.RemoveAllListeners();
  click.AddListener(std::move(action));
}

}  // namespace brimble
