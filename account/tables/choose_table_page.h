#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "account/tables/table.h"
#include "account/tables/table_model.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_data.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/animation.h"
#include "foundation/ui/buttons/two_direction_scroll.h"  // PageChangeDirection

namespace brimble {

// The swipeable carousel of table cards. The row of cards moves with the finger and snaps to a
// table on release; the card nearest the middle is full size and the others shrink with their
// distance from it. The page shows the cards that the latest list filled, in their scene order.
class ChooseTablePage : public eng::Component,
                        public eng::ui::IBeginDragHandler,
                        public eng::ui::IDragHandler,
                        public eng::ui::IEndDragHandler {
 public:
  eng::Handle<eng::ui::RectTransform> tableRow;
  eng::Handle<eng::ui::HorizontalLayoutGroup> tableRowLayout;  // on the row
  float swipeSpeed = 1;
  float minScale = 0.8f;
  Animation releaseAnimation{0.3f, eng::EaseType::OutCubic};
  eng::Handle<eng::ui::RectTransform> canvas;
  float tableSwitchThreshold = 100;  // screen pixels of finger travel

  std::vector<eng::Handle<Table>> originalTables;
  std::vector<eng::Handle<Table>> tables;
  int32_t currentTable = 0;  // 0 is the first table, -1 the second, ...
  float startPosition = 0;
  bool isLoaded = false;
  eng::Tween activeTween;
  std::function<void(Table& table)> OnTableClicked;

  void GetTables(const std::vector<TableModel>& tablesData);
  void GoToNextTable() { ChangeTable(PageChangeDirection::left); }
  void GoToPreviousTable() { ChangeTable(PageChangeDirection::right); }
  void ChangeTable(PageChangeDirection direction);
  void ClosePanel();
  float TableSize() const;

  void OnBeginDrag(eng::ui::PointerEventData& e) override;
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnEndDrag(eng::ui::PointerEventData& e) override;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool Draggable() const;
  float RowX() const;
  float RowScaleX() const;
  void ApplyScales();
  void SnapTo(int32_t table);
  int32_t ClampTable(int32_t table) const;
};

}  // namespace brimble
