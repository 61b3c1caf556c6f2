/*
 * Moves the page strip, icons, separators and selection marker when the page changes. ChangePage
 * is the main path: it raises the event, clamps the index, stores it in currentMenuId and then
 * starts tweens for the parts, ending older ones first so that two do not pull at one object.
 * MoveSelectedBar shifts the marker directly during a drag, and the next ChangePage brings it back
 * to a slot. Start waits through ShowStartPage, which gives way if pageChosen_ shows that
 * ChangePage ran first.
 */
#include "foundation/ui/buttons/bottom_bar_behaviour.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/services/analytics/game_analytics_manager.h"

namespace brimble {

using eng::ui::RectTransform;
using eng::ui::Vec3;

namespace {

// Compared with a squared distance, so it stands for 0.00001 units.
constexpr float kAtTarget = 1e-10f;

float SquaredDistance(Vec3 a, Vec3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

}  // namespace

Icon* BottomBarBehaviour::IconAt(int page) const {
  if (page < 0 || page >= static_cast<int>(IconsOrderLeftToRight.size())) return nullptr;
  return IconsOrderLeftToRight[static_cast<size_t>(page)].get();
}

Spaces* BottomBarBehaviour::SeparatorAt(int index) const {
  if (index < 0 || index >= static_cast<int>(SpacesOrderLeftToRight.size())) return nullptr;
  return SpacesOrderLeftToRight[static_cast<size_t>(index)].get();
}

RectTransform* BottomBarBehaviour::SlotAt(int page) const {
  const auto& slots = selectedBarPositionsOrderLeftToRight;
  if (page < 0 || page >= static_cast<int>(slots.size())) return nullptr;
  return slots[static_cast<size_t>(page)].get();
}

// Goes through world space because a slot and the mover may have different parents; without a
// parent, local and world places are the same.
Vec3 BottomBarBehaviour::SlotIn(const RectTransform& mover, const RectTransform& slot) {
  Vec3 world = slot.position();
  RectTransform* parent = mover.parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

Vec3 BottomBarBehaviour::SelectedPlace(const RectTransform& icon, int page) const {
  RectTransform* slot = SlotAt(page);
  float x = slot ? SlotIn(icon, *slot).x : icon.localPosition().x;
  return {x, selectedIconPositionY, 0};
}

void BottomBarBehaviour::MoveTo(RectTransform& rect, Vec3 local) {
  if (SquaredDistance(rect.localPosition(), local) < kAtTarget) return;
  eng::Handle<RectTransform> handle = &rect;
  engine()
      .tweens()
      .To<eng::Vec3>(
          [handle] {
            Vec3 p = handle ? handle->localPosition() : Vec3{};
            return eng::Vec3{p.x, p.y, p.z};
          },
          [handle](eng::Vec3 p) {
            if (handle) handle->SetLocalPosition({p.x, p.y, p.z});
          },
          eng::Vec3{local.x, local.y, local.z}, animationDuration)
      .SetTarget(&rect)
      .SetLink(rect.AliveToken());
}

void BottomBarBehaviour::ScaleTo(RectTransform& rect, Vec3 scale) {
  if (rect.localScale() == scale) return;
  eng::ui::DoScale(rect, scale, animationDuration);
}

void BottomBarBehaviour::PlaceIcon(int page, bool left) {
  Icon* icon = IconAt(page);
  if (!icon) return;
  RectTransform& rect = *RectTransform::Of(icon->gameObject());
  eng::ui::KillTweens(rect);
  if (RectTransform* slot = (left ? icon->leftPosition : icon->rightPosition).get())
    MoveTo(rect, SlotIn(rect, *slot));
  ScaleTo(rect, icon->unselectedIconScale);
}

void BottomBarBehaviour::PlaceSeparator(int index, bool left) {
  Spaces* separator = SeparatorAt(index);
  if (!separator) return;
  RectTransform& rect = *RectTransform::Of(separator->gameObject());
  eng::ui::KillTweens(rect);
  if (RectTransform* slot = (left ? separator->leftPosition : separator->rightPosition).get())
    MoveTo(rect, SlotIn(rect, *slot));
}

void BottomBarBehaviour::ChangePage(int index) {
  // Listeners run before currentMenuId changes, so CurrentPage still gives them the old page. With
  // 5 pages, index 7 is raised as 7 and then stored as 4; asking again for the current page raises
  // nothing but still runs the steps below.
  if (index != currentMenuId) OnPageChanged.Invoke(index);
  const int i = std::clamp(index, 0, std::max(pageCount - 1, 0));
  if (i == 0)
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
      analytics->ShopChecked();
  currentMenuId = i;
  pageChosen_ = true;

  if (RectTransform* strip = menu.get(); strip && pageCount > 0) {
    eng::ui::KillTweens(*strip);
    float pageWidth = strip->rect().width / static_cast<float>(pageCount);
    // Centres page i: with 5 pages of 1000 units, page 0 puts the strip at 2000, page 2 at 0 and
    // page 4 at -2000.
    eng::ui::DoAnchorPosX(*strip, pageWidth * static_cast<float>(pageCount / 2 - i),
                          animationDuration);
  }
  // Every separator shows, except the two beside the current page.
  for (int j = 0; j < static_cast<int>(SpacesOrderLeftToRight.size()); ++j)
    if (Spaces* separator = SeparatorAt(j))
      if (eng::ui::Image* image = separator->image()) {
        eng::ui::KillTweens(*image);
        // Separator j stands between pages j and j + 1, so page 2 hides separators 1 and 2.
        float alpha = j == i || j == i - 1 ? 0.0f : 1.0f;
        eng::ui::DoFade(*image, alpha, kSeparatorFadeSeconds).SetUpdate(true);
      }
  for (int j = 0; j < i; ++j) {
    PlaceIcon(j, true);
    PlaceSeparator(j, true);
  }
  if (Icon* icon = IconAt(i)) {
    RectTransform& rect = *RectTransform::Of(icon->gameObject());
    eng::ui::KillTweens(rect);
    MoveTo(rect, SelectedPlace(rect, i));
    // Starts from the resting scale, not the current one, so choosing the page twice does not
    // enlarge the icon twice.
    ScaleTo(rect, icon->unselectedIconScale * selectedIconScale);
  }
  if (RectTransform* marker = selectedBar.get())
    if (RectTransform* slot = SlotAt(i)) {
      eng::ui::KillTweens(*marker);
      Vec3 target = marker->localPosition();
      target.x = SlotIn(*marker, *slot).x;
      MoveTo(*marker, target);
    }
  // Separator i is in neither loop and keeps its place while faded out. An index past the last
  // separator is ignored by PlaceSeparator.
  for (int j = i + 1; j < pageCount; ++j) {
    PlaceIcon(j, false);
    PlaceSeparator(j, false);
  }
  if (eng::Component* hint = dailyRewardHint.get()) {
    auto* view = dynamic_cast<DailyRewardHintView*>(hint);
    // Hidden on page 0, the shop itself, and also when the component does not implement the view.
    hint->gameObject().SetActive(i != 0 && view && view->IsActive());
  }
}

void BottomBarBehaviour::MoveSelectedBar(PageChangeDirection direction, float fraction) {
  RectTransform* marker = selectedBar.get();
  if (!marker || direction == PageChangeDirection::current) return;
  const int c = currentMenuId;
  int a, b;
  // Picks the two slots whose spacing sets the step. At an edge with no neighbour the nearest pair
  // serves: on page 4 of 5, going right uses slots 3 and 4; on page 0, going left uses 1 and 0.
  if (direction == PageChangeDirection::right) {
    a = c == pageCount - 1 ? pageCount - 2 : c;
    b = a + 1;
  } else {
    a = c <= 1 ? 1 : c;
    b = a - 1;
  }
  RectTransform* slotA = SlotAt(a);
  RectTransform* slotB = SlotAt(b);
  if (!slotA || !slotB) return;
  Vec3 p = marker->localPosition();
  p.x += (SlotIn(*marker, *slotA).x - SlotIn(*marker, *slotB).x) * fraction *
         TwoDirectionScroll::kMarkerSpeed;
  marker->SetLocalPosition(p);
}

void BottomBarBehaviour::Start() {
  StartTask(ShowStartPage());
}

// Once the screen's layout has settled: the middle page, without an event and without moving
// the strip; a page asked for meanwhile (the event page after an event match) stays.
eng::Task BottomBarBehaviour::ShowStartPage() {
  co_await eng::EndOfFrame{};
  co_await eng::EndOfFrame{};
  if (pageChosen_) co_return;
  currentMenuId = pageCount / 2;
  if (Icon* icon = IconAt(currentMenuId)) {
    RectTransform& rect = *RectTransform::Of(icon->gameObject());
    // Set directly, without tweens, and for this icon alone: the other icons must already rest
    // where the scene put them.
    rect.SetLocalPosition(SelectedPlace(rect, currentMenuId));
    rect.SetLocalScale(icon->unselectedIconScale * selectedIconScale);
  }
}

}  // namespace brimble
