/*
 * Runs one form in two modes, creating a group or editing the player's own. Awake wires the
 * steppers and badge buttons, Setup chooses what the submit button does, and StartCreating or
 * StartEditting fills the fields. Score and joining policy live in members that the steppers
 * change and the Show methods display, while texts and badge are read back from their widgets.
 * Both submit paths check the texts first, then build a model and pass it to the stored callback.
 */
#include "social/groups/edit_group_details_popup.h"

#include <string>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/player/game_data_models.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "social/groups/group_errors.h"
#include "social/groups/group_form_steps.h"
#include "social/groups/group_text_rules.h"

namespace brimble {
namespace {

// A new group's badge: red, icon 1, frame 1.
constexpr BadgeModel kDefaultBadge{1, 1, BadgeColors::Red};

// The text check and the request model both read fields through here, so what is checked is
// exactly what is sent. An unset field counts as empty text.
std::string Typed(const eng::Handle<eng::ui::InputField>& field) {
  return field ? TrimmedText(field->text()) : std::string();
}

void Bind(const eng::Handle<CustomButton>& button, std::function<void()> action) {
  if (CustomButton* b = button.get())
    UiExtensions::AddListener(b->onClick(), std::move(action), true);
}

}  // namespace

void EditGroupDetailsPopup::Awake() {
  if (eng::ui::InputField* field = title.get()) {
    // Titles are filtered by character and limited in length while typing; descriptions only have
    // a length limit. GroupTextError still judges both on submit.
    field->SetCharacterValidation(IsGroupTitleCharacter);
    field->SetCharacterLimit(kGroupTitleMaxLength);
  }
  if (eng::ui::InputField* field = description.get())
    field->SetCharacterLimit(kGroupDescriptionMaxLength);
  // Takes the step as a member pointer so that the four stepper buttons share one binding, which
  // answers to holding as well as clicking.
  auto held = [this](const eng::Handle<CustomButton>& button,
                     void (EditGroupDetailsPopup::*step)()) {
    if (CustomButton* b = button.get())
      b->SetOnHoldAndClick(eng::BindAlive(this, step), HoldTriggerType::SlowToFast);
  };
  held(increaseMinScoreButton, &EditGroupDetailsPopup::IncreaseMinScore);
  held(decreaseMinScoreButton, &EditGroupDetailsPopup::DecreaseMinScore);
  held(increaseJoinStatusButton, &EditGroupDetailsPopup::IncreaseJoinStatus);
  held(decreaseJoinStatusButton, &EditGroupDetailsPopup::DecreaseJoinStatus);
  auto openEditor = eng::BindAlive(this, &EditGroupDetailsPopup::OpenBadgeEditor);
  Bind(editBadgeButton, openEditor);
  Bind(badgeButton, openEditor);
}

void EditGroupDetailsPopup::Setup(
    bool hasGroup, std::function<void(const EditGroupRequestModel&)> onSubmitEdit,
    std::function<void(const CreateGroupRequestModel&)> onSubmitCreate) {
  onSubmitEdit_ = std::move(onSubmitEdit);
  onSubmitCreate_ = std::move(onSubmitCreate);
  // The mode decides the whole submit path: an edit goes straight to SubmitEdit, while a creation
  // passes through the confirmation popup first.
  if (hasGroup) {
    Bind(submitButton, eng::BindAlive(this, &EditGroupDetailsPopup::SubmitEdit));
  } else {
    // Stays 0 when no game data is stored, so both price texts then read "0".
    int32_t price = 0;
    if (auto stored = Prefs().GetStoredGameData<GameDataResponseModel>())
      price = stored->Settings.CreatingGroupGemCost;
    for (const auto* text : {&priceDisplayer, &priceDisplayerOnPopup})
      if (eng::ui::Text* t = text->get()) t->SetText(std::to_string(price));
    // Nothing is sent on this tap. The texts are checked before the confirmation opens, so a
    // player is not asked to confirm a price for a form that would be refused.
    Bind(submitButton, eng::BindAlive(this, [](EditGroupDetailsPopup* self) {
           if (self->CanSubmit() && self->creationConfirmationPopup)
             self->creationConfirmationPopup->SetActive(true);
         }));
    Bind(confirmButton, eng::BindAlive(this, &EditGroupDetailsPopup::SubmitCreate));
  }
  // Price and plain label are alternatives on the submit button: exactly one of them is switched
  // on.
  if (eng::GameObject* price = priceDisplayerObject.get()) price->SetActive(!hasGroup);
  if (eng::GameObject* label = submitButtonText.get()) label->SetActive(hasGroup);
}

void EditGroupDetailsPopup::Open() {
  gameObject().SetActive(true);
}

// Switches the confirmation off with the form, otherwise it would still be up when the form is
// next opened.
void EditGroupDetailsPopup::OnHidden() {
  PopupBehaviour::OnHidden();
  if (eng::GameObject* confirm = creationConfirmationPopup.get()) confirm->SetActive(false);
}

void EditGroupDetailsPopup::StartCreating() {
  // Drops the group of an earlier edit so that its minimum level cannot reach a later
  // GetEditModel.
  editing_.reset();
  if (eng::ui::Text* t = panelTitle.get()) t->SetText(std::string(Names::CreatingGroupTitle()));
  // A new group starts from the default badge.
  Prefs().ClearGroupBadge();
  // Has to follow the clear, or a badge stored earlier could show on the new group's form.
  ShowBadge(Prefs().GetGroupBadge());
  if (eng::ui::InputField* field = title.get()) field->SetText("");
  if (eng::ui::InputField* field = description.get()) field->SetText("");
  // Values are set before the Show calls below, which only print what the members hold.
  minScore_ = 0;
  joinStatus_ = GroupJoiningStatus::Open;
  ShowMinScore();
  ShowJoinStatus();
}

void EditGroupDetailsPopup::StartEditting(const GroupDetailsResponseModel* groupDetails) {
  if (eng::ui::Text* t = panelTitle.get()) t->SetText(std::string(Names::EditingGroupTitle()));
  // The badge comes from the stored preferences rather than from groupDetails, so it is shown even
  // when the details are null.
  ShowBadge(Prefs().GetGroupBadge());
  if (!groupDetails) {
    eng::Log::Error("No group details to edit");
    editing_.reset();
    return;
  }
  // Keeps a copy, since the pointer belongs to the caller and GetEditModel needs the group later,
  // at submit time.
  editing_ = *groupDetails;
  if (eng::ui::InputField* field = title.get()) field->SetText(groupDetails->Title);
  if (eng::ui::InputField* field = description.get()) field->SetText(groupDetails->Description);
  minScore_ = groupDetails->MinScoreToJoin;
  joinStatus_ = groupDetails->JoiningStatus;
  ShowMinScore();
  ShowJoinStatus();
}

// Also receives the badge editor's result. The widget is the only place where the form keeps the
// chosen badge.
void EditGroupDetailsPopup::ShowBadge(const BadgeModel& model) {
  if (Badge* b = badge.get()) b->SetBadge(model);
}

CreateGroupRequestModel EditGroupDetailsPopup::GetCreateModel() const {
  CreateGroupRequestModel model;
  // Without a widget, or before a badge is set on it, the model keeps its own initial badge.
  if (const Badge* b = badge.get(); b && b->BadgeModel) model.Badge = *b->BadgeModel;
  model.Description = Typed(description);
  model.JoiningStatus = joinStatus_;
  // New groups ask for level 1, as the form has no control for it.
  model.MinLevelToJoin = 1;
  model.MinScoreToJoin = minScore_;
  model.Title = Typed(title);
  return model;
}

EditGroupRequestModel EditGroupDetailsPopup::GetEditModel() const {
  // Starts from the create model, so the level is 1 until the line below restores the group's own:
  // a group at level 12 is sent back with 12.
  EditGroupRequestModel model = GetCreateModel();
  // The form does not change the level needed to join: the group keeps its own.
  if (editing_) model.MinLevelToJoin = editing_->MinLevelToJoin;
  return model;
}

bool EditGroupDetailsPopup::CanSubmit() {
  // An empty result means that both texts are acceptable. Otherwise the answer is false, even when
  // there is no handler to show the reason.
  const std::optional<std::string_view> error = GroupTextError(Typed(title), Typed(description));
  if (!error) return true;
  if (ErrorHandler* errors = Errors()) errors->ShowErrorMessage(*error, ErrorType::Close);
  return false;
}

void EditGroupDetailsPopup::SubmitCreate() {
  // The confirmation closes before the check, so it is gone whether the request is sent or an
  // error is shown.
  if (eng::GameObject* confirm = creationConfirmationPopup.get()) confirm->SetActive(false);
  if (!CanSubmit()) return;
  if (onSubmitCreate_) onSubmitCreate_(GetCreateModel());
}

void EditGroupDetailsPopup::SubmitEdit() {
  if (!CanSubmit()) return;
  if (onSubmitEdit_) onSubmitEdit_(GetEditModel());
}

void EditGroupDetailsPopup::OpenBadgeEditor() {
  BadgeEditing* editor = badgeEditing.get();
  if (!editor) return;
  const Badge* shown = badge.get();
  // The editor starts from the badge now on the form, including a choice not yet submitted; the
  // default serves only when the widget has none.
  editor->SetDefaultBadge(shown && shown->BadgeModel ? *shown->BadgeModel : kDefaultBadge);
  // Set before the editor is activated. A submitted badge only changes the form's widget and
  // reaches the group when the form itself is submitted.
  editor->OnBadgeSubmitted = eng::BindAlive(this, &EditGroupDetailsPopup::ShowBadge);
  editor->gameObject().SetActive(true);
}

void EditGroupDetailsPopup::IncreaseMinScore() {
  // The limits and step sizes belong to the step functions; this class stores whatever they return
  // and redraws it.
  minScore_ = NextMinScore(minScore_);
  ShowMinScore();
}

void EditGroupDetailsPopup::DecreaseMinScore() {
  minScore_ = PreviousMinScore(minScore_);
  ShowMinScore();
}

void EditGroupDetailsPopup::IncreaseJoinStatus() {
  joinStatus_ = NextJoiningStatus(joinStatus_);
  ShowJoinStatus();
}

void EditGroupDetailsPopup::DecreaseJoinStatus() {
  joinStatus_ = PreviousJoiningStatus(joinStatus_);
  ShowJoinStatus();
}

void EditGroupDetailsPopup::ShowMinScore() {
  if (eng::ui::Text* t = minScoreDisplayer.get()) t->SetText(std::to_string(minScore_));
}

void EditGroupDetailsPopup::ShowJoinStatus() {
  if (eng::ui::Text* t = joinStatusDisplayer.get())
    t->SetText(std::string(Names::GetJoiningStatusString(joinStatus_)));
}

ErrorHandler* EditGroupDetailsPopup::Errors() const {
  return GroupErrors(errorHandler);
}

}  // namespace brimble
