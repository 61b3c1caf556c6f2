#include "foundation/ui/lists/object_pooling_for_scroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace brimble {
namespace {

using eng::ui::RectTransform;

// A row of the list: remembers the item it was last given.
class FriendRow : public eng::Component {
 public:
  int shown = 0;
};

// A 1000 x 1000 visible area in the middle of the screen, whose content hangs from its top and
// is stacked by a vertical layout (top margin 20, spacing 10) fitted to its rows, with a pool of
// ten rows. The layout runs when a frame is drawn, as the renderer does it.
class PooledListTest : public eng::ui::testing::UiFixture {
 protected:
  static constexpr float kView = 1000;
  static constexpr int kTopMargin = 20;
  static constexpr float kSpacing = 10;
  static constexpr float kRow = 150;
  static constexpr int kPool = 10;
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    engine.SetRenderHook([this] { canvas->ForceUpdateLayout(); });
    eng::GameObject* view = Node(nullptr, "list", {0, 0}, {kView, kView});
    eng::GameObject* c = Node(view, "content", {0, 0}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    content = &R(c);
    content->SetAnchors({0, 1}, {1, 1});
    layout = c->AddComponent<eng::ui::VerticalLayoutGroup>();
    layout->SetPadding({0, 0, kTopMargin, 0});
    layout->SetSpacing(kSpacing);
    layout->SetChildControlSize(true, false);
    layout->SetChildForceExpand(true, false);
    c->AddComponent<eng::ui::ContentSizeFitter>()->SetVerticalFit(
        eng::ui::ContentSizeFitter::FitMode::PreferredSize);
    {
      eng::Engine::ConstructionScope scope(engine);
      list = view->AddComponent<ObjectPoolingForScroll>();
      list->content = content;
      list->displayArea = &R(view);
      list->verticalLayoutGroup = layout;
      for (int i = 0; i < kPool; ++i) {
        eng::GameObject* row = Node(c, "row" + std::to_string(i), {0, 0}, {0, 100});
        row->AddComponent<eng::ui::Image>();
        row->AddComponent<FriendRow>();
        list->objects.push_back(&R(row));
      }
    }
    engine.Step(kFrame);
  }

  // Gives each row its item and the height of that item.
  void Initialize(std::optional<int> count, std::function<void()> loadMore = {}) {
    list->Initialize<FriendRow>(
        [this](int index, FriendRow& row) {
          ++assigned;
          row.shown = index;
          float h = height(index);
          RectTransform::Of(row.gameObject())->SetSizeDelta({0, h});
          return h;
        },
        count, std::move(loadMore));
    engine.Step(kFrame);
  }

  // Scrolls by `dy` a frame (down the list for dy > 0), never past either end, until `stop`
  // holds or `frames` have passed; the list's invariants are checked after every frame.
  void Scroll(float dy, int frames, const std::function<bool()>& stop = {}) {
    for (int i = 0; i < frames; ++i) {
      int before = list->objectIdentifier().front().Id;
      float maxY = std::max(0.0f, content->rect().height - kView);
      content->SetAnchoredPosition({0, std::clamp(content->anchoredPosition().y + dy, 0.0f, maxY)});
      engine.Step(kFrame);
      ASSERT_LE(std::abs(list->objectIdentifier().front().Id - before), 2) << "at most two a frame";
      ExpectRowsInOrderAndInPlace();
      if (::testing::Test::HasFailure()) return;
      if (stop && stop()) return;
    }
  }

