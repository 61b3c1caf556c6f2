/*
 * Draws one feed event into a reusable row and reports taps on it. Initialize stores the callbacks
 * once and Start binds the buttons once, while FillData may run many times, each time hiding all
 * the boxes and showing the one that suits the event. The event's JSON payload is parsed on each
 * fill; the model stays in data_ and the user it is about in userId_ and displayName_, where Tap,
 * Answer and UpdateTime find them later. An empty data_ means the group-created marker or a row
 * not yet filled, and those three then do no work on it.
 */
#include "social/groups/group_event.h"

#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/persian_date.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "platform/json/json.h"

namespace brimble {
namespace {

// The caller must make sure that model.Event holds a value, as it is dereferenced unchecked;
// FillData returns early for models without one. A payload that does not parse is logged and gives
// nullopt, and the row then shows no box.
template <class T>
std::optional<T> Payload(const GroupEventModel& model) {
  std::string error;
  std::optional<T> payload = platform::json::FromJson<T>(*model.Event, &error);
  if (!payload)
    eng::Log::Info("Group event " + std::to_string(model.Id) + " does not read: " + error);
  return payload;
}

// A text the scene left unset is skipped, so the fill code needs no check of its own.
void SetText(const eng::Handle<eng::ui::Text>& field, std::string text) {
  if (eng::ui::Text* t = field.get()) t->SetText(std::move(text));
}

void SetHeight(eng::GameObject& object, float height) {
  auto* rect = eng::ui::RectTransform::Of(object);
  rect->SetSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace

std::optional<int64_t> GroupEvent::Id() const {
  if (!data_) return std::nullopt;
  return data_->Id;
}

// Rows are refilled again and again, but only the first call counts: callbacks passed later are
// dropped, even if they differ.
void GroupEvent::Initialize(EventAction permit, EventAction rejectAction, UserAction userClicked) {
  if (IsInitialized) return;
  permitJoinRequest = std::move(permit);
  rejectJoinRequest = std::move(rejectAction);
  onUserClicked = std::move(userClicked);
  IsInitialized = true;
}

// The handlers read data_ when the tap comes, not when they are bound, so one binding serves each
// event the row shows later. BindAlive ties them to this component's lifetime.
void GroupEvent::Start() {
  auto bind = [this](eng::Handle<CustomButton> button, std::function<void(GroupEvent&)> tap) {
    if (CustomButton* b = button.get()) {
      UiExtensions::AddListener(
          b->onClick(), eng::BindAlive(this, [tap](GroupEvent* self) { tap(*self); }), true);
    }
  };
  bind(accept, [](GroupEvent& e) { e.Answer(true); });
  bind(reject, [](GroupEvent& e) { e.Answer(false); });
  for (const eng::Handle<eng::GameObject>& box : {otherUserMessage, myMessage, action, joinRequest})
    if (eng::GameObject* b = box.get()) bind(b->GetComponent<CustomButton>(), &GroupEvent::Tap);
}

void GroupEvent::Answer(bool accepted) {
  if (!data_) {
    eng::Log::Info("Event data is missing");
    return;
  }
  const EventAction& answer = accepted ? permitJoinRequest : rejectJoinRequest;
  if (!answer) {
    eng::Log::Info("Not initialized");
    return;
  }
  // Runs a copy, because the callback may lead to this row being cleared or its callbacks
  // replaced, which would destroy the function while it is still running.
  EventAction run = answer;
  run(data_->Id);
}

void GroupEvent::Tap() {
  if (!data_ || !onUserClicked) return;
  GroupPlayerData tapped;
  tapped.transform = eng::ui::RectTransform::Of(gameObject());
  tapped.UserId = userId_;
  tapped.DisplayName = displayName_;
  tapped.IsGroupMessage = true;
  // Only a chat message has a message id and an author's role; for other events both stay empty,
  // which lets the receiver tell them apart.
  if (data_->EventType == GroupEventType::Message) {
    tapped.MessageId = data_->Id;
    tapped.Role = messageRole_;
  }
  UserAction run = onUserClicked;
  run(tapped);
}

// The height goes to the item itself, not to the box. Without a box nothing changes, and the row
// keeps the height of its former event.
void GroupEvent::ShowBox(eng::GameObject* box, float height) {
  if (!box) return;
  box->SetActive(true);
  SetHeight(gameObject(), height);
}

void GroupEvent::FillData(const GroupEventModel& model, AvatarHolder::OpenProfileAction profile) {
  profile_ = std::move(profile);
  gameObject().SetActive(true);
  for (const eng::Handle<eng::GameObject>& box : {otherUserMessage, myMessage, action, joinRequest})
    if (eng::GameObject* b = box.get()) b->SetActive(false);
  StopAllTasks();
  // A reused row may still hold the author's role of an earlier chat message.
  messageRole_.reset();

  if (!model.Event || model.Event->empty()) {
    // The group-created marker carries no event: no id, and taps do nothing.
    data_.reset();
    FillAction(std::string(Names::GroupCreated()), true);
    return;
  }
  // Stored before the drawing starts, since FillMessage takes the creation date from data_. An
  // event whose payload does not read therefore still has its id.
  data_ = model;
  const int64_t me = Prefs().GetPlayerId();
  // Remembers whom a tap will name. Where an event involves two people, this is the one it
  // happened to: the applicant rather than the admin, the kicked member rather than the kicker.
  auto keep = [this](const GroupEventUserData& user) {
    displayName_ = user.DisplayName;
    userId_ = user.Id;
  };
  switch (model.EventType) {
    case GroupEventType::RequestJoining:
      if (auto p = Payload<GroupJoiningRequestEventData>(model)) {
        keep(p->User);
        SetText(requesterName, p->User.DisplayName);
        SetText(requestBody, p->Message);
        SetText(joinRequestElapsedTime,
                PersianDate::ToPersianElapsedTimeString(model.CreatedDate, ServerClock()));
        ShowBox(joinRequest.get(), joinRequestBoxSize);
      }
      break;
    case GroupEventType::JoiningResult:
      if (auto p = Payload<GroupJoiningResultEventData>(model)) {
        keep(p->User);
        FillAction(Names::JoinResultMessage(p->Status, p->User.DisplayName, p->Admin.DisplayName),
                   p->Status == GroupJoiningResult::Accepted);
      }
      break;
    case GroupEventType::Joined:
    case GroupEventType::Left:
    case GroupEventType::GroupEdited:
      if (auto p = Payload<GroupActionEventData>(model)) {
        keep(p->User);
        FillAction(Names::GetUserActionMessage(p->User, model.EventType),
                   model.EventType == GroupEventType::Joined);
      }
      break;
    case GroupEventType::Message:
      if (auto p = Payload<GroupMessageEventData>(model)) {
        // Chat and role payloads have a user type of their own, so the name and id are repacked,
        // in that order, as GroupEventUserData.
        keep({p->User.DisplayName, p->User.Id});
        messageRole_ = p->User.GroupRole;
        FillMessage(*p, p->User.Id == me);
      }
      break;
    case GroupEventType::ChangedRole:
      if (auto p = Payload<GroupChangeRoleEventData>(model)) {
        keep({p->User.DisplayName, p->User.Id});
        // The direction is judged by the new role alone: Member counts as a step down and is drawn
        // blue, any other role as a step up and is drawn green.
        const bool down = p->NewGroupRole == GroupRole::Member;
        FillAction(down ? Names::RoleDowngradedMessage(p->NewGroupRole, p->User.DisplayName)
                        : Names::RoleUpgradedMessage(p->NewGroupRole, p->User.DisplayName),
                   !down);
        if (p->User.Id == me && onMyRoleChanged) {
          auto changed = onMyRoleChanged;
          changed(p->NewGroupRole);
        }
      }
      break;
    case GroupEventType::Kicked:
      if (auto p = Payload<GroupKickEventData>(model)) {
        keep(p->KickedUser);
        FillAction(Names::GroupMemberKicked(p->KickerUser.DisplayName, p->KickedUser.DisplayName),
                   false);
      }
      break;
    default:  // a notification shows nothing
      break;
  }
}

void GroupEvent::FillAction(const std::string& text, bool green) {
  SetText(actionText, text);
  if (eng::ui::Image* ground = actionImage.get())
    ground->SetSprite(green ? actionGreenSprite : actionBlueSprite);
  ShowBox(action.get(), actionBoxSize);
}

// The player's own messages and those of others have parallel sets of widgets, and `mine` must
// pick from the same set on each line here.
void GroupEvent::FillMessage(const GroupMessageEventData& message, bool mine) {
  AvatarHolder* avatar = (mine ? myAvatarHolder : otherAvatarHolder).get();
  if (avatar) {
    avatar->profile = profile_;
    avatar->SetAvatar(message.User.Avatar, message.User.CrownId, message.User.Id);
  }
  SetText(mine ? myName : otherUserName, message.User.DisplayName);
  SetText(mine ? myMessageElapsedTime : otherMessageElapsedTime,
          PersianDate::ToPersianElapsedTimeString(data_->CreatedDate, ServerClock()));
  SetText(mine ? myRole : otherRole, std::string(Names::GetRoleName(message.User.GroupRole)));
  // Stickers travel as text too.
  eng::ui::Text* body = (mine ? myMessageText : otherMessageText).get();
  if (body) body->SetText(message.Message);
  eng::GameObject* box = (mine ? myMessage : otherUserMessage).get();
  if (!box) return;
  // The box must be active before its text is measured. ShowBox would activate it too late, as it
  // needs the height that comes from the measuring.
  box->SetActive(true);
  // Laid out at once, for the number of lines the box must hold.
  const eng::text::TextLayout* layout = body ? body->CurrentLayout() : nullptr;
  // At least one line is counted, even for an empty or missing text. With the default sizes, one
  // line gives 122 + 78 = 200 and three lines give 122 + 3 * 78 = 356.
  const int lines = layout && layout->lineCount > 0 ? layout->lineCount : 1;
  ShowBox(box, emptyBoxSize + sizeIncreasePerLine * static_cast<float>(lines));
}

// Only the two buttons are hidden from a plain member; the join request itself stays readable.
void GroupEvent::SetRolePrivileges(GroupRole userRole) {
  const bool answers = userRole != GroupRole::Member;
  for (const eng::Handle<CustomButton>& button : {accept, reject})
    if (CustomButton* b = button.get()) b->gameObject().SetActive(answers);
}

// Writes all three time texts whichever box is showing. The hidden ones do no harm, since FillData
// sets the time again before it shows a box that has one.
void GroupEvent::UpdateTime() {
  if (!data_) return;
  const std::string elapsed =
      PersianDate::ToPersianElapsedTimeString(data_->CreatedDate, ServerClock());
  for (const eng::Handle<eng::ui::Text>& field :
       {myMessageElapsedTime, otherMessageElapsedTime, joinRequestElapsedTime})
    SetText(field, elapsed);
}

}  // namespace brimble
