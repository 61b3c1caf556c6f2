#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/lists/group_event_row.h"
#include "foundation/ui/lists/object_pooling_data.h"

namespace brimble {

// Logged when a row to remove or refresh is not in the list.
inline constexpr std::string_view kPooledObjectNotFound = "object not found";

// The group feed's list: rows of different heights, laid out once by the automatic layout and
// then kept where they are. A row can be appended at the end or removed by its group event id
// (each row carries a GroupEventRow), with the content growing or shrinking and the row fading
// in or out. Requests that come while one plays wait in a queue and play one after another,
// faster when the queue is long; a touch on the screen ends the playing one at once. Only a
// window of rows around the visible area is active.
class ExpandableObjectPoolingForScroll : public eng::Component {
 public:
  static constexpr float kAnimationDuration = 0.4f;
  static constexpr int kMaximumActiveObjects = 19;
  // The window moves only while more rows than this are active, by up to kWindowStep a frame.
  static constexpr int kMovingWindowMinimum = 9;
  static constexpr int kWindowStep = 4;

  // Scene data. The rows live under `content` for the first layout and under `objectHolder`
  // (a child of `content` that the layout ignores) after it; rows below a removed one are
  // parked under `displayArea` while it goes.
  std::vector<eng::Handle<eng::ui::RectTransform>> objects;
  eng::Handle<eng::ui::VerticalLayoutGroup> verticalLayoutGroup;
  eng::Handle<eng::ui::ContentSizeFitter> contentSizeFitter;
  eng::Handle<eng::ui::RectTransform> content;
  eng::Handle<eng::ui::RectTransform> displayArea;
  eng::Handle<eng::ui::RectTransform> objectHolder;

  // Lays the list out afresh for `maximumObjectsAvailable` items, filling rows through
  // `assigner` (1-based item index, the row's T). The load-more action is accepted for symmetry
  // with the plain pooled list and never runs. Requests still queued are dropped.
  template <class T>
  void Initialize(std::function<void(int, T&)> assigner,
                  std::optional<int> maximumObjectsAvailable = std::nullopt,
                  std::function<void()> maximumAmountReached = {});

  // Shows the next data item in a new row at the end (the caller has already added the item).
  void AddNewObject();
  // Removes the row that shows the group event `eventId`.
  void RemoveObject(int64_t eventId);
  // Forgets which rows show data and hides them all; the queue and a playing request stay.
  void ClearData();
  // The T of every pooled row, in pool order.
  template <class T>
  std::vector<T*> GetAllObjects() const;

  const std::vector<ObjectPoolingData>& objectIdentifier() const { return objectIdentifier_; }
  // Rows that show data, top to bottom, and the window of active ones.
  std::vector<eng::ui::RectTransform*> objectsWithData() const;
  std::vector<eng::ui::RectTransform*> activeObjects() const;
  int removedObjectIndex() const { return removedObjectIndex_; }
  std::optional<int> maximumObjectsAvailable() const { return maximumObjectsAvailable_; }
  float animationDuration() const { return animationDuration_; }
  void SetAnimationDuration(float seconds) { animationDuration_ = seconds; }
  bool isPlayingRemoveAnimation() const { return isPlayingRemoveAnimation_; }
  const eng::Tween& activeTween() const { return activeTween_; }
  int queuedAnimations() const { return static_cast<int>(animationsQueue_.size()); }

  void OnEnable() override;
  void Update() override;

 private:
  using RowList = std::vector<eng::Handle<eng::ui::RectTransform>>;

  void BeginInitialize();
  void AssignInitialData();
  void DisableSizeHelpersAfterLayout();
  void DisableSizeHelpers();
  void MoveWindow();

  bool Busy() const;
  bool StartAppend();
  bool StartRemoval(int64_t eventId);
  void AppendEnded(eng::Handle<eng::ui::RectTransform> row, bool reused, int extra);
  void RemovalEnded(eng::Handle<eng::ui::RectTransform> row);
  void DequeAnimations();

  ObjectPoolingData* Find(const eng::ui::RectTransform* row);
  bool ShowsData(const eng::ui::RectTransform* row) const;
  bool IsOnScreen(const eng::ui::RectTransform* row) const;
  float spacing() const;
  void SetAutomaticLayout(bool on);
  void FadeIn(eng::ui::RectTransform& row);
  void FadeOut(eng::ui::RectTransform& row);
  // Ends a row's fades: completed (a fading-out row is then hidden) or stopped, alpha back at 1.
  void EndFades(eng::ui::RectTransform& row, bool complete);
  void SetScrollEnabled(bool enabled);

  std::vector<ObjectPoolingData> objectIdentifier_;
  RowList objectsWithData_;
  RowList activeObjects_;
  RowList parked_;
  int removedObjectIndex_ = 0;
  std::function<void(ObjectPoolingData&)> AssignDataToObject;
  std::deque<std::optional<int64_t>> animationsQueue_;
  std::optional<int> maximumObjectsAvailable_;
  RowComponentCache objectComponents_;
  bool isPlayingRemoveAnimation_ = false;
  eng::Tween activeTween_;
  float animationDuration_ = kAnimationDuration;
  bool layoutPending_ = false;
  int generation_ = 0;  // bumped by Initialize so callbacks of an earlier layout do nothing
  eng::TaskHandle layoutTask_;
};

template <class T>
void ExpandableObjectPoolingForScroll::Initialize(std::function<void(int, T&)> assigner,
                                                  std::optional<int> maximumObjectsAvailable,
                                                  std::function<void()> /*maximumAmountReached*/) {
  BeginInitialize();
  maximumObjectsAvailable_ = maximumObjectsAvailable;
  if (!pooling::CollectRows<T>(objects, objectComponents_, objectIdentifier_)) {
    gameObject().SetActive(false);
    return;
  }
  AssignDataToObject = [assigner = std::move(assigner)](ObjectPoolingData& row) {
    auto* item = dynamic_cast<T*>(row.Component.get());
    if (assigner && item) assigner(row.Id, *item);
  };
  gameObject().SetActive(true);
  AssignInitialData();
}

template <class T>
std::vector<T*> ExpandableObjectPoolingForScroll::GetAllObjects() const {
  std::vector<T*> out;
  for (const ObjectPoolingData& row : objectIdentifier_)
    if (auto* item = dynamic_cast<T*>(row.Component.get())) out.push_back(item);
  return out;
}

}  // namespace brimble
