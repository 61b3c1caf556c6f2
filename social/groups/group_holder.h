#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "social/groups/badge.h"
#include "social/groups/group_models.h"

namespace brimble {

// One group found by the search: badge, name and capacity against members; a tap opens it.
class GroupHolder : public eng::Component {
 public:
  eng::Handle<Badge> badge;
  eng::Handle<eng::ui::Text> members, title;
  eng::Handle<CustomButton> openGroupButton;

  void FillData(const SearchGroupResponseModel& model, std::function<void(int64_t)> onClick);

  const std::optional<SearchGroupResponseModel>& model() const { return model_; }

 private:
  std::optional<SearchGroupResponseModel> model_;
};

}  // namespace brimble
