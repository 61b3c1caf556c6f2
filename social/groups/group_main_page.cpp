/*
 * Switches the groups page between its views and mirrors the group's data into the header and the
 * feed. Start wires what belongs to the page itself; Setup takes the manager's callbacks and can
 * run again when membership changes. SetGroupData takes a model shared with the manager, so the
 * push methods change that one object along with the widgets. ClearGroupEvents lets go of it, and
 * pushes are then ignored until new data comes.
 */
#include "social/groups/group_main_page.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {
namespace {

void Bind(const eng::Handle<CustomButton>& button, std::function<void()> action) {
  if (CustomButton* b = button.get())
    UiExtensions::AddListener(b->onClick(), std::move(action), true);
}

void Centre(const eng::Handle<CustomButton>& button) {
  if (CustomButton* b = button.get())
    UiExtensions::ChangePivotWithoutChangingPosition(eng::ui::RectTransform::Of(b->gameObject()),
                                                     {0.5f, 0.5f});
}

// The height of the canvas the page is drawn on.
float CanvasHeight(eng::GameObject& object) {
  // Walks up to the root and keeps the last rect found, so parents without a rect are passed over.
  // The result is 0 when neither the object nor a parent has one.
  eng::ui::RectTransform* rect = eng::ui::RectTransform::Of(object);
  eng::ui::RectTransform* top = rect;
  for (eng::GameObject* o = object.parent(); o; o = o->parent())
    if (eng::ui::RectTransform* r = eng::ui::RectTransform::Of(*o)) top = r;
  return top ? top->rect().height : 0;
}

}  // namespace

void GroupMainPage::Start() {
  if (eng::ui::ScrollRect* scroll = scrollRect.get()) {
    scroll->onValueChanged().AddListener(
        eng::BindAlive(this, [](GroupMainPage* self, eng::ui::Vec2) { self->OnScrolled(); }));
  }
  Bind(scrollDownButton, eng::BindAlive(this, [](GroupMainPage* self) {
         if (!self->scrollRect) return;
         eng::Handle<eng::ui::ScrollRect> scroll = self->scrollRect;
         // Runs the position from where it is now down to 0, the bottom. Both callbacks test the
         // handle again, because the scroll view can go away during the 0.6 seconds.
         self->engine()
             .tweens()
             .To<float>([scroll] { return scroll ? scroll->verticalNormalizedPosition() : 0.0f; },
                        [scroll](float v) {
                          if (scroll) scroll->SetVerticalNormalizedPosition(v);
                        },
                        0.0f, kScrollDownSeconds)
             .SetLink(scroll->AliveToken());
       }));
  Centre(groupInfoButton);
  Bind(openChatBoxButton, eng::BindAlive(this, [](GroupMainPage* self) {
         if (self->chatBox) self->chatBox->gameObject().SetActive(true);
       }));
  // Replaces the default of 2520 with the real height, which OnScrolled uses as the length of one
  // screen.
  screenSize_ = CanvasHeight(gameObject());
  if (ChatBox* box = chatBox.get()) {
    box->OnKeyboardSizeChanged().AddListener(
        eng::BindAlive(this, [](GroupMainPage* self, float height) {
          if (self->messageHistoryManager) self->messageHistoryManager->KeyboardSizeChanged(height);
        }));
  }
  // Starts hidden; OnScrolled shows it when the feed is long enough and scrolled up.
  if (CustomButton* down = scrollDownButton.get()) down->gameObject().SetActive(false);
}

void GroupMainPage::OnScrolled() {
  eng::ui::ScrollRect* scroll = scrollRect.get();
  CustomButton* down = scrollDownButton.get();
  if (!scroll || !down) return;
  // Both conditions must hold. With a canvas height of 2520 the content must be taller than 7560,
  // and the position above 0.1; at 0.05 the button hides however long the feed is.
  bool show = false;
  if (scroll->verticalNormalizedPosition() > kNearBottom) {
    eng::ui::RectTransform* content = scroll->content();
    show = content && content->rect().height > kLongFeedScreens * screenSize_;
  }
  down->gameObject().SetActive(show);
}

