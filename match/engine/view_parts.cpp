/*
 * Builds the small UI pieces the match table is laid out with and hands back raw pointers to them.
 * Node creates the positioned object underneath the others: Label, Picture, Badge, PillButton and
 * TextField each start from it, and Words is a Label set up for running text. Unless a caller asks
 * Fill for more, only the backgrounds of PillButton and TextField take raycasts; text and pictures
 * let them through. PaintDefaultAvatar and Tinted make image data instead of scene objects.
 */
#include "match/engine/view_parts.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/ui_tree.h"
#include "match/engine/card_art_canvas.h"

namespace brimble::view_parts {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::Image;
using eng::ui::RectTransform;
using eng::ui::Text;
using eng::ui::Vec2;

GameObject* Node(GameObject& parent, const char* name, Vec2 pos, Vec2 size, Vec2 anchor,
                 Vec2 pivot) {
  GameObject* o = eng::ui::CreateUiObject(parent, name);
  RectTransform* r = RectTransform::Of(*o);
  // Both anchor corners get the same point, so the element does not stretch with its parent and
  // the size delta below is its full size.
  r->SetAnchors(anchor, anchor);
  r->SetPivot(pivot);
  r->SetAnchoredPosition(pos);
  r->SetSizeDelta(size);
  return o;
}

Image* Fill(GameObject& o, Color c, const std::shared_ptr<eng::render::Sprite>& sprite,
            bool raycast) {
  auto* image = o.AddComponent<Image>();
  image->SetColor(c);
  // Without a sprite the image stays a plain rectangle of colour. Slicing keeps a sprite's corners
  // from stretching with the size.
  if (sprite) {
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
  }
  image->SetRaycastTarget(raycast);
  return image;
}

// The label comes back without text, so the caller sets it. Wrapping is off here, and Words turns
// it on again.
Text* Label(GameObject& parent, const char* name, Vec2 pos, Vec2 size, float fontSize, Color c,
            bool bold) {
  GameObject* o = Node(parent, name, pos, size);
  auto* t = o->AddComponent<Text>();
  t->SetFontSize(fontSize);
  t->SetBold(bold);
  t->SetColor(c);
  t->SetAlignment(eng::text::HAlign::Center);
  t->SetWrap(false);
  t->SetRaycastTarget(false);
  return t;
}

Text* Words(GameObject& parent, const char* name, std::string_view text, Vec2 pos, Vec2 size,
            float fontSize, Color c) {
  Text* t = Label(parent, name, pos, size, fontSize, c);
  t->SetWrap(true);
  t->SetDirection(eng::text::TextDirection::RightToLeft);
  t->SetText(std::string(text));
  return t;
}

eng::ui::RawImage* Picture(GameObject& parent, const char* name, Vec2 pos, Vec2 size,
                           std::shared_ptr<eng::render::Texture> texture) {
  GameObject* o = Node(parent, name, pos, size);
  auto* image = o->AddComponent<eng::ui::RawImage>();
  image->SetTexture(std::move(texture));
  image->SetRaycastTarget(false);
  return image;
}

// Every measure is a fraction of the size, so the proportions hold at any resolution. For size 100
// the disc has radius 50 and the head is a circle of radius 17 around (50, 38). The disc is
// painted first so that the figure lies over it.
std::shared_ptr<eng::render::Texture> PaintDefaultAvatar(int size, Color disc, Color figure) {
  CardArtCanvas c(size, size);
  float s = static_cast<float>(size);
  c.FillCircle(s / 2, s / 2, s / 2, disc);
  c.FillCircle(s / 2, s * 0.38f, s * 0.17f, figure);
  c.FillEllipse(s / 2, s * 0.86f, s * 0.3f, s * 0.24f, figure);
  return c.ToTexture();
}

GameObject* Badge(GameObject& parent, const char* name, Vec2 pos, float size, Color c,
                  const eng::ui::GalleryStyle& style, const char* mark) {
  GameObject* o = Node(parent, name, pos, {size, size});
  Fill(*o, c, style.circle);
  Label(*o, "Mark", {0, 2}, {size, size}, size * 0.62f, style.text);
  // The badge was created just above, so the only text below it is the Mark label.
  o->GetComponentInChildren<Text>(true)->SetText(mark);
  return o;
}

eng::ui::Button* PillButton(GameObject& parent, const char* name, std::string_view label, Vec2 pos,
                            Vec2 size, Color c, const eng::ui::GalleryStyle& style,
                            float fontSize) {
  GameObject* o = Node(parent, name, pos, size);
  Fill(*o, c, style.pill, true);
  auto* button = o->AddComponent<eng::ui::Button>();
  // The label is inset from the pill: a 200 by 80 button gets a 180 by 72 text area.
  Words(*o, "Label", label, {0, 2}, {size.x - 20, size.y - 8}, fontSize, style.text);
  return button;
}

std::shared_ptr<eng::render::Sprite> Tinted(const eng::render::Sprite& white, eng::ui::Color c) {
  // The pixels are copied into a new texture, so other users of the white sprite keep theirs
  // unchanged.
  auto texture = std::make_shared<eng::render::Texture>(
      white.texture->width(), white.texture->height(), white.texture->pixels());
  auto& px = texture->mutablePixels();
  eng::ui::Color32 c32 = c.To32();
  // Each pixel is four bytes, and the fourth is left alone: the shape's own alpha survives and the
  // alpha of the given colour is ignored. The bound skips an incomplete pixel at the end.
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    px[i] = c32.r;
    px[i + 1] = c32.g;
    px[i + 2] = c32.b;
  }
  return eng::render::Sprite::Create(texture, white.rect, white.border);
}

eng::ui::InputField* TextField(GameObject& parent, const char* name, Vec2 pos, Vec2 size,
                               std::string_view hint, float fontSize, int limit, bool wrap,
                               const eng::ui::GalleryStyle& style) {
  GameObject* node = Node(parent, name, pos, size);
  Fill(*node, style.surfaceRaised, style.button, true);
  auto* field = node->AddComponent<eng::ui::InputField>();
  // Leaves 30 units at each side and 10 above and below: a 300 by 80 field has a 240 by 60 text
  // area. Typed text and placeholder share it, so they line up.
  Vec2 inner{size.x - 60, size.y - 20};
  GameObject* typedNode = Node(*node, "Text", {0, 0}, inner);
  auto* typed = typedNode->AddComponent<eng::ui::Text>();
  typed->SetFontSize(fontSize);
  typed->SetColor(style.text);
  typed->SetWrap(wrap);
  typed->SetRichText(false);
  typed->SetRaycastTarget(false);
  field->SetTextComponent(typed);
  field->SetPlaceholder(
      Words(*node, "Placeholder", hint, {0, 0}, inner, fontSize, style.textMuted));
  field->SetCaretColor(style.text);
  field->SetCharacterLimit(limit);
  return field;
}

}  // namespace brimble::view_parts
