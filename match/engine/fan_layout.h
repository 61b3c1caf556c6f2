#pragma once
#include <vector>

namespace brimble {

// The angle between neighbouring cards of a fanned hand: 4 x the area's width over the width
// of all the cards side by side, held to [minimum, maximum] (the minimum wins when the bounds
// cross). An empty or zero-width hand gets the maximum, bounded the same way.
float FanStep(float areaWidth, float cardWidth, float handScaleX, int count, float minimum,
              float maximum);

// The fan's angles in hand order: from +step x (n - 1) / 2 down by `step`, centred on 0.
std::vector<float> FanAngles(float step, int count);

}  // namespace brimble
