#include "foundation/ui/lists/expandable_object_pooling_for_scroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace brimble {
namespace {

using eng::ui::RectTransform;
using List = ExpandableObjectPoolingForScroll;

// A feed row: shows one group event, whose id the list reads.
class FeedRow : public eng::Component, public GroupEventRow {
 public:
  std::optional<int64_t> eventId;
  std::optional<int64_t> Id() const override { return eventId; }
};

// A 1000 x 1000 clamped feed in the middle of the screen. Its content stands on the bottom of
// the view and grows upwards (newest rows at the bottom), stacked by a vertical layout (margins
// 20, spacing 10) for the first layout; the rows then live under a holder stretched over the
// content. The pool has 24 rows, each an image with a child image. Event ids are 1000 + index.
class FeedTest : public eng::ui::testing::UiFixture {
 protected:
  static constexpr int kPool = 24;
  static constexpr int kMargin = 20;
  static constexpr float kSpacing = 10;
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    engine.SetRenderHook([this] { canvas->ForceUpdateLayout(); });
    eng::GameObject* view = Node(nullptr, "feed", {0, 0}, {1000, 1000});
    scroll = view->AddComponent<eng::ui::ScrollRect>();
    scroll->SetAxes(false, true);
    scroll->SetMovementType(eng::ui::ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    eng::GameObject* c = Node(view, "content", {0, 0}, {0, 0}, {0.5f, 0}, {0.5f, 0});
    content = &R(c);
    content->SetAnchors({0, 0}, {1, 0});
    scroll->SetContent(content);
    layout = c->AddComponent<eng::ui::VerticalLayoutGroup>();
    layout->SetPadding({kMargin, kMargin, kMargin, kMargin});
    layout->SetSpacing(kSpacing);
    layout->SetChildControlSize(true, false);
    layout->SetChildForceExpand(true, false);
    auto* fitter = c->AddComponent<eng::ui::ContentSizeFitter>();
    fitter->SetVerticalFit(eng::ui::ContentSizeFitter::FitMode::PreferredSize);
    eng::GameObject* holder = Node(c, "holder", {0, 0}, {0, 0});
    R(holder).Stretch();
    holder->AddComponent<eng::ui::LayoutElement>()->SetIgnoreLayout(true);
    {
      eng::Engine::ConstructionScope scope(engine);
      list = view->AddComponent<List>();
      list->content = content;
      list->displayArea = &R(view);
      list->objectHolder = &R(holder);
      list->verticalLayoutGroup = layout;
      list->contentSizeFitter = fitter;
      for (int i = 0; i < kPool; ++i) {
        eng::GameObject* row = Node(c, "row" + std::to_string(i), {0, 0}, {0, 100});
        row->AddComponent<eng::ui::Image>();
        Node(row, "icon", {0, 0}, {50, 50})->AddComponent<eng::ui::Image>();
        row->AddComponent<FeedRow>();
        list->objects.push_back(&R(row));
      }
    }
    engine.Step(kFrame);
  }

  static float HeightOf(int index) { return 100.0f + static_cast<float>(index % 2) * 40; }

  // Lays the feed out with `count` events and lets the first layout settle.
  void Initialize(std::optional<int> count) {
    eventCount = count.value_or(0);
    list->Initialize<FeedRow>(
        [](int index, FeedRow& row) {
          row.eventId = 1000 + index;
          RectTransform* r = RectTransform::Of(row.gameObject());
          r->SetSizeDelta({r->sizeDelta().x, HeightOf(index)});
        },
        count);
    engine.StepFrames(2);
  }
  // Steps the clock by `seconds` in frames of at most 50 ms.
  void Wait(double seconds) {
    for (; seconds > 1e-9; seconds -= 0.05) engine.Step(std::min(0.05, seconds));
  }
  void Append() {
    ++eventCount;
    list->AddNewObject();
  }

