#pragma once
#include <vector>

#include "engine/core/component.h"
#include "match/engine/effect_links.h"

namespace brimble {

class Player;

// The turn direction between the seats, as a mirrored arrow, and a glow on the seat whose turn
// it is. The reversal's own animation and the arrow ring come with the action-card effects.
class TurnDirectionIndicator : public eng::Component, public TurnDirectionLink {
 public:
  eng::Handle<eng::ui::RectTransform> arrows;
  std::vector<eng::Handle<Player>> players;

  void UpdateTurnDirection(TurnDirection direction, bool noAnimation) override;
  void TurnUpdated(int visualSeat) override;
  TurnDirection direction() const { return direction_; }

 private:
  TurnDirection direction_ = TurnDirection::clockwise;
};

// The your-turn banner: it pops in each time it is shown and goes again by itself.
class YourTurnBanner : public eng::Component {
 public:
  float holdSeconds = 1.4f;

  void OnEnable() override;

 private:
  eng::Task Run();
};

}  // namespace brimble
