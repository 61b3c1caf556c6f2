#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"

namespace brimble {

// The settings switch of the in-match voice chat. It shows the stored setting every time it
// becomes visible, so a change made elsewhere shows too; the match reads the setting when it
// starts.
class ToggleVoice : public eng::Component {
 public:
  static constexpr float kToggleSeconds = 0.4f;

  eng::Handle<CustomButton> toggleButton;
  eng::Handle<eng::ui::Text> stateText;
  eng::Handle<eng::ui::RectTransform> slider;   // the knob
  eng::Handle<eng::ui::Graphic> greyMicEffect;  // the microphone icon, greyed while off

  bool voiceIsActive = true;

  void Toggle();
  // Shows the state, moving the knob and greying the icon over `duration` (0: at once).
  void UpdateState(float duration);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetKnob(float at);  // 0 at the left end, 1 at the right

  bool bound_ = false;
  eng::Tween knob_, grey_;
};

}  // namespace brimble
