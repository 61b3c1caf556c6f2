#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/lists/group_event_row.h"
#include "social/groups/group_event_payloads.h"
#include "social/groups/group_models.h"

namespace brimble {

// One item of the group feed: one event drawn by its type in one of four boxes (the player's
// own chat message, another member's, a one-line event on a green or blue ground, a join
// request with accept and reject). Names, notes and chat lines show as written. The boxes
// stretch over the item, whose height is set for the box shown.
class GroupEvent : public eng::Component, public GroupEventRow {
 public:
  using EventAction = std::function<void(int64_t eventId)>;
  using UserAction = std::function<void(const GroupPlayerData&)>;

  // Scene data. Each box carries a CustomButton: a tap names the user the item is about.
  eng::Handle<eng::GameObject> otherUserMessage, myMessage, action, joinRequest;
  eng::Handle<AvatarHolder> myAvatarHolder, otherAvatarHolder;
  eng::Handle<eng::ui::Text> myName, myMessageText, myRole, myMessageElapsedTime;
  eng::Handle<eng::ui::Text> otherUserName, otherMessageText, otherRole, otherMessageElapsedTime;
  float emptyBoxSize = 122;        // a message box without text
  float sizeIncreasePerLine = 78;  // and per line of text
  float actionBoxSize = 110;       // the one-line box
  float joinRequestBoxSize = 300;
  eng::Handle<eng::ui::Text> requesterName, requestBody, joinRequestElapsedTime;
  eng::Handle<CustomButton> accept, reject;
  eng::Handle<eng::ui::Text> actionText;
  eng::Handle<eng::ui::Image> actionImage;
  std::shared_ptr<eng::render::Sprite> actionBlueSprite, actionGreenSprite;

  // Set by the first Initialize.
  bool IsInitialized = false;
  EventAction permitJoinRequest, rejectJoinRequest;
  UserAction onUserClicked;
  // A role change of the local player: told every time such an event is drawn.
  std::function<void(GroupRole)> onMyRoleChanged;

  std::optional<int64_t> Id() const override;
  const std::optional<GroupEventModel>& data() const { return data_; }
  const std::string& displayName() const { return displayName_; }
  int64_t userId() const { return userId_; }

  // Takes effect only the first time.
  void Initialize(EventAction permit, EventAction rejectAction, UserAction userClicked);
  // Draws `model`; an event without a payload is the group-created marker.
  void FillData(const GroupEventModel& model, AvatarHolder::OpenProfileAction profile);
  // Leaders and co-leaders answer join requests.
  void SetRolePrivileges(GroupRole userRole);
  // The elapsed-time texts, from the event's time to the server's now.
  void UpdateTime();

  void Start() override;

 private:
  void ShowBox(eng::GameObject* box, float height);
  void FillMessage(const GroupMessageEventData& message, bool mine);
  void FillAction(const std::string& text, bool green);
  void Tap();
  void Answer(bool accepted);

  std::optional<GroupEventModel> data_;
  AvatarHolder::OpenProfileAction profile_;
  std::string displayName_;
  int64_t userId_ = 0;
  std::optional<GroupRole> messageRole_;  // the author's role, for a chat message
};

}  // namespace brimble
