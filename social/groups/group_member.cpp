/*
 * Fills one member row from a model and turns a tap on it into a GroupPlayerData for the row's
 * callback. Setup attaches the listener and GetData stores the model; the two meet only in
 * memberData_, which the listener reads at the time of the tap. A row filled again for another
 * member therefore reports the new one without a second Setup. Each widget handle is tested before
 * use, so a row with unset parts still fills the rest.
 */
#include "social/groups/group_member.h"

#include <string>
#include <utility>

#include "engine/core/bind_alive.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {

void GroupMember::Setup(std::function<void(const GroupPlayerData&)> onClickedUser) {
  CustomButton* button = userButton.get();
  if (!button) return;
  UiExtensions::AddListener(
      button->onClick(),
      eng::BindAlive(this,
                     [onClickedUser = std::move(onClickedUser)](GroupMember* row) {
                       // A tap before the first GetData has no member to report and does nothing.
                       if (!onClickedUser || !row->memberData_) return;
                       const GroupMemberModel& member = *row->memberData_;
                       GroupPlayerData data;
                       data.DisplayName = member.DisplayName;
                       data.UserId = member.Id;
                       data.Role = member.Role;
                       data.transform = eng::ui::RectTransform::Of(row->gameObject());
                       data.IsGroupMessage = false;
                       onClickedUser(data);
                     }),
      true);
}

void GroupMember::GetData(const GroupMemberModel& model) {
  memberData_ = model;
  if (AvatarHolder* a = avatar.get()) a->SetAvatar(model.Avatar, model.CrownId);
  // A player's own name shows as written.
  if (eng::ui::Text* t = nameDisplayer.get()) t->SetText(model.DisplayName);
  if (eng::ui::Text* t = levelDisplayer.get()) t->SetText(std::to_string(model.Level));
  if (eng::ui::Text* t = rankDisplayer.get()) t->SetText(std::to_string(model.Rank));
  if (eng::ui::Text* t = scoreDisplayer.get()) t->SetText(std::to_string(model.Score));
  if (eng::ui::Text* t = roleDisplayer.get())
    t->SetText(std::string(Names::GetRoleName(model.Role)));
  if (eng::GameObject* dot = onlineIndicator.get()) dot->SetActive(model.IsOnline);
  if (eng::ui::Image* ground = memeberHolder.get())
    ground->SetSprite(model.Id == Prefs().GetPlayerId() ? thisUserHolder : userHolder);
  if (eng::ui::Image* medal = rankMedalHolder.get()) {
    // The picture stays null for any rank outside 1 to 3, and the medal is then switched off. A
    // row that showed rank 1 and is refilled with rank 4 thus loses its gold medal.
    std::shared_ptr<eng::render::Sprite> picture;
    if (model.Rank == 1) picture = goldMedal;
    if (model.Rank == 2) picture = silverMedal;
    if (model.Rank == 3) picture = bronzeMedal;
    medal->gameObject().SetActive(picture != nullptr);
    if (picture) medal->SetSprite(std::move(picture));
  }
}

}  // namespace brimble
