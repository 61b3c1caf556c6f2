#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/lists/object_pooling_for_scroll.h"
#include "social/friends/friend_models.h"

namespace brimble {

// One player found by name. Its buttons are bound once and act on the row's current player.
class SearchUserItem : public eng::Component {
 public:
  eng::Handle<AvatarHolder> avatar;
  eng::Handle<eng::ui::Text> displayName;
  eng::Handle<CustomButton> addFriendButton;
  eng::Handle<CustomButton> profileButton;
  SearchUserModel Model;

  std::function<void(SearchUserItem& row)> onAddFriend;
  std::function<void(SearchUserItem& row)> onProfile;

  void Start() override;
};

// The search panel of the friends page: a name field, its search button, and the players found
// in a recycling list. The button works only while the field has text.
class SearchView : public eng::Component {
 public:
  eng::Handle<ObjectPoolingForScroll> objectPooler;
  eng::Handle<CustomButton> searchButton;
  eng::Handle<eng::ui::InputField> inputField;
  std::optional<SearchUserResponseModel> Model;

  void Initialize(std::function<void(const std::string& text)> onSearch,
                  std::function<void(int64_t userId)> onAddFriendClicked,
                  std::function<void(int64_t userId, std::optional<int32_t> avatar)> onUserClicked);
  void GetSearchResult(const SearchUserResponseModel& searchModel);

  void Start() override;

 private:
  float AssignDataToObjects(int index, SearchUserItem& row);
  void Search(const std::string& text);
  void AddFriendClicked(int64_t userId);

  std::function<void(const std::string&)> onSearch_;
  std::function<void(int64_t)> onAddFriendClicked_;
  std::function<void(int64_t, std::optional<int32_t>)> onUserClicked_;
};

}  // namespace brimble
