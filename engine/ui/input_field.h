#pragma once
#include <functional>
#include <string>

#include "engine/ui/event.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace eng::ui {

// A one- or many-line text entry. A tap focuses it and asks the platform for typed text (the
// on-screen keyboard on a phone, any keyboard layout on a desktop, Persian included); text is
// added at the end and Backspace takes the last character away.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
 public:
  // Password shows one dot per character typed; the text itself is kept as typed.
  enum class ContentType { Standard, IntegerNumber, Password };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  const std::string& text() const { return text_; }
  void SetText(std::string text) { Replace(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Replace(std::move(text), false); }

  // The text that shows what is typed (its rich text is turned off) and the one that shows
  // while the field is empty.
  void SetTextComponent(Text* t);
  Text* textComponent() const { return textComponent_.get(); }
  void SetPlaceholder(Graphic* g);
  // Characters (not bytes); 0: no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; }
  void SetContentType(ContentType t);
  void SetLineType(LineType t) { lineType_ = t; }
  void SetCaretColor(Color c) { caretColor_ = c; }
  // Decides for each typed or set character whether the field takes it; unset: all are taken.
  void SetCharacterValidation(std::function<bool(char32_t)> accepts) {
    accepts_ = std::move(accepts);
  }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  Event<const std::string&>& onValueChanged() { return onValueChanged_; }
  Event<const std::string&>& onEndEdit() { return onEndEdit_; }
  Event<const std::string&>& onSubmit() { return onSubmit_; }
  Event<const std::string&>& onSelect() { return onSelectEvent_; }
  Event<const std::string&>& onDeselect() { return onDeselectEvent_; }

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnTextInput(std::string_view utf8) override;
  void OnKeyDown(Key key) override;
  void OnDisable() override;
  void Update() override;

 private:
  void Replace(std::string text, bool notify);
  void Refresh();
  void PlaceCaret();
  std::string Filter(std::string_view typed) const;

  std::string text_;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
  Handle<Image> caret_;
  Color caretColor_{1, 1, 1, 1};
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  std::function<bool(char32_t)> accepts_;
  bool focused_ = false;
  double focusTime_ = 0;
  Event<const std::string&> onValueChanged_, onEndEdit_, onSubmit_, onSelectEvent_,
      onDeselectEvent_;
};

// Number of characters (code points) in UTF-8 text.
int Utf8Length(std::string_view s);

}  // namespace eng::ui
