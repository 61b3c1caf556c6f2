/*
 * Switches toggles on and off and keeps the toggles of a group exclusive. A click or setter goes
 * through Toggle::Set, which asks the group whether the change may stand; the group in turn calls
 * Set on the others. Toggles are registered only while active, so a group ignores disabled ones.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace eng::ui {

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = group;
  // An inactive toggle only remembers the group; OnEnable registers it.
  if (group && isActiveAndEnabled()) {
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && isActiveAndEnabled()) {
    // isOn_ is already updated, so AnyTogglesOn does not count a toggle being switched off. If it
    // was the last one on and that is not allowed, it goes back on. Toggles switched off by
    // NotifyToggleOn see the new one on and stay off, which ends the recursion.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  PlayEffect(toggleTransition_ == ToggleTransition::None);
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1 : 0, instant ? 0 : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->Register(this);
    if (isOn_) g->NotifyToggleOn(this, true);
  }
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
  Selectable::OnDisable();
}

void ToggleGroup::Register(Toggle* t) {
  // SetGroup and OnEnable can both register the same toggle.
  for (auto& h : toggles_)
    if (h.get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  // Clears out handles of destroyed toggles as well.
  std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Iterates over a copy, because listeners called from Set may register or unregister toggles.
  auto toggles = toggles_;
  for (auto& h : toggles)
    if (Toggle* t = h.get(); t && t != on) t->Set(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Handle<Toggle>& h) { return h && h->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& h : toggles_)
    if (h && h->isOn()) out.push_back(h.get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool old = allowSwitchOff_;
  // Lifted for the loop; otherwise the last toggle would switch itself back on in Set.
  allowSwitchOff_ = true;
  auto toggles = toggles_;
  for (auto& h : toggles)
    if (Toggle* t = h.get()) t->Set(false, notify);
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff_ || AnyTogglesOn() || toggles_.empty()) return;
  if (Toggle* t = toggles_.front().get()) t->SetIsOn(true);
}

}  // namespace eng::ui