  RectTransform* Row(int id) const {
    for (const ObjectPoolingData& d : list->objectIdentifier())
      if (d.Id == id && d.Obj->gameObject().GetComponent<FeedRow>()->eventId == 1000 + id)
        return d.Obj.get();
    return nullptr;
  }
  static float Alpha(RectTransform* row) {
    return row->gameObject().GetComponent<eng::ui::Image>()->color().a;
  }
  static float Top(RectTransform* r) { return r->WorldRect().yMax(); }
  static float Bottom(RectTransform* r) { return r->WorldRect().yMin(); }
  bool Busy() const {
    return list->activeTween().IsActive() || list->isPlayingRemoveAnimation() ||
           list->queuedAnimations() > 0;
  }
  // Rows that show data stand one below the other with the spacing between them, from the
  // content's top margin down to its bottom margin.
  void ExpectRowsStacked() {
    auto rows = list->objectsWithData();
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(Top(rows.front()), Top(content) - kMargin, 0.01f);
    for (size_t i = 1; i < rows.size(); ++i)
      EXPECT_NEAR(Bottom(rows[i - 1]) - Top(rows[i]), kSpacing, 0.01f) << "row " << i;
    EXPECT_NEAR(Bottom(rows.back()), Bottom(content) + kMargin, 0.01f);
  }

