/*
 * Scrolls a texture by shifting the image's UV window and keeping its size. Update advances the
 * offset every frame, while DoItAgain resets it and schedules Restart, which sets up a looping
 * tween over the same offset. Without an image, reads give zero and writes do nothing.
 */
#include "foundation/ui/buttons/moving_background.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace brimble {

using eng::ui::Vec2;

Vec2 MovingBackground::Offset() const {
  eng::ui::RawImage* image = backgroundMaterial.get();
  if (!image) return {};
  eng::ui::Rect uv = image->uvRect();
  return {uv.x, uv.y};
}

void MovingBackground::SetOffset(Vec2 offset) {
  eng::ui::RawImage* image = backgroundMaterial.get();
  if (!image) return;
  eng::ui::Rect uv = image->uvRect();
  image->SetUvRect({offset.x, offset.y, uv.width, uv.height});
}

void MovingBackground::Start() {
  SetOffset({0, 0});
}

void MovingBackground::Update() {
  SetOffset(Offset() + scrollDirection * (scrollSpeed * time().deltaTime()));
}

void MovingBackground::DoItAgain() {
  eng::Log::Info(kBackgroundRestarting);
  tween.Kill();
  SetOffset({0, 0});
  // Drops a restart that is still waiting, so repeated calls leave only one pending.
  StopAllTasks();
  StartTask(Restart());
}

eng::Task MovingBackground::Restart() {
  co_await eng::Seconds{2};
  if (!backgroundMaterial) {
    eng::Log::Warning(kBackgroundWithoutMaterial);
    co_return;
  }
  SetOffset({0, 0});
  // One loop covers one second of travel: direction {1, 0} at speed 1 goes from 0 to 1, then from
  // 1 to 2.
  Vec2 end = scrollDirection * scrollSpeed;
  // Each loop goes on from where the previous one ended.
  tween = engine()
              .tweens()
              .To<eng::Vec2>(
                  [this] {
                    Vec2 o = Offset();
                    return eng::Vec2{o.x, o.y};
                  },
                  [this](eng::Vec2 o) {
                    SetOffset({o.x, o.y});
                  },
                  eng::Vec2{end.x, end.y}, 1.0f)
              .SetEase(eng::EaseType::Linear)
              .SetLoops(-1, eng::LoopType::Incremental)
              .SetTarget(this)
              .SetLink(AliveToken());
}

}  // namespace brimble
