#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng {
class Engine;
}

namespace platform::ads {

// What an ad shows: its picture, a title and how long it plays.
struct Creative {
  std::string title;
  std::string pictureUrl;
  double seconds = 0;
};

// A rewarded ad shown over the whole screen: the creative, the seconds it has still to play and
// a close button, which stays usable throughout so the player can always leave: it reads as a
// skip until the reward is due and as a close after. When the seconds have run out the reward
// is due, once; closing reports it and removes the overlay.
// The overlay counts on the unscaled clock, so a paused game does not stop it.
class AdOverlay : public eng::Component {
 public:
  static constexpr int kSortingOrder = 1100;  // above every screen and the scene curtains

  // Opens the overlay as a canvas of its own in the active scene.
  static AdOverlay* Open(eng::Engine& engine, const Creative& creative, std::string skipLabel,
                         std::string closeLabel);

  std::function<void()> onRewarded;
  std::function<void()> onClosed;

  eng::Handle<eng::ui::RawImage> picture;
  eng::Handle<eng::ui::Text> title, countdown;
  eng::Handle<eng::ui::Button> closeButton;
  eng::Handle<eng::ui::Text> closeText;

  void SetPicture(std::shared_ptr<eng::render::Texture> texture);
  // Reports the close (after the reward, if it was due) and removes the overlay.
  void Close();
  double remaining() const { return remaining_; }
  bool rewarded() const { return rewarded_; }

  void Update() override;

 private:
  void ShowRemaining();

  std::string skipLabel_, closeLabel_;
  double remaining_ = 0;
  bool rewarded_ = false;
  bool closed_ = false;
};

}  // namespace platform::ads
