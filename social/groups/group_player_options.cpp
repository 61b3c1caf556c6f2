/*
 * Runs one popup whose user buttons are bound once and whose target changes with each opening.
 * Setup gives the four user buttons their actions; OpenUserOptions then stores the tapped user's
 * id in `userId_`, chooses which buttons show, binds the two message actions for that opening and
 * places the window. A user button reads `userId_` at the moment of the tap, so its binding serves
 * whichever user is current. OnHidden clears the id, and OnShown closes a popup that was shown
 * without one.
 */
#include "social/groups/group_player_options.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {

void GroupPlayerOptions::Setup(UserAction kickUser, UserAction promoteUser, UserAction demoteUser,
                               UserAction openUserProfile) {
  BindUserButton(kickButton.get(), std::move(kickUser));
  BindUserButton(promoteButton.get(), std::move(promoteUser));
  BindUserButton(demoteButton.get(), std::move(demoteUser));
  BindUserButton(openProfileButton.get(), std::move(openUserProfile));
}

// Without a stored id a tap logs an error and leaves the popup open; an empty `action` still
// closes it.
void GroupPlayerOptions::BindUserButton(CustomButton* button, UserAction action) {
  if (!button) return;
  UiExtensions::AddListener(button->onClick(),
                            eng::BindAlive(this,
                                           [action = std::move(action)](GroupPlayerOptions* popup) {
                                             if (!popup->userId_) {
                                               eng::Log::Error("User id can not be null");
                                               return;
                                             }
                                             // Copied before the action runs, as OnHidden empties
                                             // `userId_` if the action hides the popup.
                                             const int64_t id = *popup->userId_;
                                             if (action) action(id);
                                             popup->ClosePopup();
                                           }),
                            true);
}

void GroupPlayerOptions::BindMessageButton(CustomButton* button, std::function<void()> action) {
  if (!button) return;
  // Tested before the std::move below, which leaves `action` unspecified.
  button->gameObject().SetActive(static_cast<bool>(action));
  UiExtensions::AddListener(
      button->onClick(),
      [action = std::move(action), close = eng::BindAlive(this, &GroupPlayerOptions::ClosePopup)] {
        if (action) action();
        close();
      },
      true);
}

void GroupPlayerOptions::OpenUserOptions(eng::ui::Vec2 windowPosition, std::string_view displayName,
                                         int64_t clickedUserId, bool canKick, bool canPromote,
                                         bool canDemote,
                                         std::function<void()> deleteMessageListener,
                                         std::function<void()> reportMessageListener) {
  // Has to precede SetActive(true): OnShown closes the popup when it finds no id.
  userId_ = clickedUserId;
  if (eng::ui::Text* name = usernameDisplayer.get()) name->SetText(std::string(displayName));
  if (CustomButton* b = openProfileButton.get()) b->gameObject().SetActive(true);
  if (CustomButton* b = kickButton.get()) b->gameObject().SetActive(canKick);
  if (CustomButton* b = promoteButton.get()) b->gameObject().SetActive(canPromote);
  if (CustomButton* b = demoteButton.get()) b->gameObject().SetActive(canDemote);
  BindMessageButton(deleteMessageButton.get(), std::move(deleteMessageListener));
  BindMessageButton(reportMessageButton.get(), std::move(reportMessageListener));
  gameObject().SetActive(true);
  PlaceWindow(windowPosition);
}

void GroupPlayerOptions::PlaceWindow(eng::ui::Vec2 position) {
  eng::ui::RectTransform* box = window.get();
  if (!box) return;
  box->SetPosition({position.x, position.y, 0});
  // The window hangs from its top edge; it stays inside the popup's own area.
  auto* area = eng::ui::RectTransform::Of(gameObject());
  if (!area) return;
  const eng::ui::Rect bounds = area->rect();
  const eng::ui::Rect own = box->rect();
  eng::ui::Vec2 at = box->anchoredPosition();
  const float halfWidth = own.width / 2;
  // In an area 1080 wide from x = -540, a window 560 wide keeps its centre within -260 and 260, so
  // 400 becomes 260. std::clamp needs its limits in order, hence the std::max; a window wider than
  // the area lines up with the left edge.
  at.x = std::clamp(at.x, bounds.x + halfWidth,
                    std::max(bounds.x + halfWidth, bounds.x + bounds.width - halfWidth));
  const float top = bounds.y + bounds.height;
  // `at.y` is the top edge, so the lower limit leaves room for the full height below it. A window
  // taller than the area gets `top` for both limits and overflows downwards.
  at.y = std::clamp(at.y, std::min(top, bounds.y + own.height), top);
  box->SetAnchoredPosition(at);
}

void GroupPlayerOptions::OnShown() {
  PopupBehaviour::OnShown();
  if (!userId_) {
    eng::Log::Error("Use OpenUserOptions to show the group player options");
    ClosePopup();
  }
}

void GroupPlayerOptions::OnHidden() {
  PopupBehaviour::OnHidden();
  userId_.reset();
}

}  // namespace brimble
