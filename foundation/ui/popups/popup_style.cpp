/*
 * Derives the popups' style from the gallery's and makes coloured copies of its shapes.
 */
#include "foundation/ui/popups/popup_style.h"

#include "engine/ui/widget_gallery.h"

namespace brimble {

PopupStyle PopupStyle::From(const eng::ui::GalleryStyle& s) {
  // `dim` and `neutral` keep the defaults of PopupStyle, as nothing is copied into them, and
  // `coin` and `gem` stay null until the caller sets them.
  PopupStyle style;
  style.box = s.surface;
  style.boxRaised = s.surfaceRaised;
  style.text = s.text;
  style.textMuted = s.textMuted;
  style.onButton = s.onPrimary;
  style.positive = s.primary;
  style.negative = s.danger;
  style.cautious = s.warning;
  style.panel = s.panel;
  style.button = s.button;
  style.circle = s.circle;
  return style;
}

std::shared_ptr<eng::render::Sprite> PopupStyle::ButtonIn(eng::ui::Color color) const {
  return Tinted(button, color);
}

std::shared_ptr<eng::render::Sprite> PopupStyle::Tinted(
    const std::shared_ptr<eng::render::Sprite>& shape, eng::ui::Color color) {
  if (!shape || !shape->texture) return nullptr;
  std::shared_ptr<eng::render::Texture> tinted = shape->texture->Tinted(color.To32());
  // The copy keeps the shape's rect and border, so it slices just like the original.
  return eng::render::Sprite::Create(tinted, shape->rect, shape->border);
}

}  // namespace brimble
