#pragma once
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/text/text_engine.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_style.h"

// The pieces the menu's full-screen panels are laid out with, beside popup_parts' nodes and
// labels. Positions are of the node's centre from its parent's centre, in canvas units.
namespace brimble::panel_parts {

// One line of right-to-left rich text of `size` at `at`.
eng::ui::Text* Line(eng::GameObject& parent, const char* name, std::string_view text,
                    eng::ui::Vec2 at, eng::ui::Vec2 size, float fontSize, eng::ui::Color color,
                    eng::text::HAlign align = eng::text::HAlign::Center);
// A button in `color` with a bold label.
CustomButton* Button(eng::GameObject& parent, const char* name, std::string_view label,
                     eng::ui::Vec2 at, eng::ui::Vec2 size, eng::ui::Color color,
                     const PopupStyle& style, float fontSize = 40);

// A hidden full-screen panel that slides up when shown, titled, with a close button (which
// hides it) in the top corner.
struct PanelRootParts {
  eng::GameObject* root = nullptr;
  CustomButton* close = nullptr;
};
PanelRootParts PanelRoot(eng::GameObject& parent, const char* name, std::string_view title,
                         const PopupStyle& style);

// A masked vertical scroll view whose content stands at the top, lays its rows out one under
// the other across its width and grows down with them.
struct ScrollParts {
  eng::GameObject* view = nullptr;
  eng::ui::ScrollRect* scroll = nullptr;
  eng::ui::VerticalLayoutGroup* column = nullptr;  // on the content
};
ScrollParts ScrollList(eng::GameObject& parent, const char* name, eng::ui::Vec2 at,
                       eng::ui::Vec2 size, const PopupStyle& style, float spacing);

}  // namespace brimble::panel_parts
