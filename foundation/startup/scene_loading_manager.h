#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace brimble {

// The match-entry animation of the menu. Scene data binds LoadSceneWithAnimation to the start of
// the animation and LoadScene to its end; no code calls them.
class SceneLoadingManager : public eng::Component {
 public:
  eng::Handle<eng::Component> animationEnter;  // the clip player of the entry animation
  eng::Handle<eng::GameObject> remoteAssets;   // the remote-asset manager's object

  // Shows the animation's object and enables its player.
  void LoadSceneWithAnimation();
  // Keeps the remote-asset manager across the load and changes to the match (scene 1).
  void LoadScene();
};

}  // namespace brimble
