#pragma once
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

// For runs without a player (headless checks, screenshots): taps buttons by the text on them
// and types into text entries found by their hint, one step after the other, through the same
// pointer and text road a finger and a keyboard take. A step runs once its button or entry has
// been on screen, interactable and uncovered for a moment, so popups have finished coming in.
// What is typed never reaches the log: it may be a code or a password.
class ScriptedPresses {
 public:
  explicit ScriptedPresses(std::vector<ScriptedStep> steps) : steps_(std::move(steps)) {}

  void Step(eng::Engine& engine, eng::ui::EventSystem& events);
  bool Done() const { return next_ >= steps_.size(); }

 private:
  std::vector<ScriptedStep> steps_;
  size_t next_ = 0;
  int seenFrames_ = 0;
};

}  // namespace brimble
