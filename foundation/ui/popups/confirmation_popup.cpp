/*
 * Asks one question at a time and runs the action stored for it. Awake connects the button once,
 * each opening replaces onConfirm_, Confirm consumes it, and OnHidden clears it.
 */
#include "foundation/ui/popups/confirmation_popup.h"

#include <string>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace brimble {

// Adding the listener here rather than on opening keeps one click from running Confirm several
// times after repeated openings.
void ConfirmationPopup::Awake() {
  PopupButton* button = confirmButton.get();
  if (!button) return;
  ClickEvent(*button).AddListener(eng::BindAlive(this, &ConfirmationPopup::Confirm));
}

void ConfirmationPopup::Confirm() {
  // Taken before closing, which drops it.
  std::function<void()> action = std::move(onConfirm_);
  // A moved-from std::function has an unspecified state, so it's emptied explicitly.
  onConfirm_ = nullptr;
  if (action) action();
  ClosePopup();
}

void ConfirmationPopup::OpenConfirmationPopup(std::string_view message, std::string_view buttonText,
                                              std::function<void()> onConfirm,
                                              bool isPositiveAction) {
  // Stored before activation, because OnShown closes a popup that has no action.
  onConfirm_ = std::move(onConfirm);
  if (eng::ui::Text* text = confirmationTextHolder.get()) text->SetText(std::string(message));
  if (eng::ui::Text* text = buttonTextHolder.get()) text->SetText(std::string(buttonText));
  if (PopupButton* button = confirmButton.get()) {
    if (auto* image = button->gameObject().GetComponent<eng::ui::Image>())
      image->SetSprite(isPositiveAction ? greenButtonSprite : redButtonSprite);
  }
  gameObject().SetActive(true);
}

void ConfirmationPopup::OnShown() {
  PopupBehaviour::OnShown();
  if (!onConfirm_) {
    eng::Log::Error(kConfirmationWithoutListener);
    ClosePopup();
  }
}

// Releases whatever the action captured when the popup is dismissed without confirming.
void ConfirmationPopup::OnHidden() {
  PopupBehaviour::OnHidden();
  onConfirm_ = nullptr;
}

}  // namespace brimble
