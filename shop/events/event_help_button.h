#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace brimble {

// The help panel: what the first four places of an event match score.
class EventHelpButton : public eng::Component {
 public:
  std::vector<eng::Handle<eng::ui::Text>> firstFourRewards;

  // Labels the places with the lowest scores in ascending order, "+" before each; scores beyond
  // the labels are not shown.
  void GetScores(std::vector<int32_t> scores);

  void OnEnable() override;
};

}  // namespace brimble
