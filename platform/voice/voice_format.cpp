/*
 * Turns one frame's samples into a loudness figure; a constant 16384 gives 0.5.
 */
#include "platform/voice/voice_format.h"

#include <cmath>

namespace platform::voice {

float FrameLevel(ConstFrame frame) {
  double sum = 0;
  for (int16_t s : frame) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / frame.size()) / 32768.0);
}

}  // namespace platform::voice
