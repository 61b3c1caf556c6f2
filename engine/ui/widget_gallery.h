#pragma once
#include <functional>
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace eng::ui {

// Colours and shapes the gallery is drawn with (the app passes its theme).
struct GalleryStyle {
  Color background, surface, surfaceRaised, primary, danger, warning, text, textMuted, onPrimary,
      gold;
  std::shared_ptr<render::Sprite> panel, button, pill, circle, outline;
};

// The widgets the gallery made, for whoever drives it.
struct GalleryParts {
  Button* button = nullptr;
  Text* clickCount = nullptr;
  ToggleGroup* toggles = nullptr;
  Slider* slider = nullptr;
  Text* sliderValue = nullptr;
  InputField* input = nullptr;
  ScrollRect* list = nullptr;
  Image* radial = nullptr;
  // An empty 300 x 300 node for an animation.
  GameObject* animationSlot = nullptr;
};

// The developer screen that shows every widget with Persian labels: buttons (one greyed and
// disabled), mixed Persian and Latin text with digits and rich-text tags, toggles in a group,
// a slider, an input field, a scrolling list, fills, a grid and a slot for an animation. Built
// under `canvas`, which it fills.
GalleryParts BuildWidgetGallery(GameObject& canvas, const GalleryStyle& style);

}  // namespace eng::ui
