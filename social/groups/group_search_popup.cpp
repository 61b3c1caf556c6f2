/*
 * Runs the search panel: presses change filter_, the labels are redrawn from it, and a submitted
 * search passes a request to the first callback given to Setup. The name and the can-join toggle
 * are not followed while they change; SubmitSearch reads them from their widgets. Results come
 * back separately through GetSearchResult, which stores them and lays out the pooled rows, and a
 * tapped row's group id goes to the second callback.
 */
#include "social/groups/group_search_popup.h"

#include <string>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "social/friends/friend_rows.h"

namespace brimble {
namespace {

void SetText(const eng::Handle<eng::ui::Text>& field, int32_t value) {
  if (eng::ui::Text* t = field.get()) t->SetText(std::to_string(value));
}

}  // namespace

void GroupSearchPopup::Awake() {
  // step is bound as the argument of run, so one method serves all the numeric buttons and another
  // serves both policy buttons.
  auto held = [this](const eng::Handle<CustomButton>& button, auto step, auto run) {
    if (CustomButton* b = button.get())
      b->SetOnHoldAndClick(eng::BindAlive(this, run, step), HoldTriggerType::SlowToFast);
  };
  using F = GroupSearchFilter;
  held(minScoreIncreaseButton, &F::IncreaseMinScore, &GroupSearchPopup::Step);
  held(minScoreDecreaseButton, &F::DecreaseMinScore, &GroupSearchPopup::Step);
  held(maxScoreIncreaseButton, &F::IncreaseMaxScore, &GroupSearchPopup::Step);
  held(maxScoreDecreaseButton, &F::DecreaseMaxScore, &GroupSearchPopup::Step);
  held(minMemberIncreaseButton, &F::IncreaseMinMembers, &GroupSearchPopup::Step);
  held(minMemberDecreaseButton, &F::DecreaseMinMembers, &GroupSearchPopup::Step);
  held(maxMemberIncreaseButton, &F::IncreaseMaxMembers, &GroupSearchPopup::Step);
  held(maxMemberDecreaseButton, &F::DecreaseMaxMembers, &GroupSearchPopup::Step);
  held(increaseJoinStatusButton, &F::NextPolicy, &GroupSearchPopup::StepPolicy);
  held(decreaseJoinStatusButton, &F::PreviousPolicy, &GroupSearchPopup::StepPolicy);
  auto bind = [this](const eng::Handle<CustomButton>& button, void (GroupSearchPopup::*action)()) {
    if (CustomButton* b = button.get())
      UiExtensions::AddListener(b->onClick(), eng::BindAlive(this, action), true);
  };
  bind(searchButton, &GroupSearchPopup::SubmitSearch);
  bind(resetButton, &GroupSearchPopup::SetInitialValues);
  bind(openExtraDetailsButton, &GroupSearchPopup::ToggleExtraDetails);
  // Puts the filter's defaults on the labels before the first press.
  SetInitialValues();
}

void GroupSearchPopup::Setup(std::function<void(const SearchGroupRequestModel&)> onSearch,
                             std::function<void(int64_t)> openGroup) {
  searchGroup_ = std::move(onSearch);
  getDetails_ = std::move(openGroup);
}

void GroupSearchPopup::Open() {
  gameObject().SetActive(true);
}

void GroupSearchPopup::SetInitialValues() {
  // Replaces the whole filter, including the title and can-join values last submitted, then brings
  // the widgets in line with it. No search is sent from here.
  filter_ = GroupSearchFilter{};
  if (eng::ui::InputField* field = titleInput.get()) field->SetText("");
  if (eng::ui::Toggle* toggle = onlyGroupsICanJoin.get()) toggle->SetIsOn(false);
  ShowValues();
}

void GroupSearchPopup::ShowValues() {
  SetText(minScore, filter_.minScoreValue);
  SetText(maxScore, filter_.maxScoreValue);
  SetText(minMembers, filter_.minMemberValue);
  SetText(maxMembers, filter_.maxMemberValue);
  if (eng::ui::Text* t = joinStatusText.get())
    t->SetText(std::string(Names::GetJoiningStatusString(filter_.joinStatus)));
}

// A refused step leaves the labels alone, as no value has changed.
void GroupSearchPopup::Step(bool (GroupSearchFilter::*step)()) {
  if ((filter_.*step)()) ShowValues();
}

// The policy steps report no outcome, so the labels are redrawn after each one.
void GroupSearchPopup::StepPolicy(void (GroupSearchFilter::*step)()) {
  (filter_.*step)();
  ShowValues();
}

void GroupSearchPopup::ToggleExtraDetails() {
  eng::ui::RectTransform* box = searchBox.get();
  eng::ui::Image* icon = extraDetailsButtonIcon.get();
  // Stops a fold still under way, so that a quick second tap does not leave two animations pulling
  // at the same size or fade.
  if (box) eng::ui::KillTweens(*box);
  if (icon) eng::ui::KillTweens(*icon);
  const bool folding = extraDetailsVisible_;
  if (box) {
    // Only the height is animated, towards 310 or 680; the width is taken over from the current
    // size.
    const eng::ui::Vec2 size = box->sizeDelta();
    eng::ui::DoSizeDelta(*box, {size.x, folding ? kFoldedHeight : kUnfoldedHeight}, kFoldSeconds);
  }
  if (icon) {
    // The sprite changes while the icon is faded out: 0.3 seconds out, the swap, 0.3 seconds in.
    // The callback runs later, so it looks the icon up again through a handle and holds its own
    // share of the sprite.
    eng::Handle<eng::ui::Image> iconHandle(icon);
    std::shared_ptr<eng::render::Sprite> picture = folding ? arrowDown : arrowUp;
    eng::Sequence swap = engine().tweens().CreateSequence();
    swap.Append(eng::ui::DoFade(*icon, 0, kFoldSeconds))
        .AppendCallback([iconHandle, picture] {
          if (eng::ui::Image* i = iconHandle.get()) i->SetSprite(picture);
        })
        .Append(eng::ui::DoFade(*icon, 1, kFoldSeconds));
    swap.SetEase(eng::EaseType::InOutCubic)
        .SetTarget(static_cast<eng::Component*>(icon))
        .SetLink(icon->AliveToken());
  }
  // Flipped at once, not when the animation ends, so that a tap during the animation reverses it.
  extraDetailsVisible_ = !extraDetailsVisible_;
}

void GroupSearchPopup::SubmitSearch() {
  // If a widget is missing, the filter keeps its earlier value for that field.
  if (eng::ui::InputField* field = titleInput.get()) filter_.title = field->text();
  if (eng::ui::Toggle* toggle = onlyGroupsICanJoin.get()) filter_.canJoin = toggle->isOn();
  if (searchGroup_) searchGroup_(filter_.ToRequest());
}

void GroupSearchPopup::GetSearchResult(const std::vector<SearchGroupResponseModel>& groups) {
  // Stored before the layout, because AssignGroup reads groups_ to fill the rows.
  groups_ = groups;
  LayOutRows(*this, objectPooler.get(), groups_.size(), &GroupSearchPopup::AssignGroup);
  if (eng::GameObject* empty = noResults.get()) empty->SetActive(groups_.empty());
}

float GroupSearchPopup::AssignGroup(int index, GroupHolder& row) {
  // Indices start at 1, so index 1 shows groups_[0]. An index outside the list leaves the row's
  // content as it was, and the row's height is returned all the same.
  if (index >= 1 && index <= static_cast<int>(groups_.size())) {
    row.FillData(groups_[static_cast<size_t>(index - 1)],
                 eng::BindAlive(this, &GroupSearchPopup::OnClickGroup));
  }
  return RowHeight(row.gameObject());
}

void GroupSearchPopup::OnClickGroup(int64_t groupId) {
  if (getDetails_) getDetails_(groupId);
}

}  // namespace brimble
