/*
 * Turns the name field, the search button and the row buttons into calls to the callbacks given to
 * Initialize, and lists the players passed to GetSearchResult. Rows are wired once, in Start, and
 * act on their own Model, which AssignDataToObjects replaces at each fill. Callbacks are tested
 * when they are called, so Initialize may come before or after Start.
 */
#include "social/friends/search_view.h"

#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/text/text_engine.h"
#include "social/friends/friend_rows.h"

namespace brimble {

void SearchUserItem::Start() {
  // The listeners look up onAddFriend and onProfile at the tap, so SearchView may set them after
  // this has run.
  if (CustomButton* b = addFriendButton.get())
    b->onClick().AddListener(eng::BindAlive(this, [](SearchUserItem* self) {
      if (self->onAddFriend) self->onAddFriend(*self);
    }));
  if (CustomButton* b = profileButton.get())
    b->onClick().AddListener(eng::BindAlive(this, [](SearchUserItem* self) {
      if (self->onProfile) self->onProfile(*self);
    }));
}

void SearchView::Start() {
  if (CustomButton* b = searchButton.get()) {
    b->SetInteractable(false);
    b->onClick().AddListener(eng::BindAlive(this, [](SearchView* self) {
      if (self->inputField) self->Search(self->inputField->text());
    }));
  }
  if (eng::ui::InputField* field = inputField.get()) {
    field->onEndEdit().AddListener(
        eng::BindAlive(this, [](SearchView* self, const std::string& text) {
          // Ending the edit with an empty field starts no search.
          if (!text.empty()) self->Search(text);
        }));
    field->onValueChanged().AddListener(
        eng::BindAlive(this, [](SearchView* self, const std::string& text) {
          if (self->searchButton) self->searchButton->SetInteractable(!text.empty());
        }));
  }
  if (ObjectPoolingForScroll* list = objectPooler.get()) {
    // Wires just the rows in the pool at this moment, so the pool has to be filled before Start
    // runs.
    for (const auto& rect : list->objects) {
      auto* row = rect ? rect->gameObject().GetComponent<SearchUserItem>() : nullptr;
      if (!row) continue;
      row->onAddFriend =
          [added = eng::BindAlive(this, &SearchView::AddFriendClicked)](SearchUserItem& r) {
            // Hidden before the request goes out, so a second tap cannot ask the same player again
            // from this row.
            if (CustomButton* b = r.addFriendButton.get()) b->gameObject().SetActive(false);
            added(r.Model.Id);
          };
      row->onProfile = eng::BindAlive(this, [](SearchView* self, SearchUserItem& r) {
        if (self->onUserClicked_) self->onUserClicked_(r.Model.Id, r.Model.Avatar);
      });
    }
  }
}

void SearchView::Initialize(std::function<void(const std::string&)> onSearch,
                            std::function<void(int64_t)> onAddFriendClicked,
                            std::function<void(int64_t, std::optional<int32_t>)> onUserClicked) {
  onSearch_ = std::move(onSearch);
  onAddFriendClicked_ = std::move(onAddFriendClicked);
  onUserClicked_ = std::move(onUserClicked);
}

void SearchView::Search(const std::string& text) {
  if (onSearch_) onSearch_(text);
}

void SearchView::AddFriendClicked(int64_t userId) {
  if (onAddFriendClicked_) onAddFriendClicked_(userId);
}

void SearchView::GetSearchResult(const SearchUserResponseModel& searchModel) {
  Model = searchModel;
  LayOutRows(*this, objectPooler.get(), Model->Users.size(), &SearchView::AssignDataToObjects);
}

float SearchView::AssignDataToObjects(int index, SearchUserItem& row) {
  const float height = RowHeight(row.gameObject());
  // Indexes count from 1, so index 1 shows Users[0]; one outside the list leaves the row as it
  // was.
  if (!Model || index < 1 || index > static_cast<int>(Model->Users.size())) return height;
  const SearchUserModel& user = Model->Users[static_cast<size_t>(index - 1)];
  // The row keeps its own copy, so its buttons do not depend on the view's Model.
  row.Model = user;
  if (AvatarHolder* a = row.avatar.get()) a->SetAvatar(user.Avatar, user.CrownId);
  if (auto* t = row.displayName.get()) t->SetText(eng::text::EscapeRichText(user.DisplayName));
  // A reused row may still have its button hidden from the player it showed before.
  if (CustomButton* b = row.addFriendButton.get()) b->gameObject().SetActive(true);
  return height;
}

}  // namespace brimble
