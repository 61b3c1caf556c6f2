#pragma once
#include <optional>
#include <string>
#include <vector>

namespace brimble {

// One step of a run without a player: tap the button showing `label`, or, with `typed`, tap
// the text entry whose hint shows `label` and type `typed` into it.
struct ScriptedStep {
  std::string label;
  std::optional<std::string> typed;
  bool operator==(const ScriptedStep&) const = default;
};

// What the client was started with.
struct AppOptions {
  bool headless = false;              // draw offscreen: no window, no display needed
  int frames = 0;                     // stop after this many frames; 0 runs until closed
  std::string screenshotDir;          // write PNGs of the first and last frame here
  int screenshotEvery = 0;            // and of every this many frames between; 0: none
  std::string scene;                  // a named scene to open instead of the start scene
  std::string serverUrl;              // the game server to use instead of the configured one
  std::vector<ScriptedStep> presses;  // taps and typing in turn, for runs without a player
  bool help = false;
};

// False with `error` set for an unknown option or a bad value.
bool ParseCommandLine(const std::vector<std::string>& args, AppOptions* options,
                      std::string* error);
std::string UsageText();

}  // namespace brimble
