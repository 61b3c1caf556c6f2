/*
 * Runs the popup's refresh loop and fills its rows, two jobs that meet only through the caller.
 * Open starts a task that keeps calling the given refresh callback, and SetFriends shows whatever
 * list it is handed. Rows are kept between lists, so their number only grows here.
 */
#include "account/menu/choose_teammate_popup.h"

#include "engine/core/bind_alive.h"

#include <utility>

namespace brimble {

void ChooseTeammatePopup::Open(std::function<void()> refresh) {
  gameObject().SetActive(true);
  // Reopening replaces the running loop, so two loops never ask side by side and the newest
  // callback is used.
  if (refreshTask_.IsRunning()) StopTask(refreshTask_);
  // A hidden popup stops its tasks, which ends the loop.
  refreshTask_ = StartTask(Refresh(eng::Handle<ChooseTeammatePopup>(this), std::move(refresh)));
}

eng::Task ChooseTeammatePopup::Refresh(eng::Handle<ChooseTeammatePopup> self,
                                       std::function<void()> refresh) {
  while (self && self->IsOpen()) {
    // The wait comes first: this loop makes its first request 3 seconds after opening.
    co_await eng::Seconds{kRefreshSeconds};
    // Checked again, since the popup may have been closed or destroyed during the wait.
    if (!self || !self->IsOpen()) co_return;
    if (refresh) refresh();
  }
}

void ChooseTeammatePopup::Close() {
  if (refreshTask_.IsRunning()) StopTask(refreshTask_);
  gameObject().SetActive(false);
}

void ChooseTeammatePopup::GenerateEnoughObjects(size_t count) {
  eng::GameObject* holder = friendHolder.get();
  while (holder && inviteFriendPrefab && generatedFriends.size() < count) {
    InviteFriendItem* row = inviteFriendPrefab(*holder);
    // A null row ends the loop, which would otherwise never reach `count`.
    if (!row) break;
    generatedFriends.emplace_back(row);
  }
  // Every row is hidden first and SetData shows the used ones again: with 5 rows and 3 friends,
  // the last 2 stay hidden.
  for (const auto& row : generatedFriends)
    if (row) row->gameObject().SetActive(false);
}

void ChooseTeammatePopup::SetFriends(const GetFriendsResponseModel& model) {
  GenerateEnoughObjects(model.Friends.size());
  auto chosen = eng::BindAlive(this, [](ChooseTeammatePopup* popup, const FriendModel& teammate) {
    if (popup->OnTeammateChosen) popup->OnTeammateChosen(teammate);
  });
  for (size_t i = 0; i < model.Friends.size() && i < generatedFriends.size(); ++i)
    if (InviteFriendItem* row = generatedFriends[i].get()) row->SetData(model.Friends[i], chosen);
}

}  // namespace brimble
