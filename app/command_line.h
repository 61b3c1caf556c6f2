#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimble {

// What the client was started with.
struct AppOptions {
  bool headless = false;      // draw offscreen: no window, no display needed
  int frames = 0;             // stop after this many frames; 0 runs until closed
  std::string screenshotDir;  // write PNGs of the first and last frame here
  int screenshotEvery = 0;    // and of every this many frames between; 0: none
  std::string scene;          // a named scene to open instead of the start scene
  std::string serverUrl;      // the game server to use instead of the configured one
  // Button labels to tap in turn, for runs without a player; texts to type (TypingStep) among
  // them.
  std::vector<std::string> presses;
  bool help = false;
};

// A step of `presses` that types `text` into the field that takes typing.
std::string TypingStep(std::string_view text);
// The text of a typing step; none for a label to tap.
std::optional<std::string_view> TypedText(std::string_view step);

// False with `error` set for an unknown option or a bad value.
bool ParseCommandLine(const std::vector<std::string>& args, AppOptions* options,
                      std::string* error);
std::string UsageText();

}  // namespace brimble
