/*
 * Sizes a UI root to the screen and puts the active root canvases in drawing order. Refresh
 * derives the root's size, position and scale from the screen and scaleFactor, and
 * ForceUpdateLayout runs it first so that the layout starts from a fitted rectangle. Enabling and
 * disabling keep the engine's list current, and SortedCanvases reads that list.
 */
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
  // Logarithms make doubling and halving cancel out. A screen twice the reference width and equal
  // in height gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41, while match 1 yields 1.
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
  // Size is divided by k because the scale set below multiplies it back, so the root covers the
  // screen in pixels.
  rt.SetSizeDelta({s.width / k, s.height / k});
  rt.SetAnchoredPosition({s.width * 0.5f, s.height * 0.5f});
  rt.SetLocalEulerAngles({});
  rt.SetLocalScale(k);
}

void Canvas::ForceUpdateLayout() {
  Refresh();
  layout_.Rebuild(rectTransform());
}

EventSystem* Canvas::eventSystem() const {
  // The search result is kept in a handle, and the search is repeated only when that handle reads
  // empty.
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

void Canvas::OnEnable() {
  engine().List(this);
}

void Canvas::OnDisable() {
  engine().Unlist(this);
}

namespace {

// Where an object stands in the loaded scenes' trees, as the walk of every tree meets it: its
// scene's place, then its own and its ancestors' places among their siblings, top down.
std::vector<int> TreePlace(const GameObject& object, const std::vector<Scene*>& scenes) {
  // Sibling indices 1 and then 2 in the first scene become {0, 1, 2}.
  std::vector<int> place;
  for (const GameObject* o = &object; o; o = o->parent()) place.push_back(o->siblingIndex());
  auto scene = std::find(scenes.begin(), scenes.end(), object.scene());
  place.push_back(static_cast<int>(scene - scenes.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

std::vector<Canvas*> SortedCanvases(Engine& engine) {
  struct Entry {
    Canvas* canvas;
    std::vector<int> place;
  };
  std::vector<Entry> roots;
  std::vector<Scene*> scenes;
  for (Canvas* c : engine.Listed<Canvas>()) {
    if (!c->isActiveAndEnabled()) continue;
    GameObject* parent = c->gameObject().parent();
    if (parent && parent->GetComponentInParent<Canvas>(true))
      continue;  // nested: drawn by its root
    if (scenes.empty()) scenes = engine.scenes().LoadedScenes();
    roots.push_back({c, TreePlace(c->gameObject(), scenes)});
  }
  std::sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->sortingOrder() != b.canvas->sortingOrder())
      return a.canvas->sortingOrder() < b.canvas->sortingOrder();
    // Equal orders fall back to tree position: {0, 1, 2} precedes {0, 2}, as the first difference
    // decides.
    return a.place < b.place;
  });
  std::vector<Canvas*> out;
  out.reserve(roots.size());
  for (Entry& e : roots) out.push_back(e.canvas);
  return out;
}

}  // namespace eng::ui
