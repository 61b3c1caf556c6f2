#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace brimble {

// One page's icon on the bottom bar: it rests at its left or right slot, depending on which
// side of the current page it is, at the scale it had when it was made.
class Icon : public eng::Component {
 public:
  eng::Handle<eng::ui::RectTransform> leftPosition;
  eng::Handle<eng::ui::RectTransform> rightPosition;
  eng::ui::Vec3 unselectedIconScale{1, 1, 1};

  void Awake() override;
};

// A separator between two icons, with the same two slots; it fades out beside the current page.
class Spaces : public eng::Component {
 public:
  eng::Handle<eng::ui::RectTransform> leftPosition;
  eng::Handle<eng::ui::RectTransform> rightPosition;

  // The separator's image, found on first use.
  eng::ui::Image* image();

 private:
  eng::Handle<eng::ui::Image> image_;
};

// What the bar reads of the shop's hint bubble, which the shop's hint component implements.
class DailyRewardHintView {
 public:
  virtual ~DailyRewardHintView() = default;
  virtual bool IsActive() const = 0;
};

}  // namespace brimble
