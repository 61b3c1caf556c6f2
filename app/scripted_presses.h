#pragma once
#include <chrono>
#include <cstddef>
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
// types into text entries found by their hint and drags, one step after the other, through the
// same pointer and text road a finger and a keyboard take. A step runs once its button or entry
// has been on screen, interactable and uncovered for a moment, so popups have finished coming
// in; a drag waits as long, moves evenly and holds still before it lets go, so a list stops
// where the finger did. What is typed never reaches the log: it may be a code or a password. A
// pause holds the next step back for its time.
class ScriptedPresses {
 public:
  explicit ScriptedPresses(std::vector<ScriptedStep> steps) : steps_(std::move(steps)) {}

  void Step(eng::Engine& engine, eng::ui::EventSystem& events);
  bool Done() const { return next_ >= steps_.size(); }
  // The steps not taken yet, in order, by their labels or hints.
  std::vector<std::string> Missed() const {
    std::vector<std::string> missed;
    for (size_t i = next_; i < steps_.size(); ++i) missed.push_back(steps_[i].label);
    return missed;
  }

 private:
  // One frame of a drag; true once it has let go.
  bool Drag(const ScriptedStep::Drag& drag, eng::ui::EventSystem& events);

  std::vector<ScriptedStep> steps_;
  size_t next_ = 0;
  int seenFrames_ = 0;
  int dragFrame_ = 0;
  std::optional<std::chrono::steady_clock::time_point> pausedSince_;
};

}  // namespace brimble
