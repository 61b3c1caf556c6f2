#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_walk.h"

namespace eng::ui {

ScreenInfo Canvas::screen() const {
  if (EventSystem* es = eventSystem()) return es->screen();
  return screen_;
}

float Canvas::scaleFactor() const {
  ScreenInfo s = screen();
  if (s.width <= 0 || s.height <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1;
  float logW = std::log2(s.width / reference_.x);
  float logH = std::log2(s.height / reference_.y);
  return std::exp2(Lerp(logW, logH, match_));
}

Vec2 Canvas::size() const {
  ScreenInfo s = screen();
  float k = scaleFactor();
  return {s.width / k, s.height / k};
}

void Canvas::Refresh() {
  RectTransform& rt = rectTransform();
  ScreenInfo s = screen();
  float k = scaleFactor();
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta({s.width / k, s.height / k});
  rt.SetAnchoredPosition({s.width * 0.5f, s.height * 0.5f});
  rt.SetLocalEulerAngles({});
  rt.SetLocalScale(k);
}

void Canvas::ForceUpdateLayout() {
  Refresh();
  RebuildLayout(rectTransform());
}

EventSystem* Canvas::eventSystem() const {
  if (EventSystem* es = eventSystem_.get()) return es;
  eventSystem_ = EventSystem::Find(engine());
  return eventSystem_.get();
}

text::TextEngine* Canvas::textEngine() const {
  EventSystem* es = eventSystem();
  return es ? es->textEngine() : nullptr;
}

Canvas* Canvas::Of(const GameObject& object) {
  return object.GetComponentInParent<Canvas>(true);
}

std::vector<Canvas*> SortedCanvases(Engine& engine) {
  std::vector<Canvas*> out;
  for (Canvas* c : engine.FindObjectsOfType<Canvas>()) {
    if (!c->enabled()) continue;
    GameObject* parent = c->gameObject().parent();
    if (parent && parent->GetComponentInParent<Canvas>(true))
      continue;  // nested: drawn by its root
    out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return out;
}

}  // namespace eng::ui
