/*
 * Makes the nodes, pictures, labels and buttons that the popup and panel builders put together.
 * Node and Filler make bare nodes, one of a given size and one stretched over its parent; Paint
 * and Label give them something to show, and the larger pieces combine these. Each function
 * returns the node or component it made, so that the caller can adjust it, as Shape does with
 * Paint's image.
 */
#include "foundation/ui/popups/popup_parts.h"

#include "foundation/ui/buttons/custom_button.h"

#include "engine/ui/ui_tree.h"
#include "foundation/ui/avatar/avatar_holder.h"

namespace brimble::popup_parts {

using eng::ui::RectTransform;

eng::GameObject* Node(eng::GameObject& parent, const char* name, eng::ui::Vec2 position,
                      eng::ui::Vec2 size) {
  eng::GameObject* o = eng::ui::CreateUiObject(parent, name);
  RectTransform* rt = RectTransform::Of(*o);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return o;
}

eng::GameObject* Filler(eng::GameObject& parent, const char* name) {
  eng::GameObject* o = eng::ui::CreateUiObject(parent, name);
  RectTransform::Of(*o)->Stretch();
  return o;
}

eng::ui::Image* Paint(eng::GameObject& object, eng::ui::Color color,
                      const std::shared_ptr<eng::render::Sprite>& sprite) {
  auto* image = object.AddComponent<eng::ui::Image>();
  image->SetColor(color);
  // Slicing keeps the corners of a shape undistorted at any size. Without a sprite the image stays
  // a plain rectangle in `color`.
  if (sprite) {
    image->SetSprite(sprite);
    image->SetType(eng::ui::Image::Type::Sliced);
  }
  return image;
}

eng::ui::Image* Shape(eng::GameObject& parent, eng::ui::Vec2 position, eng::ui::Vec2 size,
                      eng::ui::Color color, const std::shared_ptr<eng::render::Sprite>& sprite,
                      float degrees) {
  eng::GameObject* o = Node(parent, "Shape", position, size);
  if (degrees != 0) RectTransform::Of(*o)->SetLocalRotationZ(degrees);
  eng::ui::Image* image = Paint(*o, color, sprite);
  // The shapes' borders are wider than these small marks.
  image->SetType(eng::ui::Image::Type::Simple);
  image->SetRaycastTarget(false);
  return image;
}

eng::ui::Text* Label(eng::GameObject& parent, const char* name, std::string_view text, float size,
                     eng::ui::Color color, eng::text::HAlign align) {
  eng::GameObject* o = Filler(parent, name);
  auto* label = o->AddComponent<eng::ui::Text>();
  label->SetText(std::string(text));
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(align);
  label->SetWrap(true);
  // Text is never hit, so a tap on a label counts as a tap on the node behind it, such as the
  // button it names.
  label->SetRaycastTarget(false);
  return label;
}

PopupButton* LabelledButton(eng::GameObject& parent, const char* name, std::string_view label,
                            eng::ui::Vec2 position, eng::ui::Vec2 size,
                            const std::shared_ptr<eng::render::Sprite>& sprite,
                            eng::ui::Color color, const PopupStyle& style) {
  eng::GameObject* o = Node(parent, name, position, size);
  // `sprite` is expected in its final colour, such as one from PopupStyle::ButtonIn; `color`
  // counts only when there is none.
  Paint(*o, sprite ? eng::ui::Color::White() : color, sprite);
  PopupButton* button = AddPopupButton(*o);
  Label(*o, "Label", label, 44, style.onButton)->SetBold(true);
  return button;
}

CustomButton* CloseCross(eng::GameObject& parent, eng::ui::Vec2 position, float size,
                         const PopupStyle& style) {
  eng::GameObject* node = Node(parent, "Close", position, {size, size});
  // The circle shape is white, so here the colour comes from the image and no tinted copy is made.
  Paint(*node, style.negative, style.circle);
  auto* button = node->AddComponent<CustomButton>();
  button->backButtonTriggersOnClick = true;
  // The glyph grows with the button: 100 across gives a font size of 60.
  Label(*node, "Glyph", "×", size * 0.6f, style.onButton)->SetBold(true);
  return button;
}

eng::GameObject* ModalRoot(eng::GameObject& parent, const char* name, const PopupStyle& style) {
  eng::GameObject* root = Filler(parent, name);
  // Inactive before the builders add their popup component, because a popup is open exactly while
  // its object is active and would otherwise start opening half built.
  root->SetActive(false);
  Paint(*root, style.dim, nullptr);
  return root;
}

// Call it before giving the root other children: without a scale target the opening scales the
// first child. The box's own picture takes the taps inside it, so they don't count as taps on the
// background and leave the popup open.
eng::GameObject* Box(eng::GameObject& root, eng::ui::Vec2 size, const PopupStyle& style) {
  eng::GameObject* box = Node(root, "Box", {0, 0}, size);
  Paint(*box, style.box, style.panel);
  return box;
}

AvatarHolder* AvatarParts(eng::GameObject& frame, float pictureSize, eng::ui::Vec2 crownAt,
                          eng::ui::Vec2 crownSize) {
  eng::GameObject* picture = Node(frame, "Picture", {0, 0}, {pictureSize, pictureSize});
  auto* image = picture->AddComponent<eng::ui::RawImage>();
  // Neither the picture nor the crown is hit, which leaves taps on the avatar to `frame`.
  image->SetRaycastTarget(false);
  eng::GameObject* crownNode = Node(frame, "Crown", crownAt, crownSize);
  eng::ui::Image* crown = Paint(*crownNode, eng::ui::Color::White(), nullptr);
  crown->SetRaycastTarget(false);
  crownNode->SetActive(false);
  auto* holder = frame.AddComponent<AvatarHolder>();
  holder->avatar = image;
  holder->crown = crown;
  return holder;
}

}  // namespace brimble::popup_parts
