/*
 * Shows the invited friend's name and avatar, runs the dots of the waiting text in a task started
 * on each showing, and passes a cancel tap to the callback given with the latest opening.
 */
#include "account/menu/waiting_for_teammate_popup.h"

#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/game_object.h"
#include "foundation/ui/names.h"

namespace brimble {

void WaitingForTeammatePopup::Awake() {
  eng::ui::Button* cancel = cancelButton.get();
  if (!cancel) return;
  // The listener reads onCancel at the tap, so a later OpenPopup changes what the button does
  // without adding another listener.
  cancel->onClick().AddListener(eng::BindAlive(this, [](WaitingForTeammatePopup* popup) {
    if (popup->onCancel) popup->onCancel();
  }));
}

void WaitingForTeammatePopup::OpenPopup(const std::string& name, int32_t avatarId,
                                        std::optional<int32_t> crownId,
                                        std::function<void()> cancel) {
  gameObject().SetActive(true);
  onCancel = std::move(cancel);
  if (eng::ui::Text* label = displayName.get()) label->SetText(name);
  if (AvatarHolder* holder = avatarHolder.get()) holder->SetAvatar(avatarId, crownId);
}

// Hiding the popup stops its tasks, so each showing starts the count afresh.
void WaitingForTeammatePopup::OnEnable() {
  StartTask(Dots());
}

// Looks the text up again at each step, since it may go away during a wait. A round of four steps
// takes 2.4 seconds.
eng::Task WaitingForTeammatePopup::Dots() {
  static const char* const kDots[] = {"", ".", "..", "..."};
  while (true) {
    for (const char* dots : kDots) {
      if (eng::ui::Text* label = waitingText.get())
        label->SetText(std::string(Names::WaitingForTeammate()) + dots);
      co_await eng::Seconds{kDotSeconds};
    }
  }
}

}  // namespace brimble
