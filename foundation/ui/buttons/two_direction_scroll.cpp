/*
 * Turns one touch into either a page swipe or a list scroll. OnPointerDown records where the touch
 * and the strip started, OnBeginDrag picks the direction, OnDrag moves the strip or the registered
 * list, and OnEndDrag lets the bottom bar choose the final page. A press inside the strip must
 * come first, because `invalidTouch` makes OnDrag and OnEndDrag return early until then.
 * Separately, LateUpdate watches the strip's position and fades the top bar to match.
 */
#include "foundation/ui/buttons/two_direction_scroll.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/buttons/bottom_bar_behaviour.h"
#include "foundation/ui/buttons/custom_scroll_rect.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {

using eng::ui::PointerEventData;
using eng::ui::Rect;
using eng::ui::RectTransform;
using eng::ui::Vec2;

// The bar's count wins over the strip's child count. The result is at least 1, so it can be used
// as a divisor.
int TwoDirectionScroll::PageCount() const {
  if (BottomBarBehaviour* bar = bottomBar.get(); bar && bar->pageCount > 0) return bar->pageCount;
  RectTransform* strip = menus.get();
  return strip && strip->gameObject().childCount() > 0 ? strip->gameObject().childCount() : 1;
}

void TwoDirectionScroll::Start() {
  if (eng::ui::ScrollRect* view = horizontalScrollRect.get()) view->SetEnabled(false);
  if (RectTransform* strip = menus.get()) {
    // A canvas 1080 wide with five pages gives a strip of (1080 + 170) * 5 = 6250.
    strip->SetSizeWithCurrentAnchors(eng::ui::Axis::Horizontal,
                                     (canvas().rect().width + kPageGap) * PageCount());
    strip->SetAnchoredPosition({0, strip->anchoredPosition().y});
    eng::ui::RebuildLayout(*strip);
    lastStripX_ = 0;
    StartTask(DropStripLayout());
  }
  if (eng::GameObject* bar = topBar.get())
    for (eng::ui::Graphic* g : eng::ui::GraphicsUnder(*bar)) topBarObjects.emplace_back(g);
}

// The pages keep the places of the first layout; after that only the strip moves.
eng::Task TwoDirectionScroll::DropStripLayout() {
  // The layout group goes only at the end of the frame, after the rebuild in Start has placed the
  // pages.
  co_await eng::EndOfFrame{};
  if (RectTransform* strip = menus.get())
    if (auto* layout = strip->gameObject().GetComponent<eng::ui::HorizontalLayoutGroup>())
      layout->Destroy();
}

void TwoDirectionScroll::LateUpdate() {
  RectTransform* strip = menus.get();
  if (!strip) return;
  float x = strip->anchoredPosition().x;
  // Skips the work while the strip rests; `faded_` lets the first pass through even when the
  // position has not changed.
  if (faded_ && x == lastStripX_) return;
  lastStripX_ = x;
  faded_ = true;
  FadeTopBar();
}

void TwoDirectionScroll::FadeTopBar() {
  eng::ui::ScrollRect* view = horizontalScrollRect.get();
  if (!view || topBarObjects.empty() || !groupPage) return;
  std::optional<Vec2> group = UiExtensions::GetNormalizedPosOfObject(view, groupPage.get());
  if (!group) return;
  // Distance from the group page sets the alpha: with an offset of 0.2, a distance of 0.1 gives
  // 0.5 and anything beyond 0.2 gives 1. At 0.05 or less the graphics also stop taking touches.
  float a = std::fabs(group->x - view->horizontalNormalizedPosition());
  float alpha =
      a > groupPageFadeOffset ? 1.0f : (groupPageFadeOffset > 0 ? a / groupPageFadeOffset : 0);
  for (auto& handle : topBarObjects)
    if (eng::ui::Graphic* g = handle.get()) {
      g->SetAlpha(alpha);
      g->SetRaycastTarget(alpha > 0.05f);
    }
}

void TwoDirectionScroll::VerticalOnly() {
  scrollingVertically = true;
  scrollingHorizontally = false;
}

void TwoDirectionScroll::PageSwipeOnly() {
  scrollingHorizontally = true;
  scrollingVertically = false;
}

