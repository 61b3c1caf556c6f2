/*
 * Fills one search row and reports taps on it by group id. Widgets whose handles are empty are
 * skipped.
 */
#include "social/groups/group_holder.h"

#include <string>
#include <utility>

#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {

void GroupHolder::FillData(const SearchGroupResponseModel& model,
                           std::function<void(int64_t)> onClick) {
  model_ = model;
  if (Badge* b = badge.get()) b->SetBadge(model.Badge);
  if (eng::ui::Text* t = members.get())
    t->SetText(std::to_string(model.MemberCapacity) + "/" + std::to_string(model.MemberCount));
  if (eng::ui::Text* t = title.get()) t->SetText(model.Title);  // shown as written
  if (CustomButton* open = openGroupButton.get()) {
    // The listener keeps its own copy of the id, since `model` is a reference that may be gone
    // when the tap comes.
    const int64_t id = model.Id;
    UiExtensions::AddListener(
        open->onClick(),
        [onClick = std::move(onClick), id] {
          if (onClick) onClick(id);
        },
        true);
  }
}

}  // namespace brimble
