#pragma once
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble::group_parts {

// The pieces the group popups are laid out with, beside the friends page's (At, Inset, Line,
// Pill) and the popups' own.

// A bold title of one line.
eng::ui::Text* Heading(eng::GameObject& parent, const char* name, eng::ui::Vec2 at,
                       eng::ui::Vec2 size, std::string_view text, float fontSize,
                       const PopupStyle& style);
// A text of a player's or group's own (no rich text), right to left, cut with an ellipsis.
eng::ui::Text* Written(eng::GameObject& node, float size, eng::ui::Color color);
// A text entry with its hint, one line or several.
eng::ui::InputField* Entry(eng::GameObject& parent, const char* name, eng::ui::Vec2 at,
                           eng::ui::Vec2 size, std::string_view hint, bool multiLine,
                           const PopupStyle& style);
// A round button with a glyph.
CustomButton* GlyphButton(eng::GameObject& parent, const char* name, std::string_view glyph,
                          eng::ui::Vec2 at, float size, const PopupStyle& style);
// A caption above a value, in a raised cell; returns the value's text.
eng::ui::Text* Cell(eng::GameObject& parent, const char* name, std::string_view caption,
                    eng::ui::Vec2 at, eng::ui::Vec2 size, const PopupStyle& style);

// A stepper: [decrease] value [increase], centred at `at`; `value` receives the value's text.
struct Stepper {
  CustomButton* increase = nullptr;
  CustomButton* decrease = nullptr;
  eng::ui::Text* value = nullptr;
};
Stepper BuildStepper(eng::GameObject& parent, const char* name, eng::ui::Vec2 at,
                     std::string_view increaseGlyph, std::string_view decreaseGlyph,
                     float valueWidth, const PopupStyle& style);

// A panel over `box` (hidden) that dims it, with an inner box of `size`: a small popup of its
// own, closed by a tap on the dim. Returns the inner box; `root` receives the panel.
eng::GameObject* Overlay(eng::GameObject& box, const char* name, eng::ui::Vec2 size,
                         const PopupStyle& style, eng::GameObject** root);

}  // namespace brimble::group_parts
