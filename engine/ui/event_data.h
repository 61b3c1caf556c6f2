#pragma once
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/geometry.h"

namespace eng::ui {

class EventSystem;
class Graphic;

// One hit of a raycast at a screen point.
struct RaycastResult {
  Handle<GameObject> gameObject;
  Handle<Graphic> graphic;
  int depth = -1;  // draw order within all canvases: higher is nearer the top
  Vec2 screenPosition;
  bool valid() const { return static_cast<bool>(gameObject); }
};

struct BaseEventData {
  EventSystem* eventSystem = nullptr;
  bool used = false;
  void Use() { used = true; }
};

// The state of one pointer (a finger, or the mouse with id kMousePointerId) as events see it.
// Objects are held by weak handles: one destroyed during a gesture reads as empty.
struct PointerEventData : BaseEventData {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin lower-left
  Vec2 delta;          // movement since the previous event of this pointer
  Vec2 pressPosition;  // where the press began
  Vec2 scrollDelta;
  Handle<GameObject> pointerEnter;     // the object the pointer is over
  Handle<GameObject> pointerPress;     // the object that took the press (down or click handler)
  Handle<GameObject> rawPointerPress;  // the object hit at the press
  Handle<GameObject> lastPress;
  Handle<GameObject> pointerDrag;  // the drag handler chosen at the press
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Handle<GameObject>> hovered;
  bool pressed = false;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;
};

// Handler interfaces: a component implements the ones it reacts to. Pointer events go to the
// nearest object, from the hit upwards, with a handler of that kind.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent at the press to the object that would be dragged, before any drag starts.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(BaseEventData& e) = 0;
};

enum class Key { Back, Backspace, Return };

// Typed text and editing keys go to the selected object when it takes them.
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  virtual void OnKeyDown(Key key) = 0;
};

}  // namespace eng::ui
