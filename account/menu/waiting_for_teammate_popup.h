#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ui/avatar/avatar_holder.h"

namespace brimble {

// Shown while a sent invitation waits for the friend's answer, with dots that count up and a
// cancel button that withdraws the invitation.
class WaitingForTeammatePopup : public eng::Component {
 public:
  static constexpr double kDotSeconds = 0.6;

  eng::Handle<AvatarHolder> avatarHolder;
  eng::Handle<eng::ui::Text> displayName;
  eng::Handle<eng::ui::Button> cancelButton;
  eng::Handle<eng::ui::Text> waitingText;

  std::function<void()> onCancel;

  void OpenPopup(const std::string& name, int32_t avatarId, std::optional<int32_t> crownId,
                 std::function<void()> cancel);
  void Hide() { gameObject().SetActive(false); }
  bool IsOpen() const { return isActiveAndEnabled(); }

  void Awake() override;
  void OnEnable() override;

 private:
  eng::Task Dots();
};

}  // namespace brimble
