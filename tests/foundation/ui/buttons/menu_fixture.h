#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "foundation/ui/buttons/buttons_gallery.h"

namespace brimble::testing {

// The developer screen's main menu on a 1080 x 2520 screen (canvas units are pixels; canvas
// points are measured from the screen's centre), and a finger to drag it with. Pages are 1080
// wide with 170 between them, so the strip scrolls over 5170 units and each page is 1250 on.
class Menu {
 public:
  static constexpr float kPageStep = 1250;
  static constexpr float kScrollRange = 6250 - 1080;

  explicit Menu(eng::Engine& engine) : engine_(engine) {
    events = engine.CreateObject("EventSystem")->AddComponent<eng::ui::EventSystem>();
    events->SetScreen(eng::ui::ScreenInfo::Full(1080, 2520));
    eng::GameObject* root = engine.CreateObject("Canvas");
    eng::ui::RectTransform::Of(*root);
    canvas = root->AddComponent<eng::ui::Canvas>();
    eng::Engine::ConstructionScope scope(engine);
    parts = BuildButtonsGallery(*root, eng::ui::GalleryStyle{});
  }

  // Starts the screen: the pager lays out its strip, the bar shows the start page.
  void Start() { Frames(3); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(1.0 / 60);
  }
  // Long enough for every page animation to end.
  void Settle() { Frames(40); }

  static eng::ui::Vec2 Screen(eng::ui::Vec2 canvasPoint) {
    return canvasPoint + eng::ui::Vec2{540, 1260};
  }
  // Presses at `start` and moves through `offsets` (from the start), one frame each.
  void Drag(eng::ui::Vec2 start, const std::vector<eng::ui::Vec2>& offsets) {
    start_ = start;
    events->PointerDown(0, Screen(start));
    last_ = start;
    for (eng::ui::Vec2 d : offsets) {
      last_ = start + d;
      events->PointerMove(0, Screen(last_));
      Frames(1);
    }
  }
  void Release() { events->PointerUp(0, Screen(last_)); }

  float StripX() const { return parts.strip->anchoredPosition().x; }
  float ListY() const { return parts.list->content()->anchoredPosition().y; }
  int Page() const { return parts.bar->CurrentPage(); }

  // Points of the home page: empty background, the second row of its list, the play button;
  // and the bottom bar's background.
  static constexpr eng::ui::Vec2 kBackground{0, -800};
  static constexpr eng::ui::Vec2 kListRow{0, 21};
  static constexpr eng::ui::Vec2 kPlay{0, 620};
  static constexpr eng::ui::Vec2 kBar{300, -1240};

  eng::ui::EventSystem* events = nullptr;
  eng::ui::Canvas* canvas = nullptr;
  ButtonsGalleryParts parts;

 private:
  eng::Engine& engine_;
  eng::ui::Vec2 start_, last_;
};

}  // namespace brimble::testing
