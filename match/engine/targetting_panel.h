#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace brimble {

class CardHolder;
class Player;

// The shade over the table while the local player picks a seat to play a card at: the other
// seats are lifted above it and each seat the card may aim at shows its target button.
class TargettingPanel : public eng::Component {
 public:
  // Scene wiring: the seats that can be aimed at, and the common parent of their displays.
  std::vector<eng::Handle<Player>> players;
  eng::Handle<eng::GameObject> NpcPlayers;

  // Shows the panel for `card`; a pick reports the seat's player id. With no seat to aim at,
  // the panel closes again at once and `onFail` runs.
  void ActivateTargettingPanel(std::function<void(int64_t)> onSelectTarget,
                               std::function<void()> onFail, CardHolder& card);
  void DeactivateTargettingPanel();
  bool IsOpen() const { return gameObject().activeSelf(); }

 private:
  bool lifted_ = false;
};

}  // namespace brimble
