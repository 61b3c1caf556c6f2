#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace brimble {

class BottomBarBehaviour;
class CustomScrollRect;

enum class PageChangeDirection : int32_t { left = 0, right = 1, current = 2 };

// The main menu's pager: a horizontal strip of full-screen pages (`menus`) under the bottom bar.
// For every drag it decides once, as the drag begins, whether the drag turns the page or scrolls
// the vertical list under the finger; a drag that has barely moved does neither. Releasing turns
// to the neighbouring page once the strip has moved 2 % of its scroll range, or slides back.
// Buttons and lists hand their presses and drags to it. The top bar fades out as the group page
// comes into view.
class TwoDirectionScroll : public eng::Component,
                           public eng::ui::IPointerDownHandler,
                           public eng::ui::IBeginDragHandler,
                           public eng::ui::IDragHandler,
                           public eng::ui::IEndDragHandler {
 public:
  // Extra width per page of the strip beyond the screen's.
  static constexpr float kPageGap = 170;
  // The share of the scroll range past which a release turns the page.
  static constexpr float kPageTurnShare = 0.02f;
  // Past the first or last page the strip follows the finger at this share of its speed.
  static constexpr float kOverscrollShare = 0.25f;
  // How much faster than the strip the bar's marker moves.
  static constexpr float kMarkerSpeed = 2.5f;

  eng::Handle<eng::ui::RectTransform> menus;  // the page strip
  // The scroll view whose content is the strip. The pager moves the strip itself, so the view
  // only measures: it is switched off for input when the pager starts.
  eng::Handle<eng::ui::ScrollRect> horizontalScrollRect;
  float movingStartThreshold = 5;  // screen pixels
  eng::Handle<BottomBarBehaviour> bottomBar;
  eng::Handle<eng::ui::RectTransform> groupPage;
  float groupPageFadeOffset = 0.2f;  // normalised scroll units; under a page (0.24 for five)
  eng::Handle<eng::GameObject> topBar;

  // The state of the current touch.
  eng::Handle<CustomScrollRect> clickedScrollRect;  // the list the drag began on
  bool scrollingHorizontally = false;
  bool scrollingVertically = false;
  eng::ui::Vec2 currentPageNormalizedPosition;
  bool invalidTouch = true;
  eng::ui::Vec2 touchStartPosition;

  // Set the decision for the current drag directly.
  void VerticalOnly();
  void PageSwipeOnly();
  void TouchEnded();

  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnBeginDrag(eng::ui::PointerEventData& e) override;
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnEndDrag(eng::ui::PointerEventData& e) override;

  void Start() override;
  void LateUpdate() override;

 private:
  eng::ui::RectTransform& canvas() const { return *eng::ui::RectTransform::Of(gameObject()); }
  int PageCount() const;
  void MoveStrip(float dxPixels);
  void SettlePage();
  void FadeTopBar();
  eng::Task DropStripLayout();

  std::vector<eng::Handle<eng::ui::Graphic>> topBarObjects;
  float lastStripX_ = 0;
  bool faded_ = false;
};

}  // namespace brimble
