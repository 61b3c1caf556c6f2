#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "foundation/startup/singleton.h"

namespace brimble {

class PanelBehaviour;

// The full-screen panels that are open, in the order they opened, so that a jump to another
// screen can close them all.
class PanelController : public Singleton<PanelController> {
 public:
  // Appends `panel`; a panel opened twice is listed twice.
  void SetAsOpen(PanelBehaviour* panel);
  // Removes `panel` when listed.
  void SetAsClosed(PanelBehaviour* panel);
  // Closes every listed panel in list order, then empties the list.
  void CloseAll();

  const std::vector<eng::Handle<PanelBehaviour>>& activePanels() const { return activePanels_; }

 private:
  std::vector<eng::Handle<PanelBehaviour>> activePanels_;
};

}  // namespace brimble
