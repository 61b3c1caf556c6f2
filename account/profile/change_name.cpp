#include "account/profile/change_name.h"

#include "engine/core/game_object.h"

namespace brimble {

void ChangeName::OpenNameChangePanel(bool firstTime) {
  firstTime_ = firstTime;
  gameObject().SetActive(true);
}

}  // namespace brimble
