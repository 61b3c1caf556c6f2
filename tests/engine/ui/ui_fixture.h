#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui::testing {

// An engine with an event system and one canvas on a 1080 x 2520 screen (canvas units are
// pixels), and helpers to place nodes on it.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    GameObject* es = engine.CreateObject("EventSystem");
    events = es->AddComponent<EventSystem>();
    events->SetScreen(ScreenInfo::Full(1080, 2520));
    GameObject* root = engine.CreateObject("Canvas");
    RectTransform::Of(*root);
    canvas = root->AddComponent<Canvas>();
    canvas->Refresh();
  }

  GameObject* Node(GameObject* parent, const std::string& name, Vec2 anchoredPosition, Vec2 size,
                   Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* o = (parent ? parent : &canvas->gameObject())->CreateChild(name);
    RectTransform* rt = RectTransform::Of(*o);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(anchoredPosition);
    rt->SetSizeDelta(size);
    return o;
  }
  static RectTransform& R(GameObject* o) { return *RectTransform::Of(*o); }

  // Canvas point -> screen point (the canvas is centred on the screen with scale 1 here).
  Vec2 Screen(Vec2 canvasPoint) const { return canvasPoint + Vec2{540, 1260}; }

  Engine engine;
  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace eng::ui::testing
