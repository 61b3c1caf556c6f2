#pragma once
#include <string>
#include <vector>

namespace eng {
class Engine;
namespace ui {
class EventSystem;
}
}  // namespace eng

namespace brimble {

// For runs without a player (headless checks, screenshots): taps buttons by the text on them,
// one label after the other, through the same pointer road a finger takes. A label is tapped
// once a button showing it has been on screen, interactable and uncovered for a moment, so
// popups have finished coming in. A typing step types its text into the focused field.
class ScriptedPresses {
 public:
  explicit ScriptedPresses(std::vector<std::string> labels) : labels_(std::move(labels)) {}

  void Step(eng::Engine& engine, eng::ui::EventSystem& events);
  bool Done() const { return next_ >= labels_.size(); }

 private:
  std::vector<std::string> labels_;
  size_t next_ = 0;
  int seenFrames_ = 0;
};

}  // namespace brimble
