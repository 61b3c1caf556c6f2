#pragma once
#include <optional>
#include <string>
#include <vector>

namespace brimble {

// One step of a run without a player: tap the button showing `label`, or, with `typed`, tap
// the text entry whose hint shows `label` and type `typed` into it; or, with `drag`, drag in
// screen pixels from the lower-left corner; or, with `pause`, wait that many seconds of real
// time (for a server that answers a while later).
struct ScriptedStep {
  struct Drag {
    float fromX = 0, fromY = 0, toX = 0, toY = 0;
    bool operator==(const Drag&) const = default;
  };
  std::string label;
  std::optional<std::string> typed;
  std::optional<Drag> drag;
  std::optional<double> pause;
  bool operator==(const ScriptedStep&) const = default;
};

// What the client was started with.
struct AppOptions {
  bool headless = false;  // draw offscreen: no window, no display needed
  // Headless frames no faster than real time, for runs against servers that act in real time.
  bool realTime = false;
  int frames = 0;  // stop after this many frames; 0 runs until closed
  // End the run once a log line has contained each of these and every scripted step is taken;
  // for checks, which should not depend on how fast a machine draws.
  std::vector<std::string> until;
  // Real seconds a run may take to its end; one still waiting then fails. 0: no bound. With a
  // bound and no --until, the run ends once its steps are taken.
  double timeLimit = 0;
  std::string screenshotDir;          // write PNGs of the first and last frame here
  int screenshotEvery = 0;            // and of every this many frames between; 0: none
  std::string scene;                  // a named scene to open instead of the start scene
  std::string serverUrl;              // the game server to use instead of the configured one
  std::vector<ScriptedStep> presses;  // taps, typing and drags in turn, for runs without a player
  bool help = false;
  bool check = false;  // only check the arguments (scripts/run does, before it starts a server)
};

// False with `error` set for an unknown option, a missing or bad value or an unknown scene.
bool ParseCommandLine(const std::vector<std::string>& args, AppOptions* options,
                      std::string* error);
std::string UsageText();

}  // namespace brimble
