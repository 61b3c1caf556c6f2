#include "account/profile/profile.h"

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace brimble {

void Profile::OpenProfile(const std::string& userId, std::optional<int32_t> avatarId) {
  requests_.push_back({userId, avatarId.value_or(0)});
  eng::Log::Info("profile requested (avatar " + std::to_string(requests_.back().avatarId) + ")");
}

void Profile::OpenProfile(int64_t userId, std::optional<int32_t> avatarId) {
  OpenProfile(std::to_string(userId), avatarId);
}

AvatarHolder::OpenProfileAction Profile::OpenAction() {
  eng::Handle<Profile> self(this);
  return [self](const std::string& userId, std::optional<int32_t> avatarId) {
    if (Profile* p = self.get()) p->OpenProfile(userId, avatarId);
  };
}

}  // namespace brimble
