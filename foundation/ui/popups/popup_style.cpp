#include "foundation/ui/popups/popup_style.h"

#include "engine/ui/widget_gallery.h"

namespace brimble {

PopupStyle PopupStyle::From(const eng::ui::GalleryStyle& s) {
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
  const eng::render::Texture& white = *shape->texture;
  auto tinted =
      std::make_shared<eng::render::Texture>(white.width(), white.height(), white.pixels());
  eng::ui::Color32 c = color.To32();
  std::vector<uint8_t>& px = tinted->mutablePixels();
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    px[i] = static_cast<uint8_t>(px[i] * c.r / 255);
    px[i + 1] = static_cast<uint8_t>(px[i + 1] * c.g / 255);
    px[i + 2] = static_cast<uint8_t>(px[i + 2] * c.b / 255);
  }
  tinted->MarkChanged();
  return eng::render::Sprite::Create(tinted, shape->rect, shape->border);
}

}  // namespace brimble
