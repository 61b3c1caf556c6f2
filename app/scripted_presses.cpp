#include "app/scripted_presses.h"

#include "app/command_line.h"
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
  const std::string& label = labels_[next_];
  if (std::optional<std::string_view> text = TypedText(label)) {
    // Typed once a field has taken focus, as a keyboard would.
    eng::GameObject* selected = events.currentSelected();
    auto* field = selected ? selected->GetComponent<eng::ui::InputField>() : nullptr;
    if (!field || !field->isFocused()) return;
    eng::Log::Info("typing \"" + std::string(*text) + "\"");
    events.TextInput(*text);
    ++next_;
    return;
  }
  for (eng::ui::Button* button : engine.FindObjectsOfType<eng::ui::Button>()) {
    if (!button->IsInteractable()) continue;
    auto* text = button->gameObject().GetComponentInChildren<eng::ui::Text>();
    if (!text || text->text() != label) continue;
    std::optional<Vec2> at = Uncovered(*button, events);
    if (!at) continue;
    if (++seenFrames_ < kSettleFrames) return;
    eng::Log::Info("pressing \"" + label + "\"");
    events.PointerDown(kPointerId, *at);
    events.PointerUp(kPointerId, *at);
    ++next_;
    seenFrames_ = 0;
    return;
  }
  seenFrames_ = 0;
}

}  // namespace brimble
