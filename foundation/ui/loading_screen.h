#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace brimble {

// The loading overlay shown around server calls: a dimming panel and a spinner. Shows are
// counted: the overlay stays while any call holds a share, and appears only once `delay`
// seconds have passed since the first show, so a quick call shows nothing.
class LoadingScreen : public eng::Component {
 public:
  class Share;

  double delay = 0;                           // seconds; a scene value
  eng::Handle<eng::GameObject> loadingImage;  // the spinner
  eng::Handle<eng::GameObject> loadingPanel;  // the dimming panel

  // The overlay of the loaded scenes: the latest one created while it lives, else the first
  // active one found. Null when there is none.
  static LoadingScreen* Instance();

  void ShowLoadingScreen();
  void HideLoadingScreen();  // ends one show; extra hides are ignored
  // Shows and returns the share that ends this show once, when released or destroyed.
  Share Hold();

  bool IsShown() const { return shown_; }
  int shows() const { return shows_; }

  void Awake() override;
  void Update() override;

 private:
  void SetShown(bool shown);  // where the panel and spinner are switched

  int shows_ = 0;
  double showAt_ = 0;  // unscaled engine time at which the pending show appears
  bool shown_ = false;
  static inline eng::Handle<LoadingScreen> instance_;
};

// One call's part of the overlay. Movable; a destroyed overlay makes the release a no-op.
class LoadingScreen::Share {
 public:
  Share() = default;
  explicit Share(LoadingScreen* screen) : screen_(screen) {}
  Share(Share&& other) noexcept : screen_(other.screen_) { other.screen_.reset(); }
  Share& operator=(Share&& other) noexcept {
    if (this != &other) {
      Release();
      screen_ = other.screen_;
      other.screen_.reset();
    }
    return *this;
  }
  Share(const Share&) = delete;
  Share& operator=(const Share&) = delete;
  ~Share() { Release(); }

  void Release() {
    if (LoadingScreen* s = screen_.get()) s->HideLoadingScreen();
    screen_.reset();
  }

 private:
  eng::Handle<LoadingScreen> screen_;
};

}  // namespace brimble
