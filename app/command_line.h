#pragma once
#include <string>
#include <vector>

namespace brimble {

// One step of a run without a player: a tap on the button showing `text`, `text` typed into the
// field that takes text, or a pause of `seconds` of real time (for a server that answers later).
struct ScriptStep {
  enum class Kind { Press, Type, Wait };
  Kind kind = Kind::Press;
  std::string text;
  double seconds = 0;
  bool operator==(const ScriptStep&) const = default;
};

// What the client was started with.
struct AppOptions {
  bool headless = false;            // draw offscreen: no window, no display needed
  int frames = 0;                   // stop after this many frames; 0 runs until closed
  std::string screenshotDir;        // write PNGs of the first and last frame here
  int screenshotEvery = 0;          // and of every this many frames between; 0: none
  std::string scene;                // a named scene to open instead of the start scene
  std::string serverUrl;            // the game server to use instead of the configured one
  std::vector<ScriptStep> presses;  // taps, typing and pauses in turn, for runs without a player
  bool help = false;
};

// False with `error` set for an unknown option or a bad value.
bool ParseCommandLine(const std::vector<std::string>& args, AppOptions* options,
                      std::string* error);
std::string UsageText();

}  // namespace brimble
