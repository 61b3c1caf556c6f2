/*
 * Builds the small controls of the group popups as nodes under a parent the caller passes in, and
 * returns the component the caller goes on to fill or bind. No listeners are attached here, and
 * the value texts of cells and steppers start empty. Sizes inside a control are worked out from
 * the size it is given, so most spacing follows from the arguments. Colours and sprites come from
 * the shared PopupStyle.
 */
#include "social/groups/group_popup_parts.h"

#include <string>

#include "engine/ui/ui_tree.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "foundation/ui/popups/popup_parts.h"
#include "social/friends/friends_view_parts.h"

namespace brimble::group_parts {

using eng::GameObject;
using eng::text::HAlign;
using eng::ui::Vec2;
using popup_parts::Label;
using popup_parts::Node;
using popup_parts::Paint;

eng::ui::Text* Heading(GameObject& parent, const char* name, Vec2 at, Vec2 size,
                       std::string_view text, float fontSize, const PopupStyle& style) {
  eng::ui::Text* heading = Label(*Node(parent, name, at, size), "Text", text, fontSize, style.text);
  heading->SetBold(true);
  return heading;
}

// Rich text is off so that tags typed into a name or message appear as plain characters instead of
// changing the style. The direction is fixed, whatever script the text starts with.
eng::ui::Text* Written(GameObject& node, float size, eng::ui::Color color) {
  eng::ui::Text* text = friends_parts::Line(node, size, color);
  text->SetRichText(false);
  text->SetDirection(eng::text::TextDirection::RightToLeft);
  return text;
}

eng::ui::InputField* Entry(GameObject& parent, const char* name, Vec2 at, Vec2 size,
                           std::string_view hint, bool multiLine, const PopupStyle& style) {
  GameObject* node = Node(parent, name, at, size);
  Paint(*node, style.boxRaised, style.button);
  auto* field = node->AddComponent<eng::ui::InputField>();
  // Shared by the typed text and the hint, so both start at the same place and the hint doesn't
  // jump when typing begins.
  const eng::ui::Insets inset{28, 12, 28, 12};
  GameObject* typedNode = friends_parts::Inset(*node, "Text", inset);
  auto* typed = typedNode->AddComponent<eng::ui::Text>();
  typed->SetFontSize(40);
  typed->SetColor(style.text);
  typed->SetAlignment(HAlign::Natural);
  typed->SetWrap(multiLine);
  // The text lies over the field's own image; with its raycast off, a tap lands on the node that
  // holds the InputField.
  typed->SetRaycastTarget(false);
  GameObject* hintNode = friends_parts::Inset(*node, "Placeholder", inset);
  eng::ui::Text* placeholder = friends_parts::Line(*hintNode, 40, style.textMuted);
  placeholder->SetText(std::string(hint));
  field->SetTextComponent(typed);
  field->SetPlaceholder(placeholder);
  field->SetCaretColor(style.text);
  if (multiLine) field->SetLineType(eng::ui::InputField::LineType::MultiLineSubmit);
  return field;
}

CustomButton* GlyphButton(GameObject& parent, const char* name, std::string_view glyph, Vec2 at,
                          float size, const PopupStyle& style) {
  GameObject* node = Node(parent, name, at, {size, size});
  Paint(*node, style.neutral, style.circle);
  auto* button = node->AddComponent<CustomButton>();
  Label(*node, "Glyph", glyph, size * 0.5f, style.onButton)->SetBold(true);
  return button;
}

eng::ui::Text* Cell(GameObject& parent, const char* name, std::string_view caption, Vec2 at,
                    Vec2 size, const PopupStyle& style) {
  GameObject* cell = Node(parent, name, at, size);
  Paint(*cell, style.boxRaised, style.button)->SetRaycastTarget(false);
  // The insets split the cell by height. At 120 high the caption runs from 60 to 112 above the
  // bottom edge and the value from 8 to 68; the 8 units they share are only box, as long as the
  // fonts fit.
  Label(*friends_parts::Inset(*cell, "Caption", {10, size.y / 2, 10, 8}), "Text", caption, 30,
        style.textMuted);
  GameObject* valueNode = friends_parts::Inset(*cell, "Value", {10, 8, 10, size.y / 2 - 8});
  eng::ui::Text* value = Label(*valueNode, "Text", "", 40, style.text);
  value->SetBold(true);
  return value;
}

Stepper BuildStepper(GameObject& parent, const char* name, Vec2 at, std::string_view increaseGlyph,
                     std::string_view decreaseGlyph, float valueWidth, const PopupStyle& style) {
  constexpr float kButton = 96;
  // The 40 is two gaps of 20, one on each side of the value. With a value 300 wide the row is 532
  // wide and `edge` is 150 + 20 + 48 = 218, so each button ends at 266, exactly the row's half
  // width.
  GameObject* row = Node(parent, name, at, {valueWidth + 2 * kButton + 40, kButton});
  Stepper stepper;
  // Reading right to left: the decrease first, the increase last.
  const float edge = valueWidth / 2 + 20 + kButton / 2;
  stepper.decrease = GlyphButton(*row, "Decrease", decreaseGlyph, {edge, 0}, kButton, style);
  stepper.increase = GlyphButton(*row, "Increase", increaseGlyph, {-edge, 0}, kButton, style);
  GameObject* value = Node(*row, "Value", {0, 0}, {valueWidth, kButton});
  Paint(*value, style.boxRaised, style.button)->SetRaycastTarget(false);
  stepper.value = Label(*value, "Text", "", 40, style.text);
  stepper.value->SetBold(true);
  return stepper;
}

// The caller fills the returned inner box but shows and hides the panel through `root`, which is
// written unconditionally and so must not be null.
GameObject* Overlay(GameObject& box, const char* name, Vec2 size, const PopupStyle& style,
                    GameObject** root) {
  GameObject* panel = popup_parts::Filler(box, name);
  Paint(*panel, style.dim, style.panel);
  // A popup of its own: it pops in, and a tap on the dim beside its box closes it.
  panel->AddComponent<PopupBehaviour>();
  GameObject* inner = Node(*panel, "Box", {0, 0}, size);
  Paint(*inner, style.boxRaised, style.panel);
  panel->SetActive(false);
  *root = panel;
  return inner;
}

}  // namespace brimble::group_parts
