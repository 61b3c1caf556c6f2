#pragma once
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/geometry.h"

namespace brimble {

// The client's look in one place: colours, and the shapes that stand in for art until the
// remote pictures arrive.
struct Theme {
  eng::ui::Color background;
  eng::ui::Color surface;        // panels and list rows
  eng::ui::Color surfaceRaised;  // a panel on a panel
  eng::ui::Color primary;        // the main action
  eng::ui::Color danger;
  eng::ui::Color success;
  eng::ui::Color warning;
  eng::ui::Color text;
  eng::ui::Color textMuted;
  eng::ui::Color onPrimary;  // text on a primary button
  eng::ui::Color gold;

  std::shared_ptr<eng::render::Sprite> panel;   // rounded rectangle, large radius
  std::shared_ptr<eng::render::Sprite> button;  // rounded rectangle, medium radius
  std::shared_ptr<eng::render::Sprite> pill;    // fully rounded ends at button height
  std::shared_ptr<eng::render::Sprite> circle;
  std::shared_ptr<eng::render::Sprite> outline;

  // The inline icons of rich text (<sprite name=Coin>), registered by name.
  void RegisterIcons(eng::render::SpriteRegistry& sprites) const;
};

Theme MakeTheme();

}  // namespace brimble
