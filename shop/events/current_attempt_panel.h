#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"
#include "shop/events/event_models.h"
#include "shop/events/loss_object.h"

namespace brimble {

// In the line that says an attempt from the server was shown within its bounds.
inline constexpr std::string_view kAttemptShownAs = " is shown as ";

// The player's attempt on the event page: the score and one marker per allowed loss, used ones
// marked. It remembers on the device the attempt it showed last, so that a new loss or a score
// gained since then is animated the next time the attempt is shown.
class CurrentAttemptPanel : public eng::Component {
 public:
  static constexpr double kAnimationDelay = 0.4;
  static constexpr double kPuffLead = 0.1;  // the puff shows this long before the new score
  static constexpr double kPuffHold = 0.5;
  // More markers than this are never made, whatever the server allows.
  static constexpr int32_t kMaxLossMarkers = 10;

  // Makes one marker in the row; the panel keeps every marker it made.
  std::function<LossObject*(eng::GameObject& row)> lossObject;
  eng::Handle<eng::GameObject> lossLayout;
  eng::Handle<eng::ui::Text> score;
  eng::Handle<eng::GameObject> puffAnimation;
  std::vector<eng::Handle<LossObject>> losses;

  // Shows the attempt fetched from the server, animating what changed since the last showing.
  void GetCurrentAttemptInfo(UserAttempt attempt);
  void AssignData(const std::optional<UserAttempt>& attempt);
  // Every marker the panel holds, none lost.
  void ResetLosses();
  eng::TaskHandle AddLoseAnimation(eng::Handle<LossObject> marker);
  eng::TaskHandle AddWinAnimation(int32_t finalCount);

  // The attempt as it can be shown: losses between 0 and the allowed ones, which are between 0
  // and the most markers the panel makes. A clamped value is logged.
  static UserAttempt Clamped(UserAttempt attempt);

  void OnDisable() override;

 private:
  void HandleLossObjects(const UserAttempt& attempt);
  eng::Task LoseAnimation(eng::Handle<LossObject> marker);
  eng::Task WinAnimation(int32_t finalCount);
};

}  // namespace brimble
