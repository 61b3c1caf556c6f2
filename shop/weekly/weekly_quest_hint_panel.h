#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/ui/buttons/custom_button.h"

namespace brimble {

// The weekly quest page's first-time hint in two steps: first the week's countdown lifted above
// the hint, then the chest. Finishing it is recorded, so it never shows again.
class WeeklyQuestHintPanel : public eng::Component {
 public:
  eng::Handle<eng::GameObject> firstPanel, secondPanel;
  eng::Handle<eng::GameObject> timer, mainQuest;  // of the page; lifted in turn
  eng::Handle<CustomButton> firstPanelButton, secondPanelButton;

  void ActivateFirstPanel();
  void ActivateSecondPanel();
  void HintSeen();

  void Awake() override;
  void OnEnable() override { ActivateFirstPanel(); }
  // A hint left half way (the page closed) puts what it lifted back, so the page stays whole.
  void OnDisable() override;

 private:
  static void Lift(eng::GameObject* node, eng::GameObject* into);
  static void PutBack(eng::GameObject* node);
};

}  // namespace brimble
