/*
 * Starts the entry animation and, in a separate call, changes to the match scene.
 */
#include "foundation/startup/scene_loading_manager.h"

#include "engine/core/engine.h"
#include "foundation/startup/scene_loader.h"

namespace brimble {

void SceneLoadingManager::LoadSceneWithAnimation() {
  eng::Component* animator = animationEnter.get();
  if (!animator) return;
  animator->gameObject().SetActive(true);
  animator->SetEnabled(true);
}

void SceneLoadingManager::LoadScene() {
  if (eng::GameObject* assets = remoteAssets.get()) engine().DontDestroyOnLoad(assets);
  // Without a loader, Instance logs the gap and returns to scene 0, so the match is not loaded.
  if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene(1);
}

}  // namespace brimble
