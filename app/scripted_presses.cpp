#include "app/scripted_presses.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace brimble {
namespace {

// About half a second at 60 frames: long enough for a popup's scale-in.
constexpr int kSettleFrames = 30;
constexpr int kPointerId = 9;
constexpr int kDragFrames = 30;  // moving
constexpr int kHoldFrames = 8;   // still, before letting go

using eng::ui::Vec2;

// Where a tap on `button` lands when nothing covers its centre.
std::optional<Vec2> Uncovered(eng::ui::Button& button, eng::ui::EventSystem& events) {
  auto* rect = eng::ui::RectTransform::Of(button.gameObject());
  if (!rect) return std::nullopt;
  eng::ui::Vec3 corners[4];
  rect->GetWorldCorners(corners);
  const Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  std::vector<eng::ui::RaycastResult> hits = events.RaycastAll(centre);
  if (hits.empty() || !hits.front().gameObject) return std::nullopt;
  eng::GameObject* top = hits.front().gameObject.get();
  if (top != &button.gameObject() && !top->IsChildOf(&button.gameObject())) return std::nullopt;
  return centre;
}

}  // namespace

void ScriptedPresses::Step(eng::Engine& engine, eng::ui::EventSystem& events) {
  if (Done()) return;
  const ScriptedStep& step = steps_[next_];
  const bool finished = step.drag ? Drag(*step.drag, events) : Press(step.press, engine, events);
  if (!finished) return;
  ++next_;
  seenFrames_ = 0;
  dragFrame_ = 0;
}

bool ScriptedPresses::Press(const std::string& label, eng::Engine& engine,
                            eng::ui::EventSystem& events) {
  for (eng::ui::Button* button : engine.FindObjectsOfType<eng::ui::Button>()) {
    if (!button->IsInteractable()) continue;
    auto* text = button->gameObject().GetComponentInChildren<eng::ui::Text>();
    if (!text || text->text() != label) continue;
    std::optional<Vec2> at = Uncovered(*button, events);
    if (!at) continue;
    if (++seenFrames_ < kSettleFrames) return false;
    eng::Log::Info("pressing \"" + label + "\"");
    events.PointerDown(kPointerId, *at);
    events.PointerUp(kPointerId, *at);
    return true;
  }
  seenFrames_ = 0;
  return false;
}

bool ScriptedPresses::Drag(const ScriptedStep::Drag& drag, eng::ui::EventSystem& events) {
  if (++seenFrames_ < kSettleFrames) return false;
  const Vec2 from{drag.fromX, drag.fromY}, to{drag.toX, drag.toY};
  const int frame = dragFrame_++;
  if (frame == 0) {
    eng::Log::Info("dragging from " + std::to_string(static_cast<int>(from.x)) + "," +
                   std::to_string(static_cast<int>(from.y)) + " to " +
                   std::to_string(static_cast<int>(to.x)) + "," +
                   std::to_string(static_cast<int>(to.y)));
    events.PointerDown(kPointerId, from);
    return false;
  }
  if (frame <= kDragFrames) {
    events.PointerMove(kPointerId,
                       eng::ui::Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    return false;
  }
  if (frame <= kDragFrames + kHoldFrames) {
    events.PointerMove(kPointerId, to);
    return false;
  }
  events.PointerUp(kPointerId, to);
  return true;
}

}  // namespace brimble
