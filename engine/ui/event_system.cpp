/*
 * Turns raw pointer, scroll and key input into handler calls on UI objects. Pointer input updates
 * that pointer's PointerEventData and raycasts at its position; down, move and scroll settle enter
 * and exit before sending their events, while a release does so last. PointerDown picks the press
 * and drag targets, PointerMove lets ProcessDrag act on them, and PointerUp finishes and clears
 * them. The polled touch and back states are stamped with the number of the next frame, which is
 * the one that sees the input.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/ui_walk.h"

namespace eng::ui {

EventSystem* EventSystem::Find(Engine& engine) {
  return engine.FindSystemOfType<EventSystem>(true);
}

int64_t EventSystem::frame() const {
  return time().frameCount();
}
// Input arrives between frames; what it changes is seen by the frame that follows.
int64_t EventSystem::nextFrame() const {
  return time().frameCount() + 1;
}

PointerEventData& EventSystem::Pointer(int id) {
  auto [it, inserted] = pointers_.try_emplace(id);
  if (inserted) {
    it->second.pointerId = id;
    it->second.eventSystem = this;
  }
  return it->second;
}

const PointerEventData* EventSystem::pointer(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 point) {
  std::vector<RaycastResult> hits;
  int depth = 0;
  for (Canvas* canvas : SortedCanvases(engine())) {
    canvas->Refresh();
    WalkCanvas(*canvas, [&](const WalkNode& n) {
      // Counts each node met, hit or not, across the canvases in drawing order, so a larger number
      // is drawn later.
      ++depth;
      if (!n.graphic || !n.graphic->raycastTarget() || !n.blocksRaycasts) return true;
      if (n.clipped && !n.clip.Contains(point)) return true;
      // The view ray along z meets the node's plane where the x/y rows agree.
      float a = n.world.m[0][0], b = n.world.m[0][1], c = n.world.m[1][0], d = n.world.m[1][1];
      // Inverts the 2x2 part. With scale 2 and offset (100, 50), point (120, 80) gives px 20, py
      // 30, det 4 and local (10, 15).
      float det = a * d - b * c;
      // A node scaled to nothing or seen edge-on has no inverse and cannot be hit.
      if (std::fabs(det) < 1e-9f) return true;
      float px = point.x - n.world.m[0][3], py = point.y - n.world.m[1][3];
      Vec2 local{(d * px - b * py) / det, (a * py - c * px) / det};
      if (!n.graphic->HitTest(local, n.localRect)) return true;
      hits.push_back({n.object, n.graphic, depth, point});
      return true;
    });
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& x, const RaycastResult& y) {
    return x.depth > y.depth;
  });
  return hits;
}

GameObject* EventSystem::RaycastTop(Vec2 point) {
  auto hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front().gameObject.get();
}

void EventSystem::UpdateRaycast(PointerEventData& data) {
  auto hits = RaycastAll(data.position);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  if (!newEnter || !data.pointerEnter) {
    // Taken out of data first, so exit handlers see an empty list and cannot disturb this loop. An
    // entered object destroyed meanwhile also lands here, and its surviving hovered ancestors get
    // their exit.
    auto hovered = std::move(data.hovered);
    data.hovered.clear();
    for (auto& h : hovered)
      Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    data.pointerEnter.reset();
    if (!newEnter) return;
  }
  GameObject* old = data.pointerEnter.get();
  if (old == newEnter) return;
  // The nearest object above both stays entered.
  GameObject* common = nullptr;
  // Moving from button A to its sibling B exits A and enters B; their shared parent gets neither
  // call.
  if (old)
    for (GameObject* o = newEnter; o && !common; o = o->parent())
      if (o == old || old->IsChildOf(o)) common = o;
  for (GameObject* o = old; o && o != common; o = o->parent()) {
    Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    std::erase_if(data.hovered, [o](const Handle<GameObject>& h) { return h.get() == o || !h; });
  }
  data.pointerEnter = newEnter;
  for (GameObject* o = newEnter; o && o != common; o = o->parent()) {
    Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    data.hovered.emplace_back(o);
  }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
  if (GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.get() == object) return;
  BaseEventData e;
  e.eventSystem = this;
  GameObject* old = selected_.get();
  // Set before the callbacks, so a handler that asks for the selection sees the new one.
  selected_ = object;
  Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(e); });
  Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(e); });
}

void EventSystem::PointerDown(int id, Vec2 position) {
  if (auto it = pointers_.find(id); it != pointers_.end() && it->second.pressed)
    PointerUp(id, it->second.position);  // a release we never heard of
  PointerEventData& data = Pointer(id);
  data.delta = position - data.position;
  if (id != kMousePointerId) data.delta = {};
  data.position = position;
  data.pressPosition = position;
  data.scrollDelta = {};
  data.used = false;
  UpdateRaycast(data);
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  HandleEnterExit(data, over);

  data.pressed = true;
  data.eligibleForClick = true;
  data.dragging = false;
  data.useDragThreshold = true;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // Keeps ids unique and in press order; GetTouchPosition takes the front, the pointer held
  // longest.
  std::erase(down_, id);
  down_.push_back(id);
  lastTouchPosition_ = position;
  // Lets a tap that starts and ends between two frames still read as touched in the next one.
  touchLatchFrame_ = nextFrame();

  // Comes before the down handlers, so a selection made by one of them is kept.
  DeselectIfSelectionChanged(over);
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
      over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // An object that handles clicks but not presses still becomes the press target; PointerUp needs
  // that to send the click.
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
  double now = time().unscaledTime();
  // Time runs from press to press: the mouse pressing one object at 1.0, 1.2 and 1.4 seconds
  // counts 1, 2, 3.
  if (pressed && pressed == data.lastPress.get() && now - data.clickTime < 0.3)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = over;
  data.lastPress = pressed;
  data.pointerDrag = GetEventHandler<IDragHandler>(over);
  Execute<IInitializePotentialDragHandler>(
      data.pointerDrag.get(),
      [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerMove(int id, Vec2 position) {
  if (id != kMousePointerId && !pointers_.count(id)) return;  // a finger that never went down
  PointerEventData& data = Pointer(id);
  data.delta = position - data.position;
  data.position = position;
  if (data.pressed) lastTouchPosition_ = position;
  UpdateRaycast(data);
  HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.get());
  if (data.pressed) ProcessDrag(data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  if (!drag) return;
  if (!data.dragging) {
    Vec2 moved = data.position - data.pressPosition;
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 < 100
    // and waits; (8, 7) gives 113 and starts the drag.
    if (data.useDragThreshold && moved.sqrLength() < dragThreshold_ * dragThreshold_) return;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  if (data.pointerPress.get() != data.pointerDrag.get()) {
    // The press ends as the drag takes over: no click.
    Execute<IPointerUpHandler>(data.pointerPress.get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
  }
  // Read from the handle again, since a handler above may have destroyed the object.
  Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int id, Vec2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end() || !it->second.pressed) return;
  PointerEventData& data = it->second;
  data.delta = position - data.position;
  data.position = position;
  UpdateRaycast(data);
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  data.pressed = false;
  std::erase(down_, id);
  lastTouchPosition_ = position;

  Execute<IPointerUpHandler>(data.pointerPress.get(),
                             [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
  // Read after the up handler, so an object destroyed by it gets no click. A click needs the
  // release to resolve to the same object as the press, and no other object's drag to have taken
  // over.
  GameObject* pressed = data.pointerPress.get();
  if (pressed && pressed == clickHandler && data.eligibleForClick)
    Execute<IPointerClickHandler>(pressed,
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  data.eligibleForClick = false;
  data.pointerPress.reset();
  data.rawPointerPress.reset();
  if (data.dragging)
    Execute<IEndDragHandler>(data.pointerDrag.get(),
                             [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.dragging = false;
  data.pointerDrag.reset();

  // The mouse still hovers after a release, so its state stays. A finger is gone: it leaves
  // everything it had entered, and its record is erased last because data refers into it.
  if (id == kMousePointerId) {
    HandleEnterExit(data, over);
  } else {
    HandleEnterExit(data, nullptr);
    pointers_.erase(id);
  }
}

void EventSystem::Scroll(Vec2 position, Vec2 delta) {
  PointerEventData& data = Pointer(kMousePointerId);
  data.delta = position - data.position;
  data.position = position;
  data.scrollDelta = delta;
  UpdateRaycast(data);
  HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.get());
  ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get(),
                                   [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::KeyDown(Key key, bool repeat) {
  // Back goes to onBack, not to the selected object, and repeats from a held key are dropped.
  if (key == Key::Back) {
    if (repeat) return;
    backFrame_ = nextFrame();
    onBack.Invoke();
    return;
  }
  Execute<ITextInputHandler>(selected_.get(), [&](ITextInputHandler& h) { h.OnKeyDown(key); });
}

void EventSystem::TextInput(std::string_view utf8) {
  if (utf8.empty()) return;
  Execute<ITextInputHandler>(selected_.get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

bool EventSystem::IsScreenTouched() const {
  return !down_.empty() || touchLatchFrame_ == frame();
}

Vec2 EventSystem::GetTouchPosition() const {
  // With fingers 3 and then 5 down this is finger 3; once 3 lifts it is 5, and after the last
  // release the final position.
  if (!down_.empty()) {
    auto it = pointers_.find(down_.front());
    if (it != pointers_.end()) return it->second.position;
  }
  return lastTouchPosition_;
}

bool EventSystem::BackKeyDown() const {
  // A press after frame 10 was stamped 11, so this holds during frame 11 only.
  return backFrame_ == frame();
}

void EventSystem::SetTextInputActive(bool active, Rect area) {
  textInputActive_ = active;
  textInputArea_ = area;
}

}  // namespace eng::ui
