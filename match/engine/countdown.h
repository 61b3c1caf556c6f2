#pragma once
#include <optional>

namespace eng {
class Engine;
}

namespace brimble {

// The time window of a decision the server waits for: its full length and the moment it runs
// out, in server seconds. A window is taken when the server names it (a played card, a bomb
// result, a snapshot's event), so a ring started later shows what is really left.
struct Countdown {
  float total = 0;
  double deadline = 0;

  // `remaining` of `total` seconds are left now.
  static Countdown Of(float total, float remaining, const eng::Engine& engine);
  // A whole window that starts now.
  static Countdown Starting(float seconds, const eng::Engine& engine) {
    return Of(seconds, seconds, engine);
  }
  float Remaining(const eng::Engine& engine) const;
};

// Server time in seconds; the engine's unscaled clock where the app has no server clock.
double ServerSeconds(const eng::Engine& engine);

}  // namespace brimble
