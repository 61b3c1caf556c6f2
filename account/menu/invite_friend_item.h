#pragma once
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/text.h"
#include "foundation/model/friend_records.h"
#include "foundation/ui/avatar/avatar_holder.h"

namespace brimble {

// One friend in the teammate picker. Only a friend who is online and not in a match can be
// tapped; the others are greyed out.
class InviteFriendItem : public eng::Component {
 public:
  using Click = std::function<void(const FriendModel& friendModel)>;

  eng::Handle<eng::ui::Button> button;
  eng::Handle<AvatarHolder> avatar;
  eng::Handle<eng::ui::Text> displayName;
  eng::Handle<eng::GameObject> isOnlineIndicator;
  eng::Handle<eng::GameObject> isInGameIndicator;
  eng::Handle<eng::ui::GreyEffect> isNotAvailable;

  std::optional<FriendModel> Model;
  Click onClick;

  void SetData(const FriendModel& friendModel, Click click);
  static bool IsAvailable(const FriendModel& friendModel) {
    return friendModel.IsOnline && !friendModel.IsInGame;
  }

  void Awake() override;

 private:
  void Wire();
  bool wired_ = false;
};

}  // namespace brimble