  // Ids are consecutive from at least 1, rows stand on screen in id order and show their id, and
  // each row sits where its item belongs: the top margin stands for the items above the pool.
  void ExpectRowsInOrderAndInPlace() {
    const auto& rows = list->objectIdentifier();
    ASSERT_GE(rows.front().Id, 1);
    float top = content->WorldRect().yMax() - kTopMargin;
    for (int k = 1; k < rows.front().Id; ++k) top -= height(k) + kSpacing;
    for (size_t i = 0; i < rows.size(); ++i) {
      const ObjectPoolingData& row = rows[i];
      RectTransform* r = row.Obj.get();
      ASSERT_EQ(row.Id, rows.front().Id + static_cast<int>(i));
      if (!r->gameObject().activeSelf()) continue;  // beyond the item count
      ASSERT_EQ(r->gameObject().GetComponent<FriendRow>()->shown, row.Id);
      if (i > 0) {
        ASSERT_GT(r->siblingIndex(), rows[i - 1].Obj->siblingIndex());
      }
      ASSERT_NEAR(r->WorldRect().yMax(), top, 0.01f) << "row " << row.Id << " jumped";
      top -= height(row.Id) + kSpacing;
    }
  }
  int topMargin() const { return layout->padding().top; }
  int firstId() const { return list->objectIdentifier().front().Id; }
  int lastId() const { return list->objectIdentifier().back().Id; }
  int shownRows() const {
    return static_cast<int>(
        std::count_if(list->objects.begin(), list->objects.end(),
                      [](const auto& r) { return r->gameObject().activeSelf(); }));
  }

