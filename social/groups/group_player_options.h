#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_behaviour.h"

namespace brimble {

// The small options popup beside a tapped group member or feed item: the profile always, and
// the kick, role, delete and report buttons its opener allows. The user buttons act on the user
// it was opened for and close it.
class GroupPlayerOptions : public PopupBehaviour {
 public:
  using UserAction = std::function<void(int64_t userId)>;

  eng::Handle<eng::ui::RectTransform> window;
  eng::Handle<eng::ui::Text> usernameDisplayer;
  eng::Handle<CustomButton> openProfileButton, kickButton, promoteButton, demoteButton,
      deleteMessageButton, reportMessageButton;

  void Setup(UserAction kickUser, UserAction promoteUser, UserAction demoteUser,
             UserAction openUserProfile);
  // Opens at `windowPosition` (world units) for the user; a missing message action hides its
  // button.
  void OpenUserOptions(eng::ui::Vec2 windowPosition, std::string_view displayName,
                       int64_t clickedUserId, bool canKick, bool canPromote, bool canDemote,
                       std::function<void()> deleteMessageListener,
                       std::function<void()> reportMessageListener);

  std::optional<int64_t> userId() const { return userId_; }

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void BindUserButton(CustomButton* button, UserAction action);
  void BindMessageButton(CustomButton* button, std::function<void()> action);
  // Keeps the window on the screen whatever was tapped.
  void PlaceWindow(eng::ui::Vec2 position);

  std::optional<int64_t> userId_;
};

}  // namespace brimble
