/*
 * Plays a list of scripted steps against the running interface, waiting for each to become
 * possible. Step works on the current step alone: a drag goes to Drag, a pause is timed, and
 * otherwise the label picks a button to press or an entry to type into. Only a finished step moves
 * next_ on, so a label that does not appear holds the script there. Waits other than pauses are
 * counted in calls, which assumes one call a frame. The counters are shared between steps and must
 * be back at zero when a step ends.
 */
#include "app/scripted_presses.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace brimble {
namespace {

// About half a second at 60 frames: long enough for a popup's scale-in.
constexpr int kSettleFrames = 30;
// Presses and drags use one id, so that down, move and up belong to the same pointer.
constexpr int kPointerId = 9;
constexpr int kDragFrames = 30;  // moving
constexpr int kHoldFrames = 8;   // still, before letting go

using eng::ui::Vec2;

// Where a tap on `target` lands when nothing covers its centre.
std::optional<Vec2> Uncovered(eng::GameObject& target, eng::ui::EventSystem& events) {
  auto* rect = eng::ui::RectTransform::Of(target);
  if (!rect) return std::nullopt;
  eng::ui::Vec3 corners[4];
  rect->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonal opposites, so their average is the centre: (100, 200) and (300,
  // 260) give (200, 230).
  const Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // A finger cannot reach what is off the screen (a menu page not shown).
  const eng::ui::ScreenInfo& screen = events.screen();
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.width) ||
      centre.y > static_cast<float>(screen.height))
    return std::nullopt;
  std::vector<eng::ui::RaycastResult> hits = events.RaycastAll(centre);
  if (hits.empty() || !hits.front().gameObject) return std::nullopt;
  eng::GameObject* top = hits.front().gameObject.get();
  // The front hit may be the target or something inside it, such as a button's label. Anything
  // else lies on top and would take the tap.
  if (top != &target && !top->IsChildOf(&target)) return std::nullopt;
  return centre;
}

// The button showing `label`, or the entry whose hint shows it, with where to tap it.
struct Target {
  eng::GameObject* object = nullptr;
  Vec2 at;
};

std::optional<Target> FindButton(eng::Engine& engine, eng::ui::EventSystem& events,
                                 const std::string& label) {
  for (eng::ui::Button* button : engine.FindObjectsOfType<eng::ui::Button>()) {
    if (!button->IsInteractable()) continue;
    auto* text = button->gameObject().GetComponentInChildren<eng::ui::Text>();
    if (!text || text->text() != label) continue;
    // A covered match does not end the search, so a button with the same label on a popup above
    // can still be found.
    if (std::optional<Vec2> at = Uncovered(button->gameObject(), events))
      return Target{&button->gameObject(), *at};
  }
  return std::nullopt;
}

std::optional<Target> FindEntry(eng::Engine& engine, eng::ui::EventSystem& events,
                                const std::string& hint) {
  for (eng::ui::InputField* field : engine.FindObjectsOfType<eng::ui::InputField>()) {
    if (!field->IsInteractable()) continue;
    bool hinted = false;
    for (eng::ui::Text* text : field->gameObject().GetComponentsInChildren<eng::ui::Text>(true))
      hinted = hinted || (text != field->textComponent() && text->text() == hint);
    if (!hinted) continue;
    if (std::optional<Vec2> at = Uncovered(field->gameObject(), events))
      return Target{&field->gameObject(), *at};
  }
  return std::nullopt;
}

}  // namespace

void ScriptedPresses::Step(eng::Engine& engine, eng::ui::EventSystem& events) {
  if (Done()) return;
  const ScriptedStep& step = steps_[next_];
  if (step.drag) {
    if (!Drag(*step.drag, events)) return;
    ++next_;
    seenFrames_ = dragFrame_ = 0;
    return;
  }
  if (step.pause) {
    const auto now = std::chrono::steady_clock::now();
    if (!pausedSince_) pausedSince_ = now;
    // The first call only notes the time. A pause of 1.5 ends on the first call at least 1.5
    // seconds later, whatever the frame rate; a pause of 0 ends at once.
    if (std::chrono::duration<double>(now - *pausedSince_).count() < *step.pause) return;
    pausedSince_.reset();
    ++next_;
    return;
  }
  std::optional<Target> target =
      step.typed ? FindEntry(engine, events, step.label) : FindButton(engine, events, step.label);
  if (!target) {
    // Losing sight of the target starts the count again, so the 30 frames have to be consecutive.
    seenFrames_ = 0;
    return;
  }
  if (++seenFrames_ < kSettleFrames) return;
  eng::Log::Info((step.typed ? "typing into \"" : "pressing \"") + step.label + "\"");
  events.PointerDown(kPointerId, target->at);
  events.PointerUp(kPointerId, target->at);
  // Typed after the tap, which is what gives the entry the focus.
  if (step.typed) events.TextInput(*step.typed);
  ++next_;
  seenFrames_ = 0;
}

bool ScriptedPresses::Drag(const ScriptedStep::Drag& drag, eng::ui::EventSystem& events) {
  // The first 29 calls only wait; the 30th goes on to frame 0. The count is not reset in between,
  // so later calls pass straight through.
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
  // Frames 31 to 38 repeat the end point, so the pointer is at rest when frame 39 releases it.
  if (frame <= kDragFrames + kHoldFrames) {
    events.PointerMove(kPointerId, to);
    return false;
  }
  events.PointerUp(kPointerId, to);
  return true;
}

}  // namespace brimble
