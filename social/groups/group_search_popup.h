#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "social/groups/group_holder.h"
#include "social/groups/group_popup_views.h"
#include "social/groups/group_search_filter.h"

namespace brimble {

// The group search: random groups when it opens, a filter panel that folds out (name, score
// and member ranges, joining policy, only groups the player may join) and the groups found;
// a tap on one opens its details. The filters keep their values between openings until reset.
class GroupSearchPopup : public PopupBehaviour, public GroupSearchView {
 public:
  static constexpr float kFoldedHeight = 310;
  static constexpr float kUnfoldedHeight = 680;
  static constexpr float kFoldSeconds = 0.3f;

  // Scene data.
  eng::Handle<CustomButton> openExtraDetailsButton;
  eng::Handle<eng::ui::Image> extraDetailsButtonIcon;
  std::shared_ptr<eng::render::Sprite> arrowUp, arrowDown;
  eng::Handle<eng::ui::RectTransform> searchBox;  // masked: folded, it shows the name only
  eng::Handle<eng::ui::Text> minMembers, maxMembers, minScore, maxScore, joinStatusText;
  eng::Handle<CustomButton> minMemberIncreaseButton, minMemberDecreaseButton,
      maxMemberIncreaseButton, maxMemberDecreaseButton, minScoreIncreaseButton,
      minScoreDecreaseButton, maxScoreIncreaseButton, maxScoreDecreaseButton,
      increaseJoinStatusButton, decreaseJoinStatusButton;
  eng::Handle<eng::ui::Toggle> onlyGroupsICanJoin;
  eng::Handle<eng::ui::InputField> titleInput;
  eng::Handle<CustomButton> searchButton, resetButton;
  eng::Handle<ObjectPoolingForScroll> objectPooler;
  eng::Handle<eng::GameObject> noResults;  // shown over an empty list

  void Setup(std::function<void(const SearchGroupRequestModel&)> onSearch,
             std::function<void(int64_t groupId)> openGroup) override;
  void Open() override;
  void Close() override { ClosePopup(); }
  void GetSearchResult(const std::vector<SearchGroupResponseModel>& groups) override;

  void SubmitSearch();
  void SetInitialValues();
  void ToggleExtraDetails();
  void OnClickGroup(int64_t groupId);

  const GroupSearchFilter& filter() const { return filter_; }
  const std::vector<SearchGroupResponseModel>& groups() const { return groups_; }
  bool extraDetailsVisible() const { return extraDetailsVisible_; }

  void Awake() override;

 private:
  void Step(bool (GroupSearchFilter::*step)());
  void StepPolicy(void (GroupSearchFilter::*step)());
  void ShowValues();
  float AssignGroup(int index, GroupHolder& row);

  GroupSearchFilter filter_;
  std::vector<SearchGroupResponseModel> groups_;
  std::function<void(int64_t)> getDetails_;
  std::function<void(const SearchGroupRequestModel&)> searchGroup_;
  bool extraDetailsVisible_ = false;
};

}  // namespace brimble
