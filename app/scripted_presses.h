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
// and drags, one step after the other, through the same pointer road a finger takes. A label is
// tapped once a button showing it has been on screen, interactable and uncovered for a moment,
// so popups have finished coming in; a drag waits as long, then moves evenly and holds still
// before it lets go, so a list stops where the finger did.
class ScriptedPresses {
 public:
  explicit ScriptedPresses(std::vector<ScriptedStep> steps) : steps_(std::move(steps)) {}

  void Step(eng::Engine& engine, eng::ui::EventSystem& events);
  bool Done() const { return next_ >= steps_.size(); }

 private:
  bool Press(const std::string& label, eng::Engine& engine, eng::ui::EventSystem& events);
  bool Drag(const ScriptedStep::Drag& drag, eng::ui::EventSystem& events);

  std::vector<ScriptedStep> steps_;
  size_t next_ = 0;
  int seenFrames_ = 0;
  int dragFrame_ = 0;
};

}  // namespace brimble
