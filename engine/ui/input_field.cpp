/*
 * Keeps one UTF-8 string and edits it at its end. Typed text, key presses and the setters meet in
 * Replace, which filters, cuts to the limit, stores, redraws and then notifies. A click or a
 * selection gives focus, and typed text and keys are ignored without it; deselection, disabling,
 * Return in a submitting field or loss of interactability takes it away. While focus lasts, Update
 * places and blinks the caret.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/text/utf8.h"
#include "engine/ui/event_system.h"

namespace eng::ui {
namespace {

constexpr float kCaretWidth = 4;
// The caret is lit for the first half of the period, about 0.59 out of 1.18.
constexpr double kBlinkPeriod = 1.0 / 0.85;

// Bytes of the form 10xxxxxx carry on a character begun earlier: U+06F5 is DB B5, and of the two
// B5 passes.
bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Decimal digits in Latin, Arabic-Indic and Persian forms.
bool IsDigit(std::string_view cp) {
  if (cp.size() == 1) return cp[0] >= '0' && cp[0] <= '9';
  if (cp.size() != 2) return false;
  auto b0 = static_cast<unsigned char>(cp[0]), b1 = static_cast<unsigned char>(cp[1]);
  // Five bits of the first byte and six of the second: DB B0 gives (1B << 6) | 30 = 06F0, in hex.
  uint32_t c = ((b0 & 0x1F) << 6) | (b1 & 0x3F);
  return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

}  // namespace

int Utf8Length(std::string_view s) {
  int n = 0;
  for (char ch : s)
    if (!IsContinuation(static_cast<unsigned char>(ch))) ++n;
  return n;
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  if (t) t->SetRichText(false);
  Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  Refresh();
}

void InputField::Replace(std::string text, bool notify) {
  // Filtered before the limit is applied, so refused characters use up none of it.
  std::string filtered = Filter(text);
  if (characterLimit_ > 0 && Utf8Length(filtered) > characterLimit_) {
    size_t i = 0;
    int n = 0;
    while (i < filtered.size()) {
      // Stops at the lead byte of the first character over the limit, so the cut never splits one.
      // With limit 2, "a", U+06F5, "b" stops at byte 3, just before "b".
      if (!IsContinuation(static_cast<unsigned char>(filtered[i])) && n++ == characterLimit_) break;
      ++i;
    }
    filtered.resize(i);
  }
  // A refused keystroke ends here, with no redraw and no event.
  if (filtered == text_) return;
  text_ = std::move(filtered);
  Refresh();
  if (notify) onValueChanged_.Invoke(text_);
}

std::string InputField::Filter(std::string_view typed) const {
  std::string out;
  size_t i = 0;
  while (i < typed.size()) {
    size_t len = 1;
    while (i + len < typed.size() && IsContinuation(static_cast<unsigned char>(typed[i + len])))
      ++len;
    std::string_view cp = typed.substr(i, len);
    i += len;
    if (cp == "\r") continue;
    if (cp == "\n" && lineType_ != LineType::MultiLineNewline) continue;
    // A minus counts as leading when nothing before it was kept: "a-5" becomes "-5", but "5-3"
    // becomes "53".
    if (contentType_ == ContentType::IntegerNumber && !IsDigit(cp) && !(cp == "-" && out.empty()))
      continue;
    if (accepts_) {
      const std::u32string decoded = text::DecodeUtf8(cp);
      if (decoded.size() != 1 || !accepts_(decoded[0])) continue;
    }
    out.append(cp);
  }
  return out;
}

// Changes how the stored text is shown but does not filter it again; that waits for the next
// Replace.
void InputField::SetContentType(ContentType t) {
  contentType_ = t;
  Refresh();
}

void InputField::Refresh() {
  if (Text* t = textComponent_.get()) {
    if (contentType_ == ContentType::Password) {
      std::string dots;
      for (int i = Utf8Length(text_); i > 0; --i) dots += "\u2022";
      t->SetText(std::move(dots));
    } else {
      t->SetText(text_);
    }
  }
  if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
  // Set before the selection changes, so that if selecting leads back through OnSelect, the nested
  // call returns at once.
  focused_ = true;
  focusTime_ = time().unscaledTime();
  EventSystem* es = EventSystem::Find(engine());
  if (es) {
    es->SetSelectedGameObject(&gameObject());
    es->SetTextInputActive(true, RectTransform::Of(gameObject())->WorldRect());
  }
  onSelectEvent_.Invoke(text_);
}

// Safe to repeat: without focus it does nothing, so the end events fire once for each focus
// gained.
void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  if (Image* c = caret_.get()) c->SetEnabled(false);
  EventSystem* es = EventSystem::Find(engine());
  if (es) es->SetTextInputActive(false);
  onEndEdit_.Invoke(text_);
  onDeselectEvent_.Invoke(text_);
  // Checked last, because a listener or the event system may already have selected another object,
  // which must stay selected.
  if (es && es->currentSelected() == &gameObject()) es->SetSelectedGameObject(nullptr);
}

void InputField::OnPointerClick(PointerEventData&) {
  ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
  Selectable::OnSelect(e);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
  Selectable::OnDeselect(e);
  DeactivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_) return;
  Replace(text_ + std::string(utf8), true);
}

void InputField::OnKeyDown(Key key) {
  if (!focused_) return;
  switch (key) {
    case Key::Backspace: {
      if (text_.empty()) return;
      // Steps back to the lead byte, so one whole code point goes: "a" and U+06F5 take 3 bytes,
      // and 1 is kept.
      size_t end = text_.size() - 1;
      while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
      Replace(text_.substr(0, end), true);
      return;
    }
    case Key::Return:
      if (lineType_ == LineType::MultiLineNewline) {
        Replace(text_ + "\n", true);
        return;
      }
      // Listeners get the text while the field still has focus; the end-edit and deselect events
      // follow.
      onSubmit_.Invoke(text_);
      DeactivateInputField();
      return;
    case Key::Back:
      return;
  }
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::PlaceCaret() {
  Text* t = textComponent_.get();
  if (!t) return;
  Image* caret = caret_.get();
  if (!caret) {
    GameObject* o = t->gameObject().CreateChild("Caret");
    caret = o->AddComponent<Image>();
    caret->SetRaycastTarget(false);
    caret_ = caret;
  }
  caret->SetColor(caretColor_);
  float left, right;
  t->TextExtent(&left, &right);
  // The caret follows the last character: on the left of right-to-left text.
  bool rtl = text_.empty() ? t->style().align == text::HAlign::Right ||
                                 (t->style().align == text::HAlign::Natural &&
                                  IsRightToLeft(text_, t->style().direction))
                           : IsRightToLeft(text_, t->style().direction);
  // The pivot is the caret's left edge, so on the left of the text it moves out by its own width:
  // with left at 40 it spans 36 to 40.
  float x = rtl ? left - kCaretWidth : right;
  RectTransform& trt = t->rectTransform();
  RectTransform* crt = RectTransform::Of(caret->gameObject());
  Rect tr = trt.rect();
  float height = std::min(tr.height, t->style().fontSize * 1.3f);
  crt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  crt->SetPivot({0, 0.5f});
  crt->SetSizeDelta({kCaretWidth, height});
  crt->SetAnchoredPosition({x - tr.center().x, 0});  // anchored at the text's centre
  // Counted from gaining focus, so the caret starts out lit.
  double phase = std::fmod(time().unscaledTime() - focusTime_, kBlinkPeriod);
  caret->SetEnabled(phase < kBlinkPeriod / 2);
}

void InputField::Update() {
  Selectable::Update();
  // Must come before PlaceCaret, which would switch the caret on again after focus is lost.
  if (focused_ && !IsInteractable()) DeactivateInputField();
  if (focused_) PlaceCaret();
}

}  // namespace eng::ui
