/*
 * Builds the button's copy when the popup is shown and undoes it when the popup hides.
 */
#include "shop/weekly/weekly_task_hint.h"

#include "engine/ui/rect_transform.h"

namespace brimble {

void WeeklyTaskHint::OnShown() {
  eng::GameObject* original = originalButton.get();
  // An existing copy is kept, so a repeated call builds no second one.
  if (original && makeCopy && !copy_) {
    eng::GameObject* made = makeCopy(gameObject());
    if (made) {
      eng::ui::RectTransform* rect = eng::ui::RectTransform::Of(*made);
      rect->SetPosition(eng::ui::RectTransform::Of(*original)->position());
      copy_ = made;
      // Set before the base call below, so the base already has its target.
      SetScaleTarget(rect);
    }
    original->SetActive(false);
  }
  PopupBehaviour::OnShown();
}

void WeeklyTaskHint::OnHidden() {
  PopupBehaviour::OnHidden();
  if (eng::GameObject* made = copy_.get()) made->Destroy();
  copy_ = {};
  SetScaleTarget(nullptr);
  if (eng::GameObject* original = originalButton.get()) original->SetActive(true);
}

}  // namespace brimble
