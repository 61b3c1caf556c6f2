#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "foundation/ui/lottie/lottie_animations.h"
#include "platform/lottie/lottie_image.h"

namespace brimble {

// Logged, with the id, for a sticker that has no animation.
inline constexpr std::string_view kStickerIdNotFound = "Wrong data entry. Id not found. ID: ";

// An emote set in the scene for one controller: its Lottie JSON and its emote id.
struct AnimationData {
  std::string Json;
  int Id = 0;
};

// The app's one way to show a Lottie animation in a UI image: given an animation by JSON or by
// emote id, it restarts the player cleanly when the animation changes and starts playing on the
// next frame. Emote ids are looked up in the controller's own list first, then in the shared one.
class LottieAnimationController : public eng::Component {
 public:
  // Scene data: the player's image, the shared list and this controller's own emotes.
  eng::Handle<platform::lottie::LottieImage> AnimatedImage;
  std::shared_ptr<const LottieAnimations> lottieAnimations;
  std::vector<AnimationData> data;

  // Gives the image this animation without playing it.
  void SetNewJson(std::string json);
  // Plays the image's animation from the start on the next frame; with `changed`, the
  // animation built before is dropped and built afresh from the JSON.
  void Play(bool changed);
  // Stops the animation on its first frame; a start still waiting for its frame is dropped.
  void SetFirstFrame();
  // Plays the animation of an emote id; an id in neither list is logged and plays nothing.
  void StickerPlayed(int id);
  // Fades the image out; only the next StickerPlayed stops it.
  void FadeOut(float seconds);

  const eng::Tween& fadeOutTween() const { return fadeOutTween_; }

 private:
  const std::string* FindJson(int id) const;

  eng::Tween fadeOutTween_;
  eng::TaskHandle playTask_;
};

}  // namespace brimble
