/*
 * Switches the panel and spinner from a count of overlapping shows: the first show sets the time
 * to appear, Update turns them on once it has come, and the last hide turns them off.
 */
#include "foundation/ui/loading_screen.h"

#include "engine/core/engine.h"
#include "engine/core/frame_clock.h"
#include "foundation/startup/app_services.h"

namespace brimble {

LoadingScreen* LoadingScreen::Instance() {
  if (LoadingScreen* screen = instance_.get()) return screen;
  eng::Engine* engine = AppServices::Current().engine;
  if (!engine) return nullptr;
  instance_ = engine->FindObjectOfType<LoadingScreen>();
  return instance_.get();
}

void LoadingScreen::Awake() {
  instance_ = this;
  SetShown(false);
}

void LoadingScreen::ShowLoadingScreen() {
  // Later shows keep the first one's showAt_, so they do not postpone the overlay.
  if (shows_++ > 0) return;
  showAt_ = time().unscaledTime() + delay;
  if (delay <= 0) SetShown(true);
}

void LoadingScreen::HideLoadingScreen() {
  if (shows_ == 0) return;
  // A count of zero also keeps Update from showing an overlay that was still waiting.
  if (--shows_ == 0) SetShown(false);
}

LoadingScreen::Share LoadingScreen::Hold() {
  ShowLoadingScreen();
  return Share(this);
}

void LoadingScreen::Update() {
  if (shows_ > 0 && !shown_ && time().unscaledTime() >= showAt_) SetShown(true);
}

void LoadingScreen::SetShown(bool shown) {
  shown_ = shown;
  if (eng::GameObject* panel = loadingPanel.get()) panel->SetActive(shown);
  if (eng::GameObject* spinner = loadingImage.get()) spinner->SetActive(shown);
}

}  // namespace brimble
