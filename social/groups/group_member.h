#pragma once
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "social/groups/group_event_payloads.h"
#include "social/groups/group_models.h"

namespace brimble {

// One member row of the group details: avatar, name, level, rank with its medal for the first
// three, role, score and whether the member is online; the local player's own row has its own
// background. A tap hands the member to the row's callback.
class GroupMember : public eng::Component {
 public:
  eng::Handle<eng::ui::Image> memeberHolder;
  eng::Handle<AvatarHolder> avatar;
  eng::Handle<eng::ui::Text> nameDisplayer, levelDisplayer, rankDisplayer, roleDisplayer,
      scoreDisplayer;
  eng::Handle<eng::GameObject> onlineIndicator;
  eng::Handle<CustomButton> userButton;
  eng::Handle<eng::ui::Image> rankMedalHolder;
  std::shared_ptr<eng::render::Sprite> goldMedal, silverMedal, bronzeMedal;
  std::shared_ptr<eng::render::Sprite> userHolder, thisUserHolder;

  void Setup(std::function<void(const GroupPlayerData&)> onClickedUser);
  void GetData(const GroupMemberModel& model);

  const std::optional<GroupMemberModel>& memberData() const { return memberData_; }

 private:
  std::optional<GroupMemberModel> memberData_;
};

}  // namespace brimble
