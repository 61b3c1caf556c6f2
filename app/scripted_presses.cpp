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
constexpr int kPointerId = 9;

using eng::ui::Vec2;

// Where a tap on `target` lands when nothing covers its centre.
std::optional<Vec2> Uncovered(eng::GameObject& target, eng::ui::EventSystem& events) {
  auto* rect = eng::ui::RectTransform::Of(target);
  if (!rect) return std::nullopt;
  eng::ui::Vec3 corners[4];
  rect->GetWorldCorners(corners);
  const Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // A finger cannot reach a button off the screen (a menu page not shown).
  const eng::ui::ScreenInfo& screen = events.screen();
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.width) ||
      centre.y > static_cast<float>(screen.height))
    return std::nullopt;
  std::vector<eng::ui::RaycastResult> hits = events.RaycastAll(centre);
  if (hits.empty() || !hits.front().gameObject) return std::nullopt;
  eng::GameObject* top = hits.front().gameObject.get();
  if (top != &target && !top->IsChildOf(&target)) return std::nullopt;
  return centre;
}

}  // namespace

void ScriptedPresses::Step(eng::Engine& engine, eng::ui::EventSystem& events) {
  if (Done()) return;
  const ScriptStep& step = labels_[next_];
  switch (step.kind) {
    case ScriptStep::Kind::Press:
      Press(engine, events, step.text);
      break;
    case ScriptStep::Kind::Type:
      Type(engine, events, step.text);
      break;
    case ScriptStep::Kind::Wait:
      Wait(step.seconds);
      break;
  }
}

void ScriptedPresses::Wait(double seconds) {
  const auto now = std::chrono::steady_clock::now();
  if (!waitingSince_) {
    waitingSince_ = now;
    eng::Log::Info("waiting " + std::to_string(seconds) + " s");
  }
  if (std::chrono::duration<double>(now - *waitingSince_).count() < seconds) return;
  waitingSince_.reset();
  ++next_;
}

bool ScriptedPresses::Settled(bool found) {
  if (!found) {
    seenFrames_ = 0;
    return false;
  }
  if (++seenFrames_ < kSettleFrames) return false;
  ++next_;
  seenFrames_ = 0;
  return true;
}

void ScriptedPresses::Press(eng::Engine& engine, eng::ui::EventSystem& events,
                            const std::string& label) {
  for (eng::ui::Button* button : engine.FindObjectsOfType<eng::ui::Button>()) {
    if (!button->IsInteractable()) continue;
    auto* text = button->gameObject().GetComponentInChildren<eng::ui::Text>();
    if (!text || text->text() != label) continue;
    std::optional<Vec2> at = Uncovered(button->gameObject(), events);
    if (!at) continue;
    if (!Settled(true)) return;
    eng::Log::Info("pressing \"" + label + "\"");
    events.PointerDown(kPointerId, *at);
    events.PointerUp(kPointerId, *at);
    return;
  }
  Settled(false);
}

void ScriptedPresses::Type(eng::Engine& engine, eng::ui::EventSystem& events,
                           const std::string& text) {
  eng::ui::InputField* target = nullptr;
  for (eng::ui::InputField* field : engine.FindObjectsOfType<eng::ui::InputField>()) {
    if (!field->IsInteractable() || !Uncovered(field->gameObject(), events)) continue;
    if (field->isFocused()) {
      target = field;
      break;
    }
    if (!target) target = field;
  }
  if (!target || !Settled(true)) {
    if (!target) Settled(false);
    return;
  }
  eng::Log::Info("typing \"" + text + "\"");
  target->SetText(text);
}

}  // namespace brimble
