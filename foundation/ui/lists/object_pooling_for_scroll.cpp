/*
 * Keeps a window of consecutive item ids over a fixed set of rows. Update tests the first and last
 * rows against the visible area and brings up to two rows from the opposite end to the side that
 * came into view. Each moved row is renumbered, refilled through the assigner and reordered among
 * its siblings, and the top margin changes by the height that left or came back above.
 * ResetToDefault and ShowFrom place the whole window at once instead. No row is filled until
 * Initialize has set the assigner.
 */
#include "foundation/ui/lists/object_pooling_for_scroll.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout.h"

namespace brimble {

void ObjectPoolingForScroll::Awake() {
  // The scene's margin is read only once, because later values also contain the height of the
  // items above the first row.
  if (auto* layout = verticalLayoutGroup.get(); layout && !originalTopPadding_)
    originalTopPadding_ = layout->padding().top;
}

void ObjectPoolingForScroll::OnEnable() {
  ResetToDefault();
}

void ObjectPoolingForScroll::HideEveryRow() {
  for (auto& row : objects)
    if (auto* r = row.get()) r->gameObject().SetActive(false);
}

float ObjectPoolingForScroll::spacing() const {
  auto* layout = verticalLayoutGroup.get();
  return layout ? layout->spacing() : 0.0f;
}

void ObjectPoolingForScroll::AddToTopPadding(int amount) {
  auto* layout = verticalLayoutGroup.get();
  if (!layout) return;
  eng::ui::RectOffset padding = layout->padding();
  padding.top += amount;
  layout->SetPadding(padding);
}

void ObjectPoolingForScroll::ResetToDefault() {
  HideEveryRow();
  if (auto* layout = verticalLayoutGroup.get()) {
    if (!originalTopPadding_) originalTopPadding_ = layout->padding().top;
    eng::ui::RectOffset padding = layout->padding();
    padding.top = *originalTopPadding_;
    layout->SetPadding(padding);
  }
  if (auto* c = content.get()) c->SetAnchoredPosition({0, 0});
  AssignInitialData();
}

void ObjectPoolingForScroll::AssignInitialData() {
  // The component can be enabled before Initialize; the rows hidden by ResetToDefault then stay
  // hidden.
  if (!AssignDataToObject) return;
  int n = static_cast<int>(objectIdentifier_.size());
  // With 3 items and 8 rows, n is 3 and rows 4 to 8 stay hidden; a negative count gives 0.
  if (maximumObjectsAvailable_) n = std::clamp(*maximumObjectsAvailable_, 0, n);
  for (size_t i = 0; i < objectIdentifier_.size(); ++i) {
    ObjectPoolingData& row = objectIdentifier_[i];
    // Hidden rows are numbered too, so the pool's ids stay consecutive.
    row.Id = static_cast<int>(i) + 1;
    if (static_cast<int>(i) >= n) continue;
    AssignDataToObject(row);
    if (auto* r = row.Obj.get()) {
      r->gameObject().SetActive(true);
      r->SetAsLastSibling();
    }
  }
}

void ObjectPoolingForScroll::ShowFrom(int firstId, const std::function<float(int)>& heightOf,
                                      float scrollDelta) {
  if (!AssignDataToObject || objectIdentifier_.empty()) return;
  const int pool = static_cast<int>(objectIdentifier_.size());
  int first = std::max(1, firstId);
  // With 50 items and 8 rows the first id is at most 43, so the window ends at 50. With fewer
  // items than rows it is 1.
  if (maximumObjectsAvailable_)
    first = std::min(first, std::max(1, *maximumObjectsAvailable_ - pool + 1));
  if (auto* layout = verticalLayoutGroup.get()) {
    if (!originalTopPadding_) originalTopPadding_ = layout->padding().top;
    eng::ui::RectOffset padding = layout->padding();
    padding.top = *originalTopPadding_;
    // Each item is cut to whole units separately, as in the row moves, so that the totals agree:
    // with a spacing of 4, two items of 50.5 add 54 + 54 = 108, not 109. heightOf runs once for
    // each item above the window, so the cost grows with firstId.
    for (int k = 1; k < first; ++k) padding.top += MarginOf(heightOf ? heightOf(k) : 0.0f);
    layout->SetPadding(padding);
  }
  for (int i = 0; i < pool; ++i) {
    ObjectPoolingData& row = objectIdentifier_[static_cast<size_t>(i)];
    row.Id = first + i;
    auto* r = row.Obj.get();
    if (maximumObjectsAvailable_ && row.Id > *maximumObjectsAvailable_) {
      if (r) r->gameObject().SetActive(false);
      continue;
    }
    AssignDataToObject(row);
    if (r) {
      r->gameObject().SetActive(true);
      r->SetAsLastSibling();
    }
  }
  if (auto* c = content.get()) {
    c->SetAnchoredPosition(c->anchoredPosition() + eng::ui::Vec2{0, scrollDelta});
    // Sized now, so that a scroll view clamping this frame sees the new extent.
    eng::ui::RebuildLayout(*c);
  }
}

void ObjectPoolingForScroll::ShowEnd(const std::function<float(int)>& heightOf) {
  const int pool = static_cast<int>(objectIdentifier_.size());
  // Without an item count this asks for item 1, as the pool size cancels out.
  ShowFrom(maximumObjectsAvailable_.value_or(pool) - pool + 1, heightOf);
  auto* c = content.get();
  auto* area = displayArea.get();
  if (!c || !area) return;
  // The content height read here relies on the layout rebuild at the end of ShowFrom. Content
  // shorter than the area stays at 0.
  c->SetAnchoredPosition(
      {c->anchoredPosition().x, std::max(0.0f, c->rect().height - area->rect().height)});
}

bool ObjectPoolingForScroll::IsOnScreen(const ObjectPoolingData& row) const {
  auto* area = displayArea.get();
  return area && pooling::IsOnScreen(row.Obj.get(), *area);
}

void ObjectPoolingForScroll::Update() {
  if (objectIdentifier_.empty() || !AssignDataToObject) return;
  auto poolSize = static_cast<int>(objectIdentifier_.size());
  if (maximumObjectsAvailable_ && poolSize >= *maximumObjectsAvailable_) return;  // all fit
  // While the first row's pivot is in view the bottom end is not tested, so the pool must be tall
  // enough that both ends do not show at once.
  if (IsOnScreen(objectIdentifier_.front())) {
    FillTowardsTop();
    return;
  }
  if (IsOnScreen(objectIdentifier_.back())) FillTowardsBottom();
}

void ObjectPoolingForScroll::FillTowardsTop() {
  int first = objectIdentifier_.front().Id;
  // Ids never go below 1 here: a first row of 2 lets one row move, a first row of 1 none.
  MoveBottomRowsToTop(std::clamp(first - 1, 0, 2));
}

void ObjectPoolingForScroll::FillTowardsBottom() {
  if (!maximumObjectsAvailable_) {
    MoveTopRowsToBottom(2);
    return;
  }
  int last = *maximumObjectsAvailable_;
  bool showsLast = std::any_of(objectIdentifier_.begin(), objectIdentifier_.end(),
                               [last](const ObjectPoolingData& row) { return row.Id == last; });
  if (showsLast) {
    if (maximumAmountReached_) maximumAmountReached_();
    return;
  }
  // With 50 items and a back row at 49, one row moves. If the count was lowered below the ids
  // shown, the result is negative and nothing moves.
  MoveTopRowsToBottom(std::min(last - objectIdentifier_.back().Id, 2));
}

void ObjectPoolingForScroll::MoveBottomRowsToTop(int count) {
  if (count <= 0) return;
  count = std::min(count, static_cast<int>(objectIdentifier_.size()));
  int first = objectIdentifier_.front().Id;
  float gap = spacing();
  for (int i = 1; i <= count; ++i) {
    // Taken from the back: for rows 5 to 12 and a count of 2, row 12 becomes 4, then row 11
    // becomes 3 and is placed above it.
    ObjectPoolingData& row = objectIdentifier_[objectIdentifier_.size() - i];
    row.Id = first - i;
    float height = AssignDataToObject(row);
    if (auto* r = row.Obj.get()) r->SetAsFirstSibling();
    // Uses the height the assigner returns for the new item, since the row's rect has not been
    // laid out again here.
    AddToTopPadding(-static_cast<int>(height + gap));
  }
  SortById();
}

void ObjectPoolingForScroll::MoveTopRowsToBottom(int count) {
  if (count <= 0) return;
  count = std::min(count, static_cast<int>(objectIdentifier_.size()));
  int last = objectIdentifier_.back().Id;
  float gap = spacing();
  for (int i = 1; i <= count; ++i) {
    ObjectPoolingData& row = objectIdentifier_[i - 1];
    row.Id = last + i;
    auto* r = row.Obj.get();
    // The margin grows by the height the row had on screen, before it takes new data.
    AddToTopPadding(static_cast<int>((r ? r->rect().height : 0.0f) + gap));
    AssignDataToObject(row);
    if (r) r->SetAsLastSibling();
  }
  SortById();
}

// The moves renumber rows in place, which leaves the vector out of order until this runs. Update
// and the fills read front() and back() as the lowest and highest ids.
void ObjectPoolingForScroll::SortById() {
  std::stable_sort(
      objectIdentifier_.begin(), objectIdentifier_.end(),
      [](const ObjectPoolingData& a, const ObjectPoolingData& b) { return a.Id < b.Id; });
}

}  // namespace brimble
