/*
 * Declares a switch and the group that makes several switches exclusive. Each refers to the other
 * through handles, so neither owns the other, and the group drives its members through their
 * private Set.
 */
#pragma once
#include <vector>

#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace eng::ui {

class ToggleGroup;

// An on/off switch; its graphic (the check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // Fade applies to changes made through Set; enabling the toggle or giving it a graphic shows the
  // state at once.
  enum class ToggleTransition { None, Fade };

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* g);
  void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);
  Event<bool>& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void PlayEffect(bool instant);

  // A new toggle starts on, so joining a group while active switches the others off.
  bool isOn_ = true;
  Handle<Graphic> graphic_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
  Handle<ToggleGroup> group_;
  Event<bool> onValueChanged_;
};

// At most one of its toggles is on (exactly one unless switching all off is allowed).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  // Does not check the toggles; after turning this off, EnsureValidState restores the rule.
  void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  void Start() override { EnsureValidState(); }
  void EnsureValidState();

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* t, bool notify);

  bool allowSwitchOff_ = false;
  // In order of registration: EnsureValidState turns on the first.
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace eng::ui
