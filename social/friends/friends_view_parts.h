#pragma once
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/text/text_engine.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"
#include "foundation/ui/popups/popup_style.h"

namespace brimble::friends_parts {

// The pieces the friends page and its chat window are built of.

// A node of `size` whose pivot sits at `anchor` of its parent (0..1 each way), moved by `offset`.
eng::GameObject* At(eng::GameObject& parent, const char* name, eng::ui::Vec2 anchor,
                    eng::ui::Vec2 offset, eng::ui::Vec2 size);
// A node stretched over its parent, less `insets`.
eng::GameObject* Inset(eng::GameObject& parent, const char* name, eng::ui::Insets insets);
// A text over its node, cut with an ellipsis where it does not fit.
eng::ui::Text* Line(eng::GameObject& node, float size, eng::ui::Color color,
                    eng::text::HAlign align = eng::text::HAlign::Right);
// A rounded button with a label, in `color`.
CustomButton* Pill(eng::GameObject& parent, const char* name, std::string_view label,
                   eng::ui::Vec2 anchor, eng::ui::Vec2 offset, eng::ui::Vec2 size,
                   eng::ui::Color color, const PopupStyle& style);
// A round dot, hidden, with a text for a count.
eng::GameObject* Dot(eng::GameObject& parent, eng::ui::Vec2 anchor, eng::ui::Vec2 offset,
                     float size, eng::ui::Color color, const PopupStyle& style,
                     eng::ui::Text** text = nullptr);
// A player's round avatar with its crown.
AvatarHolder* Avatar(eng::GameObject& parent, eng::ui::Vec2 anchor, eng::ui::Vec2 offset,
                     float size, const PopupStyle& style);
// A masked vertical list over `area` whose rows the caller adds under `content` and to the
// pool; rows are stacked from the top with `spacing`.
ObjectPoolingForScroll* PooledList(eng::GameObject& area, const char* name, float spacing,
                                   const PopupStyle& style, eng::GameObject** content);
// A row of `height` for a pooled list, tappable.
eng::GameObject* Row(eng::GameObject& content, const char* name, float height,
                     const PopupStyle& style);

}  // namespace brimble::friends_parts
