#pragma once
#include <string_view>
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace brimble {

// What the moving background logs when it restarts, and when it has nothing to move.
inline constexpr std::string_view kBackgroundRestarting = "doing";
inline constexpr std::string_view kBackgroundWithoutMaterial = "material not assigned";

// An endlessly scrolling background: the texture's offset (the image's UV window) moves along
// `scrollDirection` at `scrollSpeed` per second.
class MovingBackground : public eng::Component {
 public:
  eng::Handle<eng::ui::RawImage> backgroundMaterial;
  eng::ui::Vec2 scrollDirection{1, 0};
  float scrollSpeed = 1;

  // Starts over: after 2 s the offset restarts from zero on an endless tween.
  void DoItAgain();

  void Start() override;
  void Update() override;

 private:
  eng::Task Restart();
  void SetOffset(eng::ui::Vec2 offset);
  eng::ui::Vec2 Offset() const;

  eng::Tween tween;
};

}  // namespace brimble
