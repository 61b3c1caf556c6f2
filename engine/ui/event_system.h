#pragma once
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/ui/event.h"
#include "engine/ui/event_data.h"
#include "engine/ui/screen.h"

namespace eng {
class Engine;
}
namespace eng::text {
class TextEngine;
}

namespace eng::ui {

// The UI's input hub and shared resources, one per app (on a persistent object). The platform
// layer (or a test) feeds it pointer, key and text events in screen pixels with the origin at
// the lower-left corner; it raycasts the canvases and sends the handler calls: enter/exit, down,
// up, click, and begin-drag/drag/end-drag once a pressed pointer has moved past the drag
// threshold. The drag handler is chosen at the press, so a drag stays with the widget it began
// on. Components that poll read the touch state and the back key here.
class EventSystem : public Component {
 public:
  static constexpr int kMousePointerId = -1;
  static EventSystem* Find(Engine& engine);

  const ScreenInfo& screen() const { return screen_; }
  void SetScreen(const ScreenInfo& screen) { screen_ = screen; }

  text::TextEngine* textEngine() const { return text_.get(); }
  void SetTextEngine(std::shared_ptr<text::TextEngine> engine) { text_ = std::move(engine); }
  render::SpriteRegistry& sprites() { return sprites_; }
  const render::SpriteRegistry& sprites() const { return sprites_; }

  // Pointer input. Touch ids are 0 and up; the mouse's left button is kMousePointerId, whose
  // moves without a press only update what it hovers.
  void PointerDown(int pointerId, Vec2 position);
  void PointerMove(int pointerId, Vec2 position);
  void PointerUp(int pointerId, Vec2 position);
  void Scroll(Vec2 position, Vec2 delta);
  // Keys and typed text. The back key is raised once per press (repeats are ignored); other keys
  // and text go to the selected object.
  void KeyDown(Key key, bool repeat = false);
  void TextInput(std::string_view utf8);

  // Polled state: a pointer is down, or one went down since the previous frame began.
  bool IsScreenTouched() const;
  // Position of the earliest pointer still down (or the last one seen).
  Vec2 GetTouchPosition() const;
  int touchCount() const { return static_cast<int>(down_.size()); }
  // True during the frame after the back key went down.
  bool BackKeyDown() const;
  Event<> onBack;

  // Hits at a screen point, top-most first.
  std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
  GameObject* RaycastTop(Vec2 screenPoint);

  // Distance in pixels a pressed pointer moves before a drag begins.
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  GameObject* currentSelected() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);

  // Whether an input field wants typed text (the platform shows the keyboard), and where.
  bool textInputActive() const { return textInputActive_; }
  Rect textInputArea() const { return textInputArea_; }
  void SetTextInputActive(bool active, Rect area = {});

  const PointerEventData* pointer(int pointerId) const;

 private:
  PointerEventData& Pointer(int pointerId);
  void UpdateRaycast(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void ProcessDrag(PointerEventData& data);
  void DeselectIfSelectionChanged(GameObject* over);
  int64_t nextFrame() const;
  int64_t frame() const;

  ScreenInfo screen_;
  std::shared_ptr<text::TextEngine> text_;
  render::SpriteRegistry sprites_;
  std::map<int, PointerEventData> pointers_;
  std::vector<int> down_;  // pointers that are down, in press order
  Vec2 lastTouchPosition_;
  int64_t touchLatchFrame_ = -1;
  int64_t backFrame_ = -1;
  float dragThreshold_ = 10;
  Handle<GameObject> selected_;
  bool textInputActive_ = false;
  Rect textInputArea_;
};

}  // namespace eng::ui
