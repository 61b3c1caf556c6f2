/*
 * Runs a chat entry from focus to sending, and tracks the on-screen keyboard while it is up. Start
 * wires the listeners for the chosen mode, OnEnable resets the state and focuses the field a
 * moment later, and Update follows the keyboard. Both modes send through Submit, which hands over
 * the text, clears the field and hides the panel. The mode is read for wiring only in Start, so it
 * must be set before then.
 */
#include "foundation/ui/chat/chat_box.h"

#include <algorithm>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "platform/device/device.h"

namespace brimble {

float ChatBox::GetKeyboardHeightRatio(const platform::device::Device* device) {
  if (!device) return 0;
  platform::device::KeyboardHeight keyboard = device->KeyboardHeightRatio();
  if (!keyboard.ratio) {
    // A failed reading still returns a usable height, so the window is lifted rather than left
    // under the keyboard.
    eng::Log::Error(std::string(kKeyboardHeightFailed) + keyboard.failure);
    return 0.5f;
  }
  return std::clamp(*keyboard.ratio, 0.0f, 1.0f);
}

void ChatBox::Start() {
  if (auto* w = window.get())
    eng::ui::SetGraphicsAlpha(w->gameObject(), customWindowIsActive ? 1 : 0);
  if (auto* field = InputField.get()) {
    field->onValueChanged().AddListener(
        eng::BindAlive(this, [](ChatBox* self, const std::string& text) {
          // Keeps the button in step with later edits; the text already present is handled just
          // below.
          if (self->SubmitButton) self->SubmitButton->SetInteractable(!text.empty());
        }));
    if (auto* button = SubmitButton.get()) button->SetInteractable(!field->text().empty());
    if (!customWindowIsActive) {
      field->onSubmit().AddListener(eng::BindAlive(this, &ChatBox::Submit));
      field->onDeselect().AddListener(
          eng::BindAlive(this, [](ChatBox* self, const std::string&) { self->Close(); }));
    }
  }
  if (customWindowIsActive) {
    if (auto* button = SubmitButton.get()) {
      button->onClick().AddListener(eng::BindAlive(this, [](ChatBox* self) {
        if (self->InputField) self->Submit(self->InputField->text());
      }));
    }
  }
  if (auto* c = eng::ui::Canvas::Of(gameObject())) canvas_ = &c->rectTransform();
}

void ChatBox::OnEnable() {
  isActive_ = false;
  closing_ = false;
  UiExtensions::DelayTask(*this, [this] {
    if (auto* field = InputField.get()) field->ActivateInputField();
  });
  // Until this runs, Update does not treat a missing keyboard as a reason to close, which gives
  // the keyboard time to appear.
  UiExtensions::DelayTask(
      *this, [this] { isActive_ = true; }, kActivationDelay);
}

void ChatBox::OnDisable() {
  if (auto* field = InputField.get()) field->SetText("");
  onKeyboardSizeChanged_.Invoke(0);
  isActive_ = false;
}

bool ChatBox::KeyboardVisible() {
  // The platform shows its keyboard exactly while a field takes typed text.
  if (!events_) events_ = eng::ui::EventSystem::Find(engine());
  return events_ && events_->textInputActive();
}

void ChatBox::Update() {
  bool visible = KeyboardVisible();
  if (visible && canvas_) {
    float ratio = GetKeyboardHeightRatio(device);
    float height = canvas_->rect().height;
    // With a ratio of 0.4 and a canvas height of 2000, the window goes to 0.55 * 2000 = 1100,
    // while listeners are told 800.
    if (customWindowIsActive)
      if (auto* w = window.get()) w->SetAnchoredPosition({0, (ratio + kWindowGap) * height});
    onKeyboardSizeChanged_.Invoke(ratio * height);
  }
  if (!customWindowIsActive && isActive_ && !visible && !closing_) {
    // Keeps later frames from scheduling a second close; OnEnable clears it.
    closing_ = true;
    UiExtensions::DelayTask(*this, [this] { Close(); });
  }
}

void ChatBox::Submit(const std::string& text) {
  if (text.empty()) return;
  // The owner gets the text before the field is cleared, as `text` may refer to the field's own
  // string.
  if (OnSubmitMessage) OnSubmitMessage(text);
  if (auto* field = InputField.get()) field->SetText("");
  if (auto* p = panel.get()) p->SetActive(false);
}

void ChatBox::Close() {
  // Hiding reports the keyboard gone (OnDisable).
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

}  // namespace brimble
