#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace eng {
class Engine;
namespace ui {
class EventSystem;
}
}  // namespace eng

namespace brimble {

// For runs without a player (headless checks, screenshots): taps buttons by the text on them,
// one label after the other, through the same pointer road a finger takes, and types texts in
// between. A label is tapped once a button showing it has been on screen, interactable and
// uncovered for a moment, so popups have finished coming in; a text is typed the same way into
// the focused field, or else the first field on screen; a pause holds the next step back.
class ScriptedPresses {
 public:
  explicit ScriptedPresses(std::vector<ScriptStep> steps) : labels_(std::move(steps)) {}

  void Step(eng::Engine& engine, eng::ui::EventSystem& events);
  bool Done() const { return next_ >= labels_.size(); }

 private:
  void Press(eng::Engine& engine, eng::ui::EventSystem& events, const std::string& label);
  void Type(eng::Engine& engine, eng::ui::EventSystem& events, const std::string& text);
  void Wait(double seconds);
  // Counts frames while the target is there; true once it has stayed a moment.
  bool Settled(bool found);

  std::vector<ScriptStep> labels_;
  size_t next_ = 0;
  std::optional<std::chrono::steady_clock::time_point> waitingSince_;
  int seenFrames_ = 0;
};

}  // namespace brimble