  std::function<float(int)> height = [](int) { return kRow; };
  ObjectPoolingForScroll* list = nullptr;
  RectTransform* content = nullptr;
  eng::ui::VerticalLayoutGroup* layout = nullptr;
  int assigned = 0;
};

TEST_F(PooledListTest, ScrollingDownAndBackUpKeepsIdsInOrderAndRowsInPlace) {
  Initialize(100);
  EXPECT_EQ(list->originalTopPadding(), kTopMargin);
  EXPECT_EQ(firstId(), 1);
  EXPECT_EQ(shownRows(), kPool);
  ExpectRowsInOrderAndInPlace();

  Scroll(40, 2000, [&] { return lastId() == 100; });
  EXPECT_EQ(lastId(), 100);
  EXPECT_EQ(firstId(), 91);
  EXPECT_EQ(topMargin(), kTopMargin + 90 * static_cast<int>(kRow + kSpacing));
  Scroll(40, 30);  // at the very end nothing moves on
  EXPECT_EQ(lastId(), 100);

  Scroll(-40, 2000, [&] { return content->anchoredPosition().y == 0; });
  engine.StepFrames(3);
  EXPECT_EQ(firstId(), 1);
  EXPECT_EQ(topMargin(), kTopMargin);
  int before = assigned;
  Scroll(-40, 10);  // at the top with item 1 showing, nothing moves
  EXPECT_EQ(assigned, before);
}

TEST_F(PooledListTest, AFlingFillsTheGapTwoRowsAFrame) {
  Initialize(100);
  for (int frame = 1; frame <= 5; ++frame) {
    Scroll(5000, 1);  // to the end of what the content holds, every frame
    EXPECT_EQ(firstId(), 1 + 2 * frame);
  }
}

TEST_F(PooledListTest, RowsOfDifferentHeightsGiveTheTopMarginBack) {
  height = [](int index) { return 100.0f + static_cast<float>(index % 3) * 60; };
  Initialize(60);
  Scroll(55, 3000, [&] { return lastId() == 60; });
  EXPECT_EQ(lastId(), 60);
  EXPECT_GT(topMargin(), kTopMargin);
  Scroll(-55, 3000, [&] { return content->anchoredPosition().y == 0; });
  engine.StepFrames(3);
  EXPECT_EQ(firstId(), 1);
  EXPECT_EQ(topMargin(), kTopMargin);
}

TEST_F(PooledListTest, LoadMoreRunsEveryFrameWhileTheLastItemShowsAtTheBottom) {
  int loads = 0;
  Initialize(30, [&] { ++loads; });
  Scroll(40, 2000, [&] { return loads > 0; });
  ASSERT_EQ(loads, 1);
  EXPECT_EQ(lastId(), 30);
  engine.StepFrames(5);
  EXPECT_EQ(loads, 6);
  Scroll(-300, 1);  // back up until the last row leaves the screen
  int after = loads;
  engine.StepFrames(5);
  EXPECT_EQ(loads, after);
}

TEST_F(PooledListTest, WithoutAnItemCountTheListNeverEnds) {
  int loads = 0;
  Initialize(std::nullopt, [&] { ++loads; });
  Scroll(40, 600);
  EXPECT_GT(firstId(), 100);
  EXPECT_EQ(loads, 0);
}

TEST_F(PooledListTest, FewItemsShowThatManyRowsAndNeverRecycle) {
  struct Case {
    int count;
    int shown;
  };
  for (Case c : {Case{0, 0}, Case{3, 3}, Case{kPool, kPool}}) {
    SCOPED_TRACE(c.count);
    int loads = 0;
    height = [](int) { return 300.0f; };  // taller than the view together
    Initialize(c.count, [&] { ++loads; });
    EXPECT_EQ(shownRows(), c.shown);
    for (int i = 0; i < c.shown; ++i) {
      const ObjectPoolingData& row = list->objectIdentifier()[static_cast<size_t>(i)];
      EXPECT_EQ(row.Id, i + 1);
      EXPECT_TRUE(row.Obj->gameObject().activeSelf());
    }
    int before = assigned;
    Scroll(40, 200);
    EXPECT_EQ(assigned, before);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(topMargin(), kTopMargin);
  }
}

TEST_F(PooledListTest, ShowingTheListAgainStartsFromTheTop) {
  Initialize(100);
  Scroll(40, 200);
  ASSERT_GT(firstId(), 1);
  list->gameObject().SetActive(false);
  list->gameObject().SetActive(true);
  engine.Step(kFrame);
  EXPECT_EQ(firstId(), 1);
  EXPECT_EQ(topMargin(), kTopMargin);
  EXPECT_EQ(content->anchoredPosition().y, 0);
  ExpectRowsInOrderAndInPlace();
}

// A chat's list: opened at its end, then older items arrive above what is in view.
TEST_F(PooledListTest, ShownFromTheEndItKeepsWhatIsInViewInPlaceAsItemsArriveAbove) {
  int added = 0;  // items put in front of the first 100
  height = [&added](int index) { return 100.0f + static_cast<float>((index - added) % 3) * 40; };
  struct Case {
    int count, arriving;
  } cases[] = {{100, 30}, {5, 20}, {8, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    added = 0;
    Initialize(c.count);
    list->ShowEnd(height);
    engine.Step(kFrame);
    ExpectRowsInOrderAndInPlace();
    EXPECT_EQ(lastId(), std::max(c.count, kPool));
    const RectTransform* last = list->objectIdentifier()[std::min(c.count, kPool) - 1].Obj.get();
    if (c.count > kPool) {
      EXPECT_NEAR(last->WorldRect().yMin(), list->displayArea->WorldRect().yMin(), 0.01f)
          << "the end is at the bottom";
    }

    // The row of the newest item stays where it is while older items come in above.
    const float before = last->WorldRect().yMax();
    const int newest = list->objectIdentifier().front().Id + std::min(c.count, kPool) - 1;
    added = c.arriving;
    float margin = 0;
    for (int k = 1; k <= c.arriving; ++k) margin += static_cast<float>(list->MarginOf(height(k)));
    list->SetItemCount(c.count + c.arriving);
    list->ShowFrom(list->objectIdentifier().front().Id + c.arriving, height, margin);
    engine.Step(kFrame);
    ExpectRowsInOrderAndInPlace();
    const ObjectPoolingData* row = nullptr;
    for (const ObjectPoolingData& r : list->objectIdentifier())
      if (r.Id == newest + c.arriving) row = &r;
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->Obj->WorldRect().yMax(), before, 0.01f) << "no jump";

    // Scrolling up reaches the oldest item and gives the top margin back.
    Scroll(-40, 4000, [&] { return firstId() == 1 && content->anchoredPosition().y == 0; });
    EXPECT_EQ(firstId(), 1);
    EXPECT_EQ(topMargin(), kTopMargin);
  }
}

TEST_F(PooledListTest, ARowWithoutTheItemComponentHidesTheList) {
  list->objects[4]->gameObject().GetComponent<FriendRow>()->Destroy();
  engine.Step(kFrame);
  eng::LogCapture log;
  Initialize(100);
  EXPECT_TRUE(log.Contains(pooling::MissingComponentLine("FriendRow")));
  EXPECT_FALSE(list->gameObject().activeSelf());
  EXPECT_TRUE(list->objectIdentifier().empty());
  EXPECT_EQ(assigned, 0);
}

}  // namespace
}  // namespace brimble
