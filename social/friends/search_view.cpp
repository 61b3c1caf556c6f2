#include "social/friends/search_view.h"

#include <utility>

#include "engine/text/text_engine.h"
#include "social/friends/friend_rows.h"

namespace brimble {

void SearchUserItem::Start() {
  eng::Handle<SearchUserItem> self(this);
  if (CustomButton* b = addFriendButton.get())
    b->onClick().AddListener([self] {
      if (self && self->onAddFriend) self->onAddFriend(*self.get());
    });
  if (CustomButton* b = profileButton.get())
    b->onClick().AddListener([self] {
      if (self && self->onProfile) self->onProfile(*self.get());
    });
}

void SearchView::Start() {
  eng::Handle<SearchView> self(this);
  if (CustomButton* b = searchButton.get()) {
    b->SetInteractable(false);
    b->onClick().AddListener([self] {
      if (self && self->inputField) self->Search(self->inputField->text());
    });
  }
  if (eng::ui::InputField* field = inputField.get()) {
    field->onEndEdit().AddListener([self](const std::string& text) {
      if (self && !text.empty()) self->Search(text);
    });
    field->onValueChanged().AddListener([self](const std::string& text) {
      if (self && self->searchButton) self->searchButton->SetInteractable(!text.empty());
    });
  }
  if (ObjectPoolingForScroll* list = objectPooler.get()) {
    for (const auto& rect : list->objects) {
      auto* row = rect ? rect->gameObject().GetComponent<SearchUserItem>() : nullptr;
      if (!row) continue;
      row->onAddFriend = [self](SearchUserItem& r) {
        if (CustomButton* b = r.addFriendButton.get()) b->gameObject().SetActive(false);
        if (self && self->onAddFriendClicked_) self->onAddFriendClicked_(r.Model.Id);
      };
      row->onProfile = [self](SearchUserItem& r) {
        if (self && self->onUserClicked_) self->onUserClicked_(r.Model.Id, r.Model.Avatar);
      };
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

void SearchView::GetSearchResult(const SearchUserResponseModel& searchModel) {
  Model = searchModel;
  LayOutRows(*this, objectPooler.get(), Model->Users.size(), &SearchView::AssignDataToObjects);
}

float SearchView::AssignDataToObjects(int index, SearchUserItem& row) {
  const float height = RowHeight(row.gameObject());
  if (!Model || index < 1 || index > static_cast<int>(Model->Users.size())) return height;
  const SearchUserModel& user = Model->Users[static_cast<size_t>(index - 1)];
  row.Model = user;
  if (AvatarHolder* a = row.avatar.get()) a->SetAvatar(user.Avatar, user.CrownId);
  if (auto* t = row.displayName.get()) t->SetText(eng::text::EscapeRichText(user.DisplayName));
  if (CustomButton* b = row.addFriendButton.get()) b->gameObject().SetActive(true);
  return height;
}

}  // namespace brimble
