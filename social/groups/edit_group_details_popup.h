#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "social/groups/badge.h"
#include "social/groups/badge_editing.h"
#include "social/groups/group_popup_views.h"

namespace brimble {

class ErrorHandler;

// One form to create a group (for a player without one, at its gem price, after a
// confirmation) or to edit the player's group: name, description, badge, the minimum score to
// join and the joining policy. Name and description are trimmed and checked before anything is
// sent; an edit keeps what the form does not show (the minimum level) as the group has it.
class EditGroupDetailsPopup : public PopupBehaviour, public GroupEditorView {
 public:
  // Scene data.
  eng::Handle<eng::ui::Text> panelTitle;
  eng::Handle<eng::ui::InputField> title, description;
  eng::Handle<Badge> badge;
  eng::Handle<CustomButton> editBadgeButton, badgeButton;
  eng::Handle<BadgeEditing> badgeEditing;
  eng::Handle<CustomButton> increaseMinScoreButton, decreaseMinScoreButton;
  eng::Handle<eng::ui::Text> minScoreDisplayer;
  eng::Handle<CustomButton> increaseJoinStatusButton, decreaseJoinStatusButton;
  eng::Handle<eng::ui::Text> joinStatusDisplayer;
  eng::Handle<CustomButton> submitButton;
  eng::Handle<eng::GameObject> priceDisplayerObject, submitButtonText;
  eng::Handle<eng::ui::Text> priceDisplayer;
  eng::Handle<eng::GameObject> creationConfirmationPopup;
  eng::Handle<CustomButton> confirmButton;
  eng::Handle<eng::ui::Text> priceDisplayerOnPopup;
  eng::Handle<brimble::ErrorHandler> errorHandler;  // unset: the error access point's

  void Setup(bool hasGroup, std::function<void(const EditGroupRequestModel&)> onSubmitEdit,
             std::function<void(const CreateGroupRequestModel&)> onSubmitCreate) override;
  void Open() override;
  void Close() override { ClosePopup(); }
  void StartCreating() override;
  void StartEditting(const GroupDetailsResponseModel* groupDetails) override;

  CreateGroupRequestModel GetCreateModel() const;
  EditGroupRequestModel GetEditModel() const;
  // Whether what is typed may be sent; otherwise the reason shows in the error popup.
  bool CanSubmit();
  void OpenBadgeEditor();
  void IncreaseMinScore();
  void DecreaseMinScore();
  void IncreaseJoinStatus();
  void DecreaseJoinStatus();

  int32_t minScore() const { return minScore_; }
  GroupJoiningStatus joinStatus() const { return joinStatus_; }

  void Awake() override;

 protected:
  void OnHidden() override;

 private:
  void ShowMinScore();
  void ShowJoinStatus();
  void ShowBadge(const BadgeModel& model);
  void SubmitCreate();
  void SubmitEdit();
  ErrorHandler* Errors() const;

  int32_t minScore_ = 0;
  GroupJoiningStatus joinStatus_ = GroupJoiningStatus::Open;
  // The group being edited as it was, for what the form leaves as it is.
  std::optional<GroupDetailsResponseModel> editing_;
  std::function<void(const EditGroupRequestModel&)> onSubmitEdit_;
  std::function<void(const CreateGroupRequestModel&)> onSubmitCreate_;
};

}  // namespace brimble
