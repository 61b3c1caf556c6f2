// The avatar grid's recycling: a fixed pool of tiles moved a row at a time between the top and
// the bottom of the grid while the player scrolls, the top padding standing in for the rows
// above the pool.
#include <algorithm>
#include <cmath>

#include "account/profile/avatar_panel.h"
#include "engine/core/log.h"

namespace brimble {
namespace {

// World y of a rectangle's corner: 1 top-left, 0 bottom-left.
float CornerY(const eng::ui::RectTransform& rect, int corner) {
  eng::ui::Vec3 corners[4];
  rect.GetWorldCorners(corners);
  return corners[corner].y;
}

}  // namespace

// Returns the first match, so the recycling needs ids that occur once in the list.
std::optional<size_t> AvatarPanel::PositionInList(int32_t avatarId) const {
  auto it = std::find(avatarsInPanel_.begin(), avatarsInPanel_.end(), avatarId);
  if (it == avatarsInPanel_.end()) return std::nullopt;
  return static_cast<size_t>(it - avatarsInPanel_.begin());
}

// The first tile's height stands for the whole pool. A height of 0 is not kept, so it is measured
// again at the next call.
float AvatarPanel::ChildHeight() {
  if (childHeight_ == 0 && !avatarHolders.empty())
    if (AvatarHolder* first = avatarHolders.front().get())
      childHeight_ = first->rectTransform()->rect().height;
  return childHeight_;
}

void AvatarPanel::AddToTopPadding(int delta) {
  eng::ui::GridLayoutGroup* grid = avatarLayout.get();
  if (!grid) return;
  eng::ui::RectOffset padding = grid->padding();
  padding.top += delta;
  grid->SetPadding(padding);
}

// Moves at most one row per scroll event, keeping spare rows beyond both edges of the view. World
// y grows upwards.
void AvatarPanel::ChangeObjectPositionsInScrollRect() {
  if (avatarsInPanel_.size() <= kMaxUnrecycled) return;
  eng::ui::ScrollRect* scroll = avatarScrollRect.get();
  if (!scroll) return;
  const eng::ui::RectTransform& view =
      scroll->viewport() ? *scroll->viewport() : *eng::ui::RectTransform::Of(scroll->gameObject());
  const size_t count = avatarHolders.size();
  const size_t columns = static_cast<size_t>(std::max(columns_, 1));
  // Both tests below look at a third row, counted from either end. With 18 tiles in 3 columns they
  // use tiles 6 and 9.
  if (count < 3 * columns) return;
  AvatarHolder* a = avatarHolders[2 * columns].get();
  // The third row has come below the view's top edge, so the rows above it are running out.
  if (a && a->rectTransform()->position().y - CornerY(view, 1) < 0) {
    MoveFromBottomToTop();
    return;
  }
  AvatarHolder* b = avatarHolders[count - 3 * columns].get();
  // The third row from the end has risen above the view's bottom edge, so more rows are needed
  // below.
  if (b && b->rectTransform()->position().y - CornerY(view, 0) > 0) MoveFromTopToBottom();
}

void AvatarPanel::MoveFromBottomToTop() {
  if (avatarHolders.empty() || avatarsInPanel_.empty()) return;
  AvatarHolder* first = avatarHolders.front().get();
  // The first tile already shows the list's first avatar, so there is nothing above to bring in.
  if (!first || first->AvatarId == avatarsInPanel_.front()) return;
  for (const auto& tile : disabledHolders_)
    if (AvatarHolder* t = tile.get()) t->gameObject().SetActive(true);
  disabledHolders_.clear();
  const std::optional<size_t> b = PositionInList(first->AvatarId);
  if (!b) return;
  const size_t count = avatarHolders.size();
  const size_t columns = static_cast<size_t>(std::max(columns_, 1));
  std::vector<eng::Handle<AvatarHolder>> order = avatarHolders;
  std::vector<eng::Handle<AvatarHolder>> moved;
  // Walks back from both the pool's end and the first shown entry. With 3 columns and the first
  // tile at entry 6, the last three tiles take entries 5, 4 and 3, and the pool then starts 3, 4,
  // 5, 6.
  for (size_t k = 1; k <= columns && k <= count; ++k) {
    AvatarHolder* tile = avatarHolders[count - k].get();
    if (!tile) continue;
    if (*b < k) {
      // Tiles moved so far stay where they went; the pool order and padding do not change.
      eng::Log::Info("no");
      return;
    }
    tile->gameObject().SetAsFirstSibling();
    ShowTile(*tile, avatarsInPanel_[*b - k]);
    moved.insert(moved.begin(), avatarHolders[count - k]);
  }
  order.resize(count - moved.size());
  order.insert(order.begin(), moved.begin(), moved.end());
  avatarHolders = std::move(order);
  // Height and spacing are cut to whole units separately: 120.5 and 10.5 give 130.
  // MoveFromTopToBottom must use the same step, or the padding would drift.
  const int step = static_cast<int>(ChildHeight()) + static_cast<int>(spacing_);
  AddToTopPadding(-step);
}

// The pool must hold at least one full row, because the new order is copied from the second row
// on.
void AvatarPanel::MoveFromTopToBottom() {
  if (avatarHolders.empty() || avatarsInPanel_.empty()) return;
  const size_t count = avatarHolders.size();
  const size_t columns = static_cast<size_t>(std::max(columns_, 1));
  if (disabledHolders_.size() >= count) return;
  // Hidden tiles sit at the pool's end, so skipping their number finds the last one showing an
  // avatar.
  AvatarHolder* lastShown = avatarHolders[count - 1 - disabledHolders_.size()].get();
  AvatarHolder* last = avatarHolders.back().get();
  if (!lastShown || !last || lastShown->AvatarId == avatarsInPanel_.back() || last->AvatarId == 0)
    return;
  const std::optional<size_t> a = PositionInList(lastShown->AvatarId);
  if (!a) return;
  std::vector<eng::Handle<AvatarHolder>> order(avatarHolders.begin() + static_cast<long>(columns),
                                               avatarHolders.end());
  for (size_t k = 1; k <= columns && k <= count; ++k) {
    eng::Handle<AvatarHolder> handle = avatarHolders[k - 1];
    order.push_back(handle);
    AvatarHolder* tile = handle.get();
    if (!tile) continue;
    tile->gameObject().SetAsLastSibling();
    // With 20 avatars and the last shown at entry 17, three tiles get 18, 19 and none; the third
    // is hidden but keeps its place, so the row stays whole.
    if (*a + k < avatarsInPanel_.size()) {
      ShowTile(*tile, avatarsInPanel_[*a + k]);
    } else {
      tile->gameObject().SetActive(false);
      disabledHolders_.push_back(handle);
    }
  }
  avatarHolders = std::move(order);
  const int step = static_cast<int>(ChildHeight()) + static_cast<int>(spacing_);
  // The padding grows by the row taken from the top, so the remaining tiles keep their place on
  // screen.
  AddToTopPadding(step);
}

}  // namespace brimble
