#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/model/animation.h"
#include "foundation/ui/popups/popup_button.h"

namespace brimble {

// The tint of a toast.
enum class NotificationType : int32_t { Negative = 0, Neutral = 1, Positive = 2 };

// Red, blue-green and green by type; black for any other value.
eng::ui::Color NotificationColor(NotificationType type);

// One toast waiting its turn.
struct NotificationData {
  std::string Message;
  brimble::NotificationType NotificationType = brimble::NotificationType::Neutral;
  std::function<void()> OnClick;  // may be empty
};

// The toast: a coloured bar that grows across the top of the screen, stays, and shrinks away.
// Toasts raised while one is on screen wait and follow one by one. Tapping a toast once it has
// fully opened runs its action and closes it.
class Notification : public eng::Component {
 public:
  eng::Handle<eng::ui::RectTransform> canvas;  // its width is the toast's full width
  eng::Handle<eng::ui::RectTransform> rect;    // the toast; only its width changes
  eng::Handle<eng::ui::Text> message;
  eng::Handle<PopupButton> button;  // covers the toast
  eng::Handle<eng::ui::Image> background;

  Animation openAnimation{0.6f, {}};
  Animation closeAnimation{0.6f, {}};
  float holdSeconds = 5;  // fully open
  float gapSeconds = 1;   // between one closing and the next opening

  void ShowNotification(std::string_view message, NotificationType type,
                        std::function<void()> onClick = {});

  // Opening, held or closing.
  bool IsOnScreen() const { return onScreen_; }
  size_t waitingCount() const { return notificationQueue_.size(); }

 private:
  void Show(NotificationData data);
  void StopAnimation();
  void StartOpening();
  void StartClosing();
  eng::Task Opening();
  eng::Task Closing();
  eng::Tween TweenWidth(float width, const Animation& animation);

  std::deque<NotificationData> notificationQueue_;
  eng::TaskHandle animation_;
  eng::Tween tween_;
  bool onScreen_ = false;
};

}  // namespace brimble