void GroupMainPage::Setup(bool hasGroup, GroupAction requestGroupDetails,
                          std::function<void()> openGroupSearch,
                          std::function<void()> openCreateGroup,
                          std::function<void(const std::string&)> sendMessage,
                          EventAction onRejectJoin, EventAction onAcceptJoin,
                          UserClicked onUserClicked) {
  if (GroupEventManager* feed = messageHistoryManager.get()) {
    feed->Setup(
        std::move(onRejectJoin), std::move(onAcceptJoin),
        eng::BindAlive(this, [onUserClicked](GroupMainPage* self, const GroupPlayerData& tapped) {
          if (!onUserClicked) return;
          // The role is read at the tap, not at Setup, so a role changed since then is the one
          // passed on. It stays empty while no group data is held.
          std::optional<GroupRole> role;
          if (self->groupData_) role = self->groupData_->UserRole;
          onUserClicked(tapped, role);
        }));
  }
  hasGroup_ = hasGroup;
  // A new set-up also takes back an earlier ShowUnavailable, which the manager's retry relies on.
  unavailable_ = false;
  ShowViews();
  Bind(groupInfoButton, eng::BindAlive(this, [requestGroupDetails](GroupMainPage* self) {
         if (self->groupData_ && requestGroupDetails) requestGroupDetails(self->groupData_->Id);
       }));
  Bind(createGroupButton, [openCreateGroup] {
    if (openCreateGroup) openCreateGroup();
  });
  for (const eng::Handle<CustomButton>& search : searchGroupsButtons) {
    Bind(search, [openGroupSearch] {
      if (openGroupSearch) openGroupSearch();
    });
    Centre(search);
  }
  if (ChatBox* box = chatBox.get()) box->OnSubmitMessage = std::move(sendMessage);
}

void GroupMainPage::ShowUnavailable(std::function<void()> tryAgain) {
  unavailable_ = true;
  ShowViews();
  Bind(tryAgainButton, std::move(tryAgain));
}

// The three conditions exclude each other, so one view is on at a time. Without a group,
// unavailable_ has no effect.
void GroupMainPage::ShowViews() {
  if (eng::GameObject* v = groupView.get()) v->SetActive(hasGroup_ && !unavailable_);
  if (eng::GameObject* v = noGroupView.get()) v->SetActive(!hasGroup_);
  if (eng::GameObject* v = unavailableView.get()) v->SetActive(hasGroup_ && unavailable_);
}

void GroupMainPage::SetGroupData(std::shared_ptr<GroupDataResponseModel> data) {
  if (!data) return;
  // Must be read before the assignment below, which would make it false for the first data too.
  const bool first = !groupData_;
  groupData_ = std::move(data);
  if (unavailable_) {
    unavailable_ = false;
    ShowViews();
  }
  if (Badge* b = badge.get()) b->SetBadge(groupData_->Badge);
  ChangeOnlineCount(groupData_->OnlineMemberCount);
  if (eng::ui::Text* name = groupName.get()) name->SetText(groupData_->Title);
  GroupEventManager* feed = messageHistoryManager.get();
  if (!feed) return;
  // Later data does not rebuild the feed; the pushes have kept it up to date. ClearGroupEvents
  // makes the next data count as first again.
  if (first) feed->GetFullEvent(groupData_->Events);
  feed->SetUserRole(groupData_->UserRole);
}

void GroupMainPage::GroupEdited(const EditGroupModel& editModel) {
  if (!groupData_) return;
  groupData_->Title = editModel.Title;
  groupData_->Badge = editModel.Badge;
  SetGroupData(groupData_);
}

void GroupMainPage::GroupEventReceived(const GroupEventModel& eventModel) {
  if (!groupData_) return;
  // New events go to the front of the list. The manager looks for ids in this same list to drop
  // repeats.
  groupData_->Events.insert(groupData_->Events.begin(), eventModel);
  if (GroupEventManager* feed = messageHistoryManager.get()) feed->GetNewEvent(eventModel);
}

void GroupMainPage::MessageDeleted(int64_t id) {
  if (!groupData_) return;
  std::vector<GroupEventModel>& events = groupData_->Events;
  auto it = std::find_if(events.begin(), events.end(),
                         [id](const GroupEventModel& e) { return e.Id == id; });
  // An id that is not in the list changes nothing here, and the feed is still told to remove it.
  if (it != events.end()) events.erase(it);
  if (GroupEventManager* feed = messageHistoryManager.get()) feed->RemoveEvent(id);
}

void GroupMainPage::OnlineMemberCountChanged(int32_t count) {
  if (groupData_) ChangeOnlineCount(count);
}

void GroupMainPage::ChangeOnlineCount(int32_t count) {
  if (groupData_) groupData_->OnlineMemberCount = count;
  if (eng::ui::Text* online = groupOnlineCount.get()) online->SetText(std::to_string(count));
}

void GroupMainPage::ClearGroupEvents() {
  // Gives up the page's share only; the manager resets its own.
  groupData_.reset();
  if (GroupEventManager* feed = messageHistoryManager.get()) feed->ClearEvents();
}

void GroupMainPage::ShowMessagesHistory(const std::vector<GroupEventModel>& history) {
  if (GroupEventManager* feed = messageHistoryManager.get()) feed->GetFullEvent(history);
}

void GroupMainPage::GetGroupDetails(const GroupAction& requestGroupDetails) {
  if (groupData_ && requestGroupDetails) requestGroupDetails(groupData_->Id);
}

}  // namespace brimble
