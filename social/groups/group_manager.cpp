#include "social/groups/group_manager.h"

#include <utility>

namespace brimble {

void GroupManager::Initialize(bool /*hasGroup*/, std::function<void()> onComplete) {
  initialized_ = true;
  if (onComplete) onComplete();
}

}  // namespace brimble
