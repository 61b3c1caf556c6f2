#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"

namespace eng::ui {
class EventSystem;
}

namespace brimble {

class TwoDirectionScroll;

// How a held button repeats its action. Constant has no behaviour of its own: no caller uses it.
enum class HoldTriggerType : int32_t { Constant = 0, SlowToFast = 1 };

// The button of almost every screen. It shrinks to 0.9 while pressed, plays the tap sound on a
// click, can be clicked by the device's back key while nothing covers it, can repeat an action
// while held (slowly at first, then fast), and hands its presses to the main menu's pager so
// that a swipe that starts on it still turns the page.
class CustomButton : public eng::ui::Button {
 public:
  static constexpr float kPressedScale = 0.9f;
  static constexpr float kScaleSeconds = 0.1f;
  // Between presses the hit area rests this much smaller on every side.
  static constexpr float kRestingHitInset = 20;
  // Repeats of a SlowToFast hold: the first, the second after it, then every step.
  static constexpr double kFirstRepeat = 0.8, kSecondRepeat = 0.4, kRepeatStep = 0.1;

  eng::Handle<TwoDirectionScroll> scrollManager;  // the nearest pager above, found at start
  bool backButtonTriggersOnClick = false;         // a scene setting
  bool PlaySound = true;

  // Runs `action` while the button is held (with the tap sound when PlaySound is set).
  void SetOnHold(std::function<void()> action, HoldTriggerType type);
  // The same, and a click runs the action too (without the extra sound).
  void SetOnHoldAndClick(std::function<void()> action, HoldTriggerType type);

  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;
  void OnPointerClick(eng::ui::PointerEventData& e) override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  bool NothingCovers();
  void StopHolding();
  eng::Task Hold();
  static void PlayTap();

  bool escapeClicked = false;  // the back key clicked the button during this frame
  SelectionState previousState = SelectionState::Normal;
  eng::Tween activeTween;
  eng::ui::Insets originalRaycastPadding;
  std::function<void()> onHold;
  HoldTriggerType holdTriggerType = HoldTriggerType::Constant;
  eng::TaskHandle holding;
  eng::ui::Vec3 originalScale{1, 1, 1};
  eng::Handle<eng::ui::EventSystem> events;
};

}  // namespace brimble
