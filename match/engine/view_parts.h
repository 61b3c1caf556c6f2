#pragma once
#include <memory>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_gallery.h"

// The pieces the match's view builders lay the table out with. Positions are anchored
// positions in canvas units.
namespace brimble::view_parts {

eng::GameObject* Node(eng::GameObject& parent, const char* name, eng::ui::Vec2 pos,
                      eng::ui::Vec2 size, eng::ui::Vec2 anchor = {0.5f, 0.5f},
                      eng::ui::Vec2 pivot = {0.5f, 0.5f});
// A colour, with a 9-sliced sprite when given.
eng::ui::Image* Fill(eng::GameObject& o, eng::ui::Color c,
                     const std::shared_ptr<eng::render::Sprite>& sprite, bool raycast = false);
eng::ui::Text* Label(eng::GameObject& parent, const char* name, eng::ui::Vec2 pos,
                     eng::ui::Vec2 size, float fontSize, eng::ui::Color c, bool bold = true);
// A Persian text, right to left and wrapped.
eng::ui::Text* Words(eng::GameObject& parent, const char* name, std::string_view text,
                     eng::ui::Vec2 pos, eng::ui::Vec2 size, float fontSize, eng::ui::Color c);
eng::ui::RawImage* Picture(eng::GameObject& parent, const char* name, eng::ui::Vec2 pos,
                           eng::ui::Vec2 size, std::shared_ptr<eng::render::Texture> texture);
// The picture an avatar shows until its own arrives: a head and shoulders in a disc.
std::shared_ptr<eng::render::Texture> PaintDefaultAvatar(int size, eng::ui::Color disc,
                                                         eng::ui::Color figure);
// A round badge with a mark on it.
eng::GameObject* Badge(eng::GameObject& parent, const char* name, eng::ui::Vec2 pos, float size,
                       eng::ui::Color c, const eng::ui::GalleryStyle& style, const char* mark);
// A pill button with a Persian label.
eng::ui::Button* PillButton(eng::GameObject& parent, const char* name, std::string_view label,
                            eng::ui::Vec2 pos, eng::ui::Vec2 size, eng::ui::Color c,
                            const eng::ui::GalleryStyle& style, float fontSize = 36);

// A copy of a white shape in a colour, for pictures that are swapped rather than tinted.
std::shared_ptr<eng::render::Sprite> Tinted(const eng::render::Sprite& white, eng::ui::Color c);

// A text entry with a Persian hint: what is typed shows without rich text, up to `limit`
// characters.
eng::ui::InputField* TextField(eng::GameObject& parent, const char* name, eng::ui::Vec2 pos,
                               eng::ui::Vec2 size, std::string_view hint, float fontSize, int limit,
                               bool wrap, const eng::ui::GalleryStyle& style);

}  // namespace brimble::view_parts