  List* list = nullptr;
  eng::ui::ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  eng::ui::VerticalLayoutGroup* layout = nullptr;
  int eventCount = 0;  // the feed's data
};

TEST_F(FeedTest, FirstLayoutFixesTheRowsAndKeepsTheLast19Active) {
  Initialize(kPool);
  EXPECT_FALSE(layout->enabled());
  EXPECT_EQ(list->objectsWithData().size(), static_cast<size_t>(kPool));
  auto window = list->activeObjects();
  ASSERT_EQ(window.size(), 19u);
  EXPECT_EQ(window.front(), Row(6));
  EXPECT_EQ(window.back(), Row(24));
  EXPECT_FALSE(Row(5)->gameObject().activeSelf());
  for (const ObjectPoolingData& d : list->objectIdentifier())
    EXPECT_EQ(d.Obj->gameObject().parent(), &list->objectHolder->gameObject());
  // The newest row shows at the bottom of the view.
  EXPECT_NEAR(Bottom(Row(24)), R(&list->gameObject()).WorldRect().yMin() + kMargin, 0.01f);
  ExpectRowsStacked();
}

TEST_F(FeedTest, AnAppendGrowsTheContentAndFadesTheRowInBelowTheLast) {
  Initialize(5);
  float height = content->sizeDelta().y;
  Append();
  RectTransform* row = Row(6);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(list->maximumObjectsAvailable(), 6);
  EXPECT_TRUE(row->gameObject().activeSelf());
  EXPECT_EQ(list->activeObjects().back(), row);
  EXPECT_EQ(list->objectIdentifier().back().Obj.get(), row);
  Wait(0.2);
  EXPECT_GT(Alpha(row), 0);
  EXPECT_LT(Alpha(row), 1);
  Wait(0.25);
  EXPECT_FALSE(Busy());
  EXPECT_FLOAT_EQ(Alpha(row), 1);
  EXPECT_NEAR(content->sizeDelta().y, height + HeightOf(6) + kSpacing, 0.01f);
  ExpectRowsStacked();
  EXPECT_NEAR(Bottom(row), R(&list->gameObject()).WorldRect().yMin() + kMargin, 0.01f);
}

TEST_F(FeedTest, QueuedRequestsSpeedUpWithTheLengthOfTheQueue) {
  struct Case {
    int queued;
    float duration;
  };
  for (Case c : {Case{5, 0.4f}, Case{6, 0.2f}, Case{9, 0.2f}, Case{11, 0.1f}, Case{21, 0.02f}}) {
    SCOPED_TRACE(c.queued);
    list->SetAnimationDuration(List::kAnimationDuration);
    Initialize(3);
    for (int i = 0; i <= c.queued; ++i) Append();
    EXPECT_EQ(list->queuedAnimations(), c.queued);
    EXPECT_FLOAT_EQ(list->activeTween().Duration(), 0.4f);  // the first plays at the old speed
    Wait(0.41);
    EXPECT_EQ(list->queuedAnimations(), c.queued - 1);
    EXPECT_FLOAT_EQ(list->activeTween().Duration(), c.duration);
    for (int guard = 0; Busy() && guard < 100; ++guard) Wait(0.41);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(list->maximumObjectsAvailable(), 3 + c.queued + 1);
    EXPECT_NE(Row(3 + c.queued + 1), nullptr);
  }
  // The speed never goes back to the first one: a later lone append plays at 0.2 s.
  Append();
  EXPECT_FLOAT_EQ(list->activeTween().Duration(), 0.2f);
}

TEST_F(FeedTest, ARemovalClosesTheGapAndARepeatedOneIsIgnored) {
  Initialize(5);
  RectTransform* removed = Row(3);
  float gapTop = Top(removed);
  eng::LogCapture log;
  list->RemoveObject(1003);
  list->RemoveObject(1003);
  EXPECT_EQ(list->queuedAnimations(), 1);
  EXPECT_TRUE(list->isPlayingRemoveAnimation());
  EXPECT_FALSE(scroll->enabled());
  EXPECT_EQ(list->removedObjectIndex(), 3);
  for (int id : {3, 4, 5}) EXPECT_EQ(Row(id)->gameObject().parent(), &list->gameObject());
  Wait(0.2);
  EXPECT_LT(Alpha(removed), 1);
  EXPECT_TRUE(removed->gameObject().activeSelf());
  Wait(0.25);
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(scroll->enabled());
  EXPECT_FALSE(removed->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(removed), 1);  // ready to be shown again
  EXPECT_FALSE(log.Contains(kPooledObjectNotFound));
  for (int id : {1, 2, 4, 5})
    EXPECT_EQ(Row(id)->gameObject().parent(), &list->objectHolder->gameObject());
  // The rows above came down; those below stayed.
  EXPECT_NEAR(Top(Row(4)), gapTop - HeightOf(3) - kSpacing, 0.01f);
  EXPECT_NEAR(Bottom(Row(2)) - Top(Row(4)), kSpacing, 0.01f);
  EXPECT_EQ(list->objectsWithData().size(), 4u);
  ExpectRowsStacked();

  list->RemoveObject(4242);
  EXPECT_TRUE(log.Contains(kPooledObjectNotFound));
  EXPECT_FALSE(Busy());
}

TEST_F(FeedTest, ARequestThatFindsNothingHandsOverToTheNext) {
  Initialize(5);
  list->RemoveObject(1002);
  list->RemoveObject(1002);  // will find the row emptied
  list->RemoveObject(1004);
  Wait(0.41);
  EXPECT_TRUE(list->isPlayingRemoveAnimation());  // the third plays straight after the first
  Wait(0.41);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(list->objectsWithData().size(), 3u);
}

TEST_F(FeedTest, ATouchEndsThePlayingRequestAndHoldingPlaysOneAFrame) {
  Initialize(5);
  Append();
  Append();
  list->RemoveObject(1001);
  events->PointerDown(0, Screen({0, 0}));
  engine.Step(kFrame);
  EXPECT_EQ(list->queuedAnimations(), 1);
  engine.Step(kFrame);
  EXPECT_EQ(list->queuedAnimations(), 0);
  EXPECT_TRUE(list->isPlayingRemoveAnimation());
  engine.Step(kFrame);
  EXPECT_FALSE(Busy());
  EXPECT_FALSE(Row(1)->gameObject().activeSelf());  // the removal ended at once
  events->PointerUp(0, Screen({0, 0}));
  engine.Step(kFrame);
  ExpectRowsStacked();
}

TEST_F(FeedTest, RemovedRowsGoBackToThePool) {
  Initialize(kPool);  // every row shows data
  RectTransform* removed = Row(10);
  list->RemoveObject(1010);
  Wait(0.41);
  ASSERT_FALSE(Busy());
  EXPECT_EQ(list->objectIdentifier().size(), static_cast<size_t>(kPool));
  RectTransform* oldest = Row(1);
  Append();
  // The append takes the emptied row, not the oldest one.
  EXPECT_EQ(list->objectIdentifier().back().Obj.get(), removed);
  EXPECT_EQ(list->objectIdentifier().back().Id, kPool + 1);
  EXPECT_EQ(Row(1), oldest);
  Wait(0.41);
  EXPECT_TRUE(removed->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(removed), 1);
  ExpectRowsStacked();

  // With no emptied row left, the oldest one moves to the end and the space it took closes: the
  // rest move up by the new row only, as with any append.
  float top = Top(Row(2));
  Append();
  Wait(0.41);
  EXPECT_EQ(list->objectIdentifier().back().Obj.get(), oldest);
  EXPECT_EQ(list->objectIdentifier().back().Id, kPool + 2);
  EXPECT_NEAR(Top(Row(2)), top + HeightOf(kPool + 2) + kSpacing, 0.01f);
  ExpectRowsStacked();
}

TEST_F(FeedTest, AnEmptyFeedTakesItsFirstRowAtTheTop) {
  Initialize(0);
  EXPECT_TRUE(list->objectsWithData().empty());
  Append();
  RectTransform* row = Row(1);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->gameObject().activeSelf());
  Wait(0.41);
  EXPECT_NEAR(Top(row), content->WorldRect().yMax() - kMargin, 0.01f);
  EXPECT_NEAR(row->rect().width, content->rect().width - 2 * kMargin, 0.01f);
  Append();
  Wait(0.41);
  ExpectRowsStacked();

