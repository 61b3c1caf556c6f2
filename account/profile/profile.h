#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundation/ui/avatar/avatar_holder.h"

namespace brimble {

// The profile popup. For now it only notes what it was asked to show: the popup itself, its
// server request and its analytics come with the account screens.
class Profile : public eng::Component {
 public:
  struct Request {
    std::string userId;
    int32_t avatarId = 0;
  };

  // Opens the profile of `userId` (decimal text) with `avatarId` (0 when none) as placeholder.
  void OpenProfile(const std::string& userId, std::optional<int32_t> avatarId = std::nullopt);
  void OpenProfile(int64_t userId, std::optional<int32_t> avatarId = std::nullopt);

  const std::vector<Request>& requests() const { return requests_; }

  // The avatar widgets' tap action for this popup; a destroyed popup makes it do nothing.
  AvatarHolder::OpenProfileAction OpenAction();

 private:
  std::vector<Request> requests_;
};

}  // namespace brimble
