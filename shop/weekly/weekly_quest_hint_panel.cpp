/*
 * Runs the two-step hint by moving the page's own objects into its panels and returning them
 * afterwards. Enabling starts the first step, the first button leads to the second, and the second
 * button records the hint and switches it off.
 */
#include "shop/weekly/weekly_quest_hint_panel.h"

#include "engine/core/bind_alive.h"
#include "engine/ui/rect_transform.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/extensions/transform_extension.h"

namespace brimble {

void WeeklyQuestHintPanel::Awake() {
  if (firstPanelButton)
    firstPanelButton->onClick().AddListener(
        eng::BindAlive(this, &WeeklyQuestHintPanel::ActivateSecondPanel));
  if (secondPanelButton)
    secondPanelButton->onClick().AddListener(eng::BindAlive(this, &WeeklyQuestHintPanel::HintSeen));
}

void WeeklyQuestHintPanel::Lift(eng::GameObject* node, eng::GameObject* into) {
  if (!node || !into) return;
  // Stored before the move: afterwards the node's parent would already be the hint's panel.
  TransformExtension::StoreHierarchyPosition(*node);
  eng::ui::RectTransform::Of(*node)->SetParent(into, true);
}

void WeeklyQuestHintPanel::PutBack(eng::GameObject* node) {
  // A node never lifted has no stored place and stays put, so OnDisable can pass both objects
  // whichever step was reached.
  if (!node || !TransformExtension::HasHierarchyPosition(*node)) return;
  // Parent first, because a sibling index counts among the current parent's children.
  TransformExtension::RestoreParent(*node);
  TransformExtension::RestoreSiblingIndex(*node);
}

void WeeklyQuestHintPanel::ActivateFirstPanel() {
  if (firstPanel) firstPanel->SetActive(true);
  if (secondPanel) secondPanel->SetActive(false);
  Lift(timer.get(), firstPanel.get());
}

void WeeklyQuestHintPanel::ActivateSecondPanel() {
  if (firstPanel) firstPanel->SetActive(false);
  PutBack(timer.get());
  if (secondPanel) secondPanel->SetActive(true);
  Lift(mainQuest.get(), secondPanel.get());
}

void WeeklyQuestHintPanel::HintSeen() {
  // Recorded at this last step only; a page closed earlier leaves the hint unseen, to be offered
  // again.
  Prefs().WeeklyTaskHintSeen();
  if (secondPanel) secondPanel->SetActive(false);
  PutBack(mainQuest.get());
  gameObject().SetActive(false);
}

void WeeklyQuestHintPanel::OnDisable() {
  PutBack(timer.get());
  PutBack(mainQuest.get());
}

}  // namespace brimble
