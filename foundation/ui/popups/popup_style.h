#pragma once
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/geometry.h"

namespace eng::ui {
struct GalleryStyle;
}

namespace brimble {

// The colours and shapes the popups, notices, toasts and the loading overlay are drawn with.
// Without shapes (as in tests) everything is drawn as plain rectangles.
struct PopupStyle {
  eng::ui::Color dim{0, 0, 0, 0.6f};  // behind a modal popup
  eng::ui::Color box{0.2f, 0.15f, 0.42f, 1};
  eng::ui::Color boxRaised{0.28f, 0.21f, 0.54f, 1};
  eng::ui::Color text = eng::ui::Color::White();
  eng::ui::Color textMuted{0.73f, 0.68f, 0.86f, 1};
  eng::ui::Color onButton = eng::ui::Color::White();
  eng::ui::Color positive{0.18f, 0.7f, 0.43f, 1};   // green
  eng::ui::Color negative{0.9f, 0.28f, 0.3f, 1};    // red
  eng::ui::Color neutral{0.2f, 0.55f, 0.95f, 1};    // blue
  eng::ui::Color cautious{0.96f, 0.72f, 0.24f, 1};  // yellow
  std::shared_ptr<eng::render::Sprite> panel;       // a large rounded box
  std::shared_ptr<eng::render::Sprite> button;      // a rounded button, white
  std::shared_ptr<eng::render::Sprite> circle;      // white
  std::shared_ptr<eng::render::Sprite> coin;        // the currency pictures
  std::shared_ptr<eng::render::Sprite> gem;

  // The app's look, with the currency pictures left to the caller.
  static PopupStyle From(const eng::ui::GalleryStyle& style);
  // A copy of the button shape in `color`, for pictures that buttons swap between (null
  // without a shape).
  std::shared_ptr<eng::render::Sprite> ButtonIn(eng::ui::Color color) const;
  // A copy of a white `shape` in `color` (null without a shape).
  static std::shared_ptr<eng::render::Sprite> Tinted(
      const std::shared_ptr<eng::render::Sprite>& shape, eng::ui::Color color);
};

}  // namespace brimble
