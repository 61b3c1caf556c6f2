#pragma once
#include <vector>

#include "engine/ui/geometry.h"

namespace brimble {

// The angle between neighbouring cards of a fanned hand: 4 x the area's width over the width
// of all the cards side by side, held to [minimum, maximum] (the minimum wins when the bounds
// cross). An empty or zero-width hand gets the maximum, bounded the same way.
float FanStep(float areaWidth, float cardWidth, float handScaleX, int count, float minimum,
              float maximum);

// The fan's angles in hand order: from +step x (n - 1) / 2 down by `step`, centred on 0.
std::vector<float> FanAngles(float step, int count);

// How a seat's hand fans out: the card's size in the hand, how far below a card's centre the
// cards turn, and the bounds of the step between neighbours, in degrees.
struct FanGeometry {
  eng::ui::Vec2 card;
  float radius = 0;
  float minimumStep = 0;
  float maximumStep = 0;
};

// The local player's hand, face up on a 1080-unit-wide table. Each card lies over the one before
// it from the right, so what shows of a covered card is a strip at its left edge. The radius is
// long, so the fan is shallow and a step buys a wide strip; the minimum step keeps the strip as
// wide as the corner mark of the card art, so every card stays recognisable, and with the
// largest hand (16 cards) the fan still fits on the felt. The maximum keeps two or three cards
// from drifting apart.
inline constexpr FanGeometry kLocalFan{{230, 322}, 2000, 1.2f, 5};
// The opponents' hands: card backs, small and steeply curved.
inline constexpr FanGeometry kOpponentFan{{200, 280}, 700, 3, 9};

// Width of the strip that shows of each covered card, at the top of the card, where a fan with
// `step` between cards is widest.
float FanStripWidth(const FanGeometry& fan, float step);

}  // namespace brimble
