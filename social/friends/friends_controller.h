#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "foundation/player/game_data_models.h"

namespace brimble {

// The friends page of the menu. Until the page is built it only shows the bottom-bar badge.
class FriendsController : public eng::Component {
 public:
  eng::Handle<eng::GameObject> bottomBarBadge;

  void Initialize(const GameDataResponseModel& gameData);
};

}  // namespace brimble
