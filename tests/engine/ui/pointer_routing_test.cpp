/*
 * Feeds made-up pointer, key and frame steps to the fixture's event system and compares the
 * outcome with fixed expectations. Small handler components append "name:kind" strings to one
 * shared Journal, so a whole gesture is checked as a single ordered list, including the calls that
 * must not appear in it. Hit order is read straight from a raycast, and draw order from the sorted
 * canvases. Input calls take effect in the journal at once, while polled state such as touches and
 * the back key changes when the engine steps, so the place of each Step in a test matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::ui {
namespace {

using Journal = std::vector<std::string>;

// A plain hit area.
class Box : public Graphic {
 public:
  void PopulateMesh(MeshBuilder&, const Rect&, const DrawContext&) override {}
};

// Writes every pointer call it gets as "name:kind".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // Keeps a reference, not a copy, so that several components in one test write into the same list
  // and their relative order can be checked.
  explicit Recorder(Journal& j) : j_(j) {}
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
  void OnDrag(PointerEventData& e) override {
    Note("drag", e);
    // Overwritten on every drag call, so it holds the movement of the latest one and not a sum.
    lastDelta = e.delta;
  }
  void OnEndDrag(PointerEventData& e) override { Note("end", e); }
  Vec2 lastDelta;

 private:
  // Pointer 0 gets no suffix, which keeps the single-finger journals short. Any other id is
  // appended: a press by pointer 1 on "a" reads "a:down#1".
  void Note(const char* kind, const PointerEventData& e) {
    std::string s = gameObject().name() + ":" + kind;
    if (e.pointerId != 0) s += "#" + std::to_string(e.pointerId);
    j_.push_back(s);
  }
  Journal& j_;
};

// Only a drag handler (like a scroll view).
class DragOnly : public Component,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  explicit DragOnly(Journal& j) : j_(j) {}
  // The pointer id is left out here and in PressOnly, so two fingers would write the same text.
  // The tests that use these two classes drive pointer 0 alone.
  void OnBeginDrag(PointerEventData&) override { j_.push_back(gameObject().name() + ":begin"); }
  void OnDrag(PointerEventData&) override { j_.push_back(gameObject().name() + ":drag"); }
  void OnEndDrag(PointerEventData&) override { j_.push_back(gameObject().name() + ":end"); }

 private:
  Journal& j_;
};

// Only a press handler (like a button).
class PressOnly : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
 public:
  explicit PressOnly(Journal& j) : j_(j) {}
  void OnPointerDown(PointerEventData&) override { j_.push_back(gameObject().name() + ":down"); }
  void OnPointerUp(PointerEventData&) override { j_.push_back(gameObject().name() + ":up"); }
  void OnPointerClick(PointerEventData&) override { j_.push_back(gameObject().name() + ":click"); }

 private:
  Journal& j_;
};

class PointerRouting : public testing::UiFixture {
 protected:
  // A Node by itself has no graphic and does not turn up in the hit lists; adding the Box is what
  // makes it a target. Nodes meant as bare containers, such as "group", "mask" and "aside", are
  // therefore made with Node directly.
  GameObject* Hit(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* o = Node(parent, name, pos, size);
    o->AddComponent<Box>();
    return o;
  }
  // Keeps the order of RaycastAll, so the first name is the top-most hit.
  std::vector<std::string> HitNames(Vec2 canvasPoint) {
    std::vector<std::string> names;
    for (auto& h : events->RaycastAll(Screen(canvasPoint))) names.push_back(h.gameObject->name());
    return names;
  }
  // Presses and lifts at the same point with no frame between, so it can't start a drag, and a
  // test can use it for a touch that begins and ends inside one frame.
  void Tap(Vec2 canvasPoint, int id = 0) {
    events->PointerDown(id, Screen(canvasPoint));
    events->PointerUp(id, Screen(canvasPoint));
  }
  Journal j;
};

// The point {0, 0} lies in the three nested boxes but not in "front", which spans x 50 to 250. At
// x = 180 "front" and "back" overlap, while "child" ends at 50. Children come before their parent,
// and a later sibling comes before an earlier one.
TEST_F(PointerRouting, RaycastReturnsHitsTopMostFirst) {
  GameObject* back = Hit(nullptr, "back", {0, 0}, {400, 400});
  GameObject* child = Hit(back, "child", {0, 0}, {100, 100});
  Hit(child, "grandchild", {0, 0}, {50, 50});
  Hit(nullptr, "front", {150, 0}, {200, 100});  // a later sibling: drawn over back
  EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"grandchild", "child", "back"}));
  EXPECT_EQ(HitNames({180, 0}), (std::vector<std::string>{"front", "back"}));

  // A second canvas with a higher sorting order covers the first.
  GameObject* top = engine.CreateObject("Overlay");
  RectTransform::Of(*top);
  Canvas* overlay = top->AddComponent<Canvas>();
  overlay->SetSortingOrder(5);
  GameObject* cover = top->CreateChild("cover");
  RectTransform::Of(*cover)->SetSizeDelta({20, 20});
  cover->AddComponent<Box>();
  EXPECT_EQ(HitNames({0, 0}).front(), "cover");
  // Going below the first canvas must move the cover from the first hit to the last without a
  // frame between. Only the ends of the list are compared, as the order within the first canvas is
  // settled above.
  overlay->SetSortingOrder(-5);
  EXPECT_EQ(HitNames({0, 0}).back(), "cover");
}

// Each box here covers the origin, and each one that must be missed is ruled out for a different
// reason: target flag off, object inactive, or a group that lets rays through. Padding and mask
// don't rule a box out but shrink the area in which it can be hit.
TEST_F(PointerRouting, RaycastSkipsWhatCannotBeHit) {
  GameObject* back = Hit(nullptr, "back", {0, 0}, {400, 400});
  GameObject* off = Hit(nullptr, "off", {0, 0}, {100, 100});
  off->GetComponent<Graphic>()->SetRaycastTarget(false);
  GameObject* hidden = Hit(nullptr, "hidden", {0, 0}, {100, 100});
  hidden->SetActive(false);
  GameObject* group = Node(nullptr, "group", {0, 0}, {100, 100});
  group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Hit(group, "inGroup", {0, 0}, {100, 100});
  GameObject* padded = Hit(nullptr, "padded", {0, 0}, {100, 100});
  padded->GetComponent<Graphic>()->SetRaycastPadding({20, 20, 20, 20});
  GameObject* mask = Node(nullptr, "mask", {0, 0}, {60, 60});
  mask->AddComponent<RectMask>();
  Hit(mask, "clipped", {0, 0}, {300, 300});

  // Padding of 20 cuts the padded box from 50 to 30 units either side, and the 60-unit mask cuts
  // the 300-unit child to 30 as well. Both are hit at x = 0 and missed at x = 40, where "back" is
  // left alone.
  EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"clipped", "padded", "back"}));
  EXPECT_EQ(HitNames({40, 0}), (std::vector<std::string>{"back"}));  // outside mask and padding
  (void)back;
}

// The panel and the button both have handlers, so a press that went on bubbling past the nearest
// one would show up as extra "panel" entries.
TEST_F(PointerRouting, PressBubblesToTheNearestHandlerAndClicksOnRelease) {
  GameObject* panel = Hit(nullptr, "panel", {0, 0}, {400, 400});
  panel->AddComponent<Recorder>(j);
  GameObject* label = Hit(panel, "label", {0, 0}, {100, 50});
  GameObject* button = Hit(panel, "button", {0, 100}, {100, 50});
  button->AddComponent<Recorder>(j);
  Hit(button, "icon", {0, 0}, {20, 20});

  Tap({0, 0});  // on the label, which has no handler: the panel takes it
  EXPECT_EQ(j, (Journal{"panel:down", "panel:up", "panel:click"}));
  j.clear();
  Tap({0, 100});  // on the icon: the button is the nearest handler, and the panel hears nothing
  EXPECT_EQ(j, (Journal{"button:down", "button:up", "button:click"}));
  EXPECT_EQ(events->pointer(0), nullptr);  // a lifted finger is forgotten
  (void)label;
}

// The release goes to the object that was pressed, so "a" hears "up" although the finger is over
// "b" by then. The click needs the release to be over the pressed handler, and "b" was never
// pressed, so neither gets one. With no drag handler about, the long move leaves no entry.
TEST_F(PointerRouting, ReleaseAwayFromThePressedHandlerDoesNotClick) {
  GameObject* a = Hit(nullptr, "a", {-200, 0}, {100, 100});
  a->AddComponent<PressOnly>(j);
  GameObject* b = Hit(nullptr, "b", {200, 0}, {100, 100});
  b->AddComponent<PressOnly>(j);
  events->PointerDown(0, Screen({-200, 0}));
  events->PointerMove(0, Screen({200, 0}));
  events->PointerUp(0, Screen({200, 0}));
  EXPECT_EQ(j, (Journal{"a:down", "a:up"}));
}

TEST_F(PointerRouting, DragBeginsAtTheThreshold) {
  GameObject* a = Hit(nullptr, "a", {0, 0}, {400, 400});
  auto* rec = a->AddComponent<Recorder>(j);
  // Set explicitly because the distances below are chosen around it: (6, 7) is about 9.2 away and
  // (6, 8) is exactly 10, which must already count.
  events->SetDragThreshold(10);
  events->PointerDown(0, Screen({0, 0}));
  events->PointerMove(0, Screen({6, 7}));  // 9.2 px away
  EXPECT_EQ(j, (Journal{"a:down"}));
  events->PointerMove(0, Screen({6, 8}));  // exactly 10 px
  EXPECT_EQ(j, (Journal{"a:down", "a:begin", "a:drag"}));
  // The delta runs from the previous move at (6, 7), not from the press, even though that earlier
  // move was too short to start the drag.
  EXPECT_EQ(rec->lastDelta, Vec2(0, 1));
  events->PointerMove(0, Screen({6, 20}));
  events->PointerUp(0, Screen({6, 20}));
  // The pressed object is also the drag handler, so the release over it still clicks.
  EXPECT_EQ(j, (Journal{"a:down", "a:begin", "a:drag", "a:drag", "a:up", "a:click", "a:end"}));
}

// Press and drag handlers are looked up separately: the row is the nearest press handler and its
// parent list the nearest drag handler. When the list's drag begins, the row gets "up" without a
// click. "other" records all kinds of call, so its absence from the journal shows that neither the
// moves nor the release over it were sent there.
TEST_F(PointerRouting, DragStaysWithTheWidgetItBeganOn) {
  GameObject* list = Hit(nullptr, "list", {-200, 0}, {300, 600});
  list->AddComponent<DragOnly>(j);
  GameObject* row = Hit(list, "row", {0, 0}, {300, 100});
  row->AddComponent<PressOnly>(j);
  GameObject* other = Hit(nullptr, "other", {300, 0}, {300, 600});
  other->AddComponent<Recorder>(j);

  events->PointerDown(0, Screen({-200, 0}));
  events->PointerMove(0, Screen({-200, 40}));  // the drag begins: the row's press ends
  events->PointerMove(0, Screen({300, 40}));   // over another widget: still the list's drag
  events->PointerUp(0, Screen({300, 40}));
  EXPECT_EQ(j, (Journal{"row:down", "list:begin", "row:up", "list:drag", "list:drag", "list:end"}));
}

// The fingers are lifted in the reverse order of the presses, so state kept once for all pointers,
// or matched by order, would give a wrong journal. Each release must click the object that its own
// id pressed.
TEST_F(PointerRouting, PointersAreTrackedApartById) {
  GameObject* a = Hit(nullptr, "a", {-200, 0}, {100, 100});
  a->AddComponent<Recorder>(j);
  GameObject* b = Hit(nullptr, "b", {200, 0}, {100, 100});
  b->AddComponent<Recorder>(j);
  events->PointerDown(1, Screen({-200, 0}));
  events->PointerDown(2, Screen({200, 0}));
  const PointerEventData* p1 = events->pointer(1);
  // Fatal on purpose: the next line reads through the pointer.
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1->pointerPress.get(), a);
  EXPECT_EQ(events->pointer(2)->pointerPress.get(), b);
  EXPECT_EQ(events->touchCount(), 2);
  EXPECT_EQ(events->GetTouchPosition(), Screen({-200, 0}));  // the first finger
  events->PointerUp(2, Screen({200, 0}));
  events->PointerUp(1, Screen({-200, 0}));
  EXPECT_EQ(j, (Journal{"a:down#1", "b:down#2", "b:up#2", "b:click#2", "a:up#1", "a:click#1"}));
}

// The move of 50 starts a drag, so the object is both the pressed and the dragged one when it
// goes. The finger stays down over the frame in which it is destroyed; the later move and release
// must then add no "drag", "up" or "end".
TEST_F(PointerRouting, WidgetDestroyedMidGestureIsDropped) {
  GameObject* a = Hit(nullptr, "a", {0, 0}, {400, 400});
  a->AddComponent<Recorder>(j);
  events->PointerDown(0, Screen({0, 0}));
  events->PointerMove(0, Screen({0, 50}));
  a->Destroy();
  engine.Step(1.0 / 60);
  events->PointerMove(0, Screen({0, 80}));
  events->PointerUp(0, Screen({0, 80}));
  EXPECT_EQ(j, (Journal{"a:down", "a:begin", "a:drag"}));
}

// A tap that is over before the frame starts still reads as touched for one frame, so code that
// polls once a frame can't miss it. A finger that stays down reads as touched for as long as it is
// held, here over three frames. The position follows a move at once, with no Step needed.
TEST_F(PointerRouting, TouchStateIsPolledAndSurvivesATapBetweenFrames) {
  engine.Step(1.0 / 60);
  EXPECT_FALSE(events->IsScreenTouched());
  Tap({10, 20});  // down and up before the next frame
  engine.Step(1.0 / 60);
  EXPECT_TRUE(events->IsScreenTouched());
  EXPECT_EQ(events->GetTouchPosition(), Screen({10, 20}));
  engine.Step(1.0 / 60);
  EXPECT_FALSE(events->IsScreenTouched());
  events->PointerDown(0, Screen({30, 40}));
  engine.StepFrames(3);
  EXPECT_TRUE(events->IsScreenTouched());
  events->PointerMove(0, Screen({35, 45}));
  EXPECT_EQ(events->GetTouchPosition(), Screen({35, 45}));
}

// The listener runs inside KeyDown, and the repeat must not raise it again. The polled flag lags
// behind: it turns true with the next Step and is gone after the one that follows.
TEST_F(PointerRouting, BackKeyIsRaisedOncePerPress) {
  int raised = 0;
  events->onBack.AddListener([&] { ++raised; });
  engine.Step(1.0 / 60);
  events->KeyDown(Key::Back);
  events->KeyDown(Key::Back, /*repeat=*/true);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(events->BackKeyDown());  // seen by the next frame
  engine.Step(1.0 / 60);
  EXPECT_TRUE(events->BackKeyDown());
  engine.Step(1.0 / 60);
  EXPECT_FALSE(events->BackKeyDown());
}

