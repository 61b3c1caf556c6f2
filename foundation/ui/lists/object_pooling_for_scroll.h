#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/lists/object_pooling_data.h"

namespace brimble {

// A long vertical list shown with a small fixed pool of rows. A row that scrolls out at one end
// takes the data of the next item and moves to the other end, and the layout's top margin
// stands in for the items above the first row, so the rows on screen do not jump. Items are
// numbered from 1. At most two rows move per frame; rows are never created or destroyed.
class ObjectPoolingForScroll : public eng::Component {
 public:
  // Scene data: the pooled rows (children of `content`), the vertical layout of `content` (its
  // top margin and spacing are used), the scrolled content and the visible area.
  std::vector<eng::Handle<eng::ui::RectTransform>> objects;
  eng::Handle<eng::ui::VerticalLayoutGroup> verticalLayoutGroup;
  eng::Handle<eng::ui::RectTransform> content;
  eng::Handle<eng::ui::RectTransform> displayArea;

  // Fills rows through `assigner` (1-based item index, the row's T) → the row's height, for
  // `maximumObjectsAvailable` items (none: no end). `maximumAmountReached` runs every frame
  // while the last item shows at the bottom. The assigner may run several times for a row and
  // must give the same result each time. Call again whenever the data changes.
  template <class T>
  void Initialize(std::function<float(int, T&)> assigner,
                  std::optional<int> maximumObjectsAvailable = std::nullopt,
                  std::function<void()> maximumAmountReached = {});

  // Hides every row, restores the top margin, scrolls to the top and shows items 1, 2, 3 ...
  void ResetToDefault();

  // For data that changes around the rows (a chat growing at both ends). The rows show items
  // from `firstId` on (moved back when the pool would run past the item count), the top margin
  // stands for the items above them (`heightOf` gives an item's height as the assigner does),
  // and the content moves by `scrollDelta`: the caller passes the height that came or went
  // above what is in view, so that it stays where it is on screen.
  void ShowFrom(int firstId, const std::function<float(int)>& heightOf, float scrollDelta = 0);
  // ShowFrom the last rows, with the content scrolled to its end.
  void ShowEnd(const std::function<float(int)>& heightOf);
  // A new item count; the rows are left as they are (items added beyond them come by scrolling).
  void SetItemCount(std::optional<int> count) { maximumObjectsAvailable_ = count; }
  // What one item takes of the top margin: its height and the spacing, as whole units.
  int MarginOf(float itemHeight) const { return static_cast<int>(itemHeight + spacing()); }

  // The pooled rows sorted by Id, which is their order on screen.
  const std::vector<ObjectPoolingData>& objectIdentifier() const { return objectIdentifier_; }
  std::optional<int> maximumObjectsAvailable() const { return maximumObjectsAvailable_; }
  std::optional<int> originalTopPadding() const { return originalTopPadding_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void AssignInitialData();
  void FillTowardsTop();
  void FillTowardsBottom();
  void MoveBottomRowsToTop(int count);
  void MoveTopRowsToBottom(int count);
  bool IsOnScreen(const ObjectPoolingData& row) const;
  void HideEveryRow();
  void AddToTopPadding(int amount);
  float spacing() const;
  void SortById();

  std::vector<ObjectPoolingData> objectIdentifier_;
  std::function<float(ObjectPoolingData&)> AssignDataToObject;
  std::optional<int> maximumObjectsAvailable_;
  std::function<void()> maximumAmountReached_;
  RowComponentCache objectComponents_;
  std::optional<int> originalTopPadding_;
};

template <class T>
void ObjectPoolingForScroll::Initialize(std::function<float(int, T&)> assigner,
                                        std::optional<int> maximumObjectsAvailable,
                                        std::function<void()> maximumAmountReached) {
  maximumObjectsAvailable_ = maximumObjectsAvailable;
  maximumAmountReached_ = std::move(maximumAmountReached);
  objectIdentifier_.clear();
  AssignDataToObject = nullptr;
  if (!pooling::CollectRows<T>(objects, objectComponents_, objectIdentifier_)) {
    gameObject().SetActive(false);
    return;
  }
  AssignDataToObject = [assigner = std::move(assigner)](ObjectPoolingData& row) -> float {
    auto* item = dynamic_cast<T*>(row.Component.get());
    return assigner && item ? assigner(row.Id, *item) : 0.0f;
  };
  HideEveryRow();
  AssignInitialData();
  gameObject().SetActive(true);  // a list that was hidden resets as it shows
  ResetToDefault();
}

}  // namespace brimble
