/*
 * Fills up to two text labels found among its object's children, once at start, and does nothing
 * when there are none.
 */
#include "foundation/startup/version_displayer.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace brimble {

void VersionDisplayer::Start() {
  std::vector<eng::ui::Text*> labels = gameObject().GetComponentsInChildren<eng::ui::Text>(true);
  if (labels.empty()) return;
  labels[0]->SetText("v " + version);
  if (labels.size() > 1) labels[1]->SetText(commit);
}

}  // namespace brimble
