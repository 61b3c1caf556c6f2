/*
 * Keeps the feed's events oldest first in events_ and lets a pooled list draw them through
 * FillItem, which finds the event for a row by its position. GetFullEvent replaces the whole list
 * and GetNewEvent appends to it, so positions already given out stay valid. The callbacks and the
 * player's role are held here and passed to rows as they are filled.
 */
#include "social/groups/group_event_manager.h"
#include "engine/core/bind_alive.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brimble {

// Reject comes first here, but GroupEvent::Initialize takes accept first. Both have the same type,
// so the compiler will not notice a swap. Call this before the feed is built, because a row copies
// the callbacks only once.
void GroupEventManager::Setup(GroupEvent::EventAction rejectJoinRequest,
                              GroupEvent::EventAction acceptJoinRequest,
                              GroupEvent::UserAction userClicked) {
  onRejectJoinRequest = std::move(rejectJoinRequest);
  onAcceptJoinRequest = std::move(acceptJoinRequest);
  onUserClicked = std::move(userClicked);
}

void GroupEventManager::Start() {
  TakeOriginalPosition();
}

// Taken once, before the keyboard first moves the list; a later reading could take a raised
// position for the resting one. Without a list it is tried again on the next call.
void GroupEventManager::TakeOriginalPosition() {
  if (positionTaken_) return;
  ExpandableObjectPoolingForScroll* list = objectPooler.get();
  if (!list) return;
  objectPoolerRect_ = eng::ui::RectTransform::Of(list->gameObject());
  originalAnchoredPosY_ = objectPoolerRect_->anchoredPosition().y;
  positionTaken_ = true;
}

void GroupEventManager::OnEnable() {
  // The first refresh comes a full period after the feed shows.
  StartTask(RefreshTimes());
}

eng::Task GroupEventManager::RefreshTimes() {
  for (;;) {
    co_await eng::Seconds{kRefreshSeconds};
    if (!events_) continue;
    if (ExpandableObjectPoolingForScroll* list = objectPooler.get())
      for (GroupEvent* item : list->GetAllObjects<GroupEvent>()) item->UpdateTime();
  }
}

void GroupEventManager::GetFullEvent(const std::vector<GroupEventModel>& history) {
  // Newest-first 30, 20, 10 becomes 10, 20, 30. The marker then goes in front: 40 events make 41
  // rows, an empty history makes one, and a full 100 stays at 100. A history whose oldest entry
  // has no event gets no second marker.
  events_.emplace(history.rbegin(), history.rend());
  // A history shorter than a full page reaches back to the group's creation.
  if (history.size() < static_cast<size_t>(kFullHistory) &&
      (history.empty() || history.back().Event.has_value()))
    events_->insert(events_->begin(), GroupEventModel{});
  if (ExpandableObjectPoolingForScroll* list = objectPooler.get()) {
    list->Initialize<GroupEvent>(eng::BindAlive(this, &GroupEventManager::FillItem),
                                 static_cast<int>(events_->size()));
  }
}

void GroupEventManager::FillItem(int index, GroupEvent& item) {
  if (!item.IsInitialized) {
    item.Initialize(onAcceptJoinRequest, onRejectJoinRequest, onUserClicked);
    item.onMyRoleChanged = onMyRoleChanged;
  }
  // Row indexes start at 1, so row 1 shows events_[0]. An index outside the list leaves the row as
  // it was.
  if (!events_ || index < 1 || index > static_cast<int>(events_->size())) return;
  item.FillData((*events_)[static_cast<size_t>(index - 1)], profile);
  if (userRole_) item.SetRolePrivileges(*userRole_);
}

void GroupEventManager::GetNewEvent(const GroupEventModel& model) {
  if (!events_) events_.emplace();
  // The event must be in events_ before the list adds its row, or FillItem would find no event at
  // that index.
  events_->push_back(model);
  if (ExpandableObjectPoolingForScroll* list = objectPooler.get()) list->AddNewObject();
}

void GroupEventManager::RemoveEvent(int64_t id) {
  if (ExpandableObjectPoolingForScroll* list = objectPooler.get()) list->RemoveObject(id);
}

void GroupEventManager::ClearEvents() {
  if (ExpandableObjectPoolingForScroll* list = objectPooler.get()) list->ClearData();
  events_.reset();
}

void GroupEventManager::SetUserRole(GroupRole role) {
  userRole_ = role;
  if (ExpandableObjectPoolingForScroll* list = objectPooler.get())
    for (GroupEvent* item : list->GetAllObjects<GroupEvent>()) item->SetRolePrivileges(role);
}

void GroupEventManager::KeyboardSizeChanged(float keyboardSize) {
  TakeOriginalPosition();
  eng::ui::RectTransform* rect = objectPoolerRect_.get();
  if (!rect) return;
  // Measured from the resting position, not the current one, so repeated calls do not add up. With
  // the list raised by 300, a keyboard size of 310 moves nothing, as the difference of 10 is
  // within the threshold.
  const float target = originalAnchoredPosY_ + keyboardSize;
  const eng::ui::Vec2 at = rect->anchoredPosition();
  if (std::fabs(target - at.y) > kKeyboardThreshold) rect->SetAnchoredPosition({at.x, target});
}

}  // namespace brimble
