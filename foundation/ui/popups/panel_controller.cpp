/*
 * Keeps the open panels as handles, so a panel that no longer exists is skipped when the list is
 * closed.
 */
#include "foundation/ui/popups/panel_controller.h"

#include <algorithm>

#include "foundation/ui/popups/panel_behaviour.h"

namespace brimble {

void PanelController::SetAsOpen(PanelBehaviour* panel) {
  activePanels_.emplace_back(panel);
}

void PanelController::SetAsClosed(PanelBehaviour* panel) {
  // Erases the first match only, so a panel listed twice stays listed once.
  auto it =
      std::find_if(activePanels_.begin(), activePanels_.end(),
                   [panel](const eng::Handle<PanelBehaviour>& h) { return h.get() == panel; });
  if (it != activePanels_.end()) activePanels_.erase(it);
}

void PanelController::CloseAll() {
  // Walks a copy, so the loop stays valid if a closing panel takes itself off activePanels_.
  std::vector<eng::Handle<PanelBehaviour>> open = activePanels_;
  for (const eng::Handle<PanelBehaviour>& panel : open)
    if (PanelBehaviour* p = panel.get()) p->Close();
  activePanels_.clear();
}

}  // namespace brimble
