#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/text/text_engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/popups/popup_button.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble {
class AvatarHolder;
class CustomButton;
}  // namespace brimble

namespace brimble::popup_parts {

// The pieces the popup builders lay screens out with. Positions are of the node's centre from
// its parent's centre, in canvas units.

// A node of `size` at `position`.
eng::GameObject* Node(eng::GameObject& parent, const char* name, eng::ui::Vec2 position,
                      eng::ui::Vec2 size);
// A node that fills its parent.
eng::GameObject* Filler(eng::GameObject& parent, const char* name);
// A plain or shaped picture on `object`.
eng::ui::Image* Paint(eng::GameObject& object, eng::ui::Color color,
                      const std::shared_ptr<eng::render::Sprite>& sprite);
// A small drawn mark of `size` at `position`, turned by `degrees`: the shape (or a plain
// rectangle) stretched, not sliced, and not hit by taps.
eng::ui::Image* Shape(eng::GameObject& parent, eng::ui::Vec2 position, eng::ui::Vec2 size,
                      eng::ui::Color color, const std::shared_ptr<eng::render::Sprite>& sprite,
                      float degrees = 0);
// A text filling `parent`, wrapped, centred by default.
eng::ui::Text* Label(eng::GameObject& parent, const char* name, std::string_view text, float size,
                     eng::ui::Color color, eng::text::HAlign align = eng::text::HAlign::Center);
// A button with a label, drawn with `sprite` in white (or in `color` without a sprite).
PopupButton* LabelledButton(eng::GameObject& parent, const char* name, std::string_view label,
                            eng::ui::Vec2 position, eng::ui::Vec2 size,
                            const std::shared_ptr<eng::render::Sprite>& sprite,
                            eng::ui::Color color, const PopupStyle& style);
// A popup's ×, `size` across: a round button that the device's back key presses too, while
// nothing covers it.
CustomButton* CloseCross(eng::GameObject& parent, eng::ui::Vec2 position, float size,
                         const PopupStyle& style);
// The popup's root: a hidden full-size dimming node that takes the taps beside the box.
eng::GameObject* ModalRoot(eng::GameObject& parent, const char* name, const PopupStyle& style);
// The popup's box, its first child.
eng::GameObject* Box(eng::GameObject& root, eng::ui::Vec2 size, const PopupStyle& style);
// A player's avatar on `frame`, which the caller has placed and painted: the picture,
// `pictureSize` square at its centre, and the crown at `crownAt` with `crownSize`, hidden until
// the holder shows one; the holder reads the crown pictures of the asset manager when there is
// one.
AvatarHolder* AvatarParts(eng::GameObject& frame, float pictureSize, eng::ui::Vec2 crownAt,
                          eng::ui::Vec2 crownSize);

}  // namespace brimble::popup_parts