void TwoDirectionScroll::TouchEnded() {
  scrollingHorizontally = false;
  scrollingVertically = false;
}

void TwoDirectionScroll::OnPointerDown(PointerEventData& e) {
  eng::GameObject* hit = e.pointerCurrentRaycast.gameObject.get();
  RectTransform* strip = menus.get();
  bool inside =
      hit && strip && (hit == &strip->gameObject() || hit->IsChildOf(&strip->gameObject()));
  if (!inside) {
    invalidTouch = true;
    return;
  }
  touchStartPosition = e.position;
  // SettlePage measures the swipe against this position.
  if (eng::ui::ScrollRect* view = horizontalScrollRect.get())
    currentPageNormalizedPosition = view->normalizedPosition();
  invalidTouch = false;
}

void TwoDirectionScroll::OnBeginDrag(PointerEventData& e) {
  Vec2 d = e.position - touchStartPosition;
  TouchEnded();
  // The horizontal limit is double the vertical one: with a threshold of 5, a move of 8 across and
  // 3 down decides nothing. A move of 6 across and 9 down scrolls the list if one is registered,
  // otherwise it swipes the page.
  if (std::fabs(d.x) < 2 * movingStartThreshold && std::fabs(d.y) < movingStartThreshold) return;
  if (std::fabs(d.x) < std::fabs(d.y) && clickedScrollRect)
    VerticalOnly();
  else
    PageSwipeOnly();
}

void TwoDirectionScroll::OnDrag(PointerEventData& e) {
  if (invalidTouch) return;
  if (scrollingHorizontally)
    MoveStrip(e.delta.x);
  else if (scrollingVertically)
    if (CustomScrollRect* list = clickedScrollRect.get()) list->Drag(e);
}

void TwoDirectionScroll::OnEndDrag(PointerEventData&) {
  if (invalidTouch) return;
  if (scrollingHorizontally) SettlePage();
  TouchEnded();
  invalidTouch = true;
}

void TwoDirectionScroll::SettlePage() {
  BottomBarBehaviour* bar = bottomBar.get();
  eng::ui::ScrollRect* view = horizontalScrollRect.get();
  if (!bar || !view) return;
  // The change since the press, as a share of the scroll range: 0.03 asks for the next page, -0.03
  // for the previous one, and 0.01 for the current page again.
  float s = view->horizontalNormalizedPosition() - currentPageNormalizedPosition.x;
  int page = bar->CurrentPage();
  if (s >= kPageTurnShare)
    bar->ChangePage(page + 1);
  else if (s <= -kPageTurnShare)
    bar->ChangePage(page - 1);
  else
    bar->ChangePage(page);
}

void TwoDirectionScroll::MoveStrip(float dxPixels) {
  RectTransform* strip = menus.get();
  if (!strip) return;
  RectTransform& own = canvas();
  eng::ui::Canvas* root = eng::ui::Canvas::Of(gameObject());
  float screenWidth = root ? static_cast<float>(root->screen().width) : own.WorldRect().width;
  if (screenWidth <= 0) return;
  // Converts screen pixels to canvas units: on a canvas 1080 wide shown across 540 pixels, a 10
  // pixel move becomes 20 units.
  float step = dxPixels * own.rect().width / screenWidth;
  Rect s = strip->WorldRect(), c = own.WorldRect();
  // An edge of the strip lying inside the canvas means it is already pulled past its end, so a
  // step of 20 becomes 5.
  if (s.xMax() < c.xMax() || s.xMin() > c.xMin()) step *= kOverscrollShare;
  strip->SetAnchoredPosition(strip->anchoredPosition() + Vec2{step, 0});
  if (step == 0) return;
  if (BottomBarBehaviour* bar = bottomBar.get()) {
    float pageWidth = strip->rect().width / static_cast<float>(PageCount());
    if (pageWidth <= 0) return;
    // The amount is a negative share of a page's width, gap included: a step of -125 on pages 1250
    // wide passes `right` and -0.1.
    bar->MoveSelectedBar(step < 0 ? PageChangeDirection::right : PageChangeDirection::left,
                         -std::fabs(step) / pageWidth);
  }
}

}  // namespace brimble
