#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/event.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/buttons/bottom_bar_parts.h"
#include "foundation/ui/buttons/two_direction_scroll.h"

namespace brimble {

// The main menu's bottom navigation bar and the page strip it moves: pages 0 shop, 1 friends,
// 2 home (the start page), 3 group and 4 event. ChangePage slides the strip, lifts the page's
// icon over the selection marker and sets the others aside, and raises OnPageChanged with the
// index as asked for, before it is clamped: listeners act on their own index only.
class BottomBarBehaviour : public eng::Component {
 public:
  // Separators fade in and out this fast, whatever the game's time scale.
  static constexpr float kSeparatorFadeSeconds = 0.1f;

  int pageCount = 5;
  eng::Handle<eng::ui::RectTransform> menu;  // the page strip
  std::vector<eng::Handle<Spaces>> SpacesOrderLeftToRight;
  std::vector<eng::Handle<Icon>> IconsOrderLeftToRight;  // one per page
  eng::Handle<eng::ui::RectTransform> selectedBar;       // the selection marker
  std::vector<eng::Handle<eng::ui::RectTransform>> selectedBarPositionsOrderLeftToRight;
  float selectedIconScale = 1.25f;
  float animationDuration = 0.3f;
  float selectedIconPositionY = 40;  // in the icons' parent
  // The shop's hint bubble: a component that implements DailyRewardHintView.
  eng::Handle<eng::Component> dailyRewardHint;
  eng::ui::Event<int> OnPageChanged;

  int CurrentPage() const { return currentMenuId; }
  void ChangePage(int index);
  // Moves the marker along with a dragged page; `fraction` is the step's share of a page.
  void MoveSelectedBar(PageChangeDirection direction, float fraction);

  void Start() override;

 private:
  eng::Task ShowStartPage();
  // Where a slot lies in the parent space of `mover`.
  static eng::ui::Vec3 SlotIn(const eng::ui::RectTransform& mover,
                              const eng::ui::RectTransform& slot);
  eng::ui::Vec3 SelectedPlace(const eng::ui::RectTransform& icon, int page) const;
  void MoveTo(eng::ui::RectTransform& rect, eng::ui::Vec3 local);
  void ScaleTo(eng::ui::RectTransform& rect, eng::ui::Vec3 scale);
  void PlaceIcon(int page, bool left);
  void PlaceSeparator(int index, bool left);
  Icon* IconAt(int page) const;
  Spaces* SeparatorAt(int index) const;
  eng::ui::RectTransform* SlotAt(int page) const;

  int currentMenuId = 0;
  bool pageChosen_ = false;  // a page was asked for before the start page showed
};

}  // namespace brimble