  // Emptied by ClearData, the feed starts again after the rows it had.
  list->ClearData();
  EXPECT_TRUE(list->activeObjects().empty());
  Append();
  Wait(0.41);
  EXPECT_EQ(list->objectsWithData().size(), 1u);
}

TEST_F(FeedTest, AppendsNeedAnItemCount) {
  Initialize(std::nullopt);
  Append();
  EXPECT_FALSE(Busy());
  EXPECT_FALSE(list->activeTween());
}

TEST_F(FeedTest, AnAppendBelowTheScreenStaysHiddenAndOutOfTheWindow) {
  Initialize(kPool);
  content->SetAnchoredPosition({0, -600});  // scrolled up: the newest rows are below the view
  engine.Step(kFrame);
  Append();
  RectTransform* row = list->objectIdentifier().back().Obj.get();
  EXPECT_FALSE(row->gameObject().activeSelf());
  auto window = list->activeObjects();
  EXPECT_EQ(std::count(window.begin(), window.end(), row), 0);
  Wait(0.41);
  EXPECT_FLOAT_EQ(Alpha(row), 1);
}

TEST_F(FeedTest, TheWindowFollowsTheScrollUpAndDown) {
  Initialize(kPool);
  auto contiguous = [&] {
    auto rows = list->objectsWithData();
    auto window = list->activeObjects();
    auto at = std::find(rows.begin(), rows.end(), window.front());
    ASSERT_NE(at, rows.end());
    for (size_t i = 0; i < window.size(); ++i, ++at) {
      ASSERT_EQ(window[i], *at);
      ASSERT_TRUE(window[i]->gameObject().activeSelf());
    }
  };
  // Scroll up until the first row shows.
  for (int i = 0; i < 200 && content->anchoredPosition().y > -2400; ++i) {
    content->SetAnchoredPosition(content->anchoredPosition() - eng::ui::Vec2{0, 40});
    engine.Step(kFrame);
    ASSERT_EQ(list->activeObjects().size(), 19u);
    contiguous();
  }
  EXPECT_EQ(list->activeObjects().front(), Row(1));
  EXPECT_FALSE(Row(24)->gameObject().activeSelf());
  for (int i = 0; i < 200 && content->anchoredPosition().y < 0; ++i) {
    content->SetAnchoredPosition(content->anchoredPosition() + eng::ui::Vec2{0, 40});
    engine.Step(kFrame);
    contiguous();
  }
  EXPECT_EQ(list->activeObjects().back(), Row(24));
}

}  // namespace
}  // namespace brimble