// The steps share one tree and build on each other, so their order can't be changed. For instance,
// "top" is made by the first step, and the group is still on "mid", though disabled, when "mid" is
// moved.
TEST_F(PointerRouting, HitsFollowEveryChangeOfTheTreesShapeWithoutAFrameBetween) {
  GameObject* back = Hit(nullptr, "back", {0, 0}, {400, 400});
  GameObject* mid = Hit(back, "mid", {0, 0}, {200, 200});
  GameObject* aside = Node(nullptr, "aside", {0, 0}, {400, 400});
  using Names = std::vector<std::string>;
  // This query comes before any change, so a hit list remembered from it would show as stale in
  // the steps below.
  ASSERT_EQ(HitNames({0, 0}), (Names{"mid", "back"}));
  struct Step {
    const char* what;
    std::function<void()> change;
    Names hits;
  };
  // Filled by one step and used by the next, which is why the lambdas capture by reference.
  CanvasGroup* group = nullptr;
  const Step steps[] = {
      {"a child made",
       [&] {
         Hit(mid, "top", {0, 0}, {50, 50});
       },
       {"top", "mid", "back"}},
      {"its graphic disabled",
       [&] { mid->GetChild(0)->GetComponent<Graphic>()->SetEnabled(false); },
       {"mid", "back"}},
      {"enabled again",
       [&] { mid->GetChild(0)->GetComponent<Graphic>()->SetEnabled(true); },
       {"top", "mid", "back"}},
      {"mid inactive", [&] { mid->SetActive(false); }, {"back"}},
      {"active again", [&] { mid->SetActive(true); }, {"top", "mid", "back"}},
      {"a group that lets hits through",
       [&] {
         group = mid->AddComponent<CanvasGroup>();
         group->SetBlocksRaycasts(false);
       },
       {"back"}},
      {"the group disabled", [&] { group->SetEnabled(false); }, {"top", "mid", "back"}},
      {"mid moved under a node drawn on top",
       [&] { mid->SetParent(aside); },
       {"top", "mid", "back"}},
      {"back moved after aside", [&] { back->SetAsLastSibling(); }, {"back", "top", "mid"}},
      {"mid destroyed",
       [&] {
         mid->Destroy();
         // The one step that runs a frame, after the destroy; the others must be seen by the
         // raycast straight away.
         engine.Step(0.016);
       },
       {"back"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(HitNames({0, 0}), step.hits);
  }
}

// Uses an Engine of its own instead of the fixture, so that the canvases made here are the whole
// list.
TEST(CanvasOrder, RootCanvasesGoBySortingOrderThenWhereTheirTreesStand) {
  Engine engine;
  engine.scenes().Register(0, [](Scene& s) {
    for (const char* name : {"a", "b", "c"}) s.CreateObject(name)->AddComponent<Canvas>();
  });
  engine.scenes().LoadScene(0);
  engine.Step(0.016);
  Scene* scene = engine.scenes().ActiveScene();
  // Searches the roots of the loaded scene only and gives null for a nested or destroyed object.
  // That is why the step that frees "a" reaches it as the first child of "b".
  auto root = [&](const char* name) {
    for (auto& r : scene->roots())
      if (r->name() == name) return r.get();
    return static_cast<GameObject*>(nullptr);
  };
  GameObject* kept = engine.CreateObject("kept", &engine.scenes().PersistentScene());
  kept->AddComponent<Canvas>();
  // Joins the names in list order, the canvas drawn first in front, so one string shows both the
  // order and who is left out.
  auto names = [&] {
    std::string out;
    for (Canvas* c : SortedCanvases(engine)) out += c->gameObject().name();
    return out;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* order;
  };
  // These steps also build on each other. The roots go from a, b, c to c, a, b, then to c, b with
  // "a" nested and so not listed, then to c, b, a. With equal sorting orders the place among the
  // roots decides and "kept" comes last; an order of -1 then brings it to the front.
  const Step steps[] = {
      {"as made; the persistent scene after the loaded one", [] {}, "abckept"},
      {"c moved first among the roots", [&] { root("c")->SetAsFirstSibling(); }, "cabkept"},
      {"a under b: drawn by b's tree", [&] { root("a")->SetParent(root("b")); }, "cbkept"},
      {"a back as the last root", [&] { root("b")->GetChild(0)->SetParent(nullptr); }, "cbakept"},
      {"b disabled", [&] { root("b")->GetComponent<Canvas>()->SetEnabled(false); }, "cakept"},
      {"c's object inactive", [&] { root("c")->SetActive(false); }, "akept"},
      {"both back",
       [&] {
         root("b")->GetComponent<Canvas>()->SetEnabled(true);
         root("c")->SetActive(true);
       },
       "cbakept"},
      {"the persistent one drawn under the rest",
       [&] { kept->GetComponent<Canvas>()->SetSortingOrder(-1); }, "keptcba"},
      {"a destroyed",
       [&] {
         root("a")->Destroy();
         engine.Step(0.016);
       },
       "keptcb"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(names(), step.order);
  }
}

}  // namespace
}  // namespace eng::ui
