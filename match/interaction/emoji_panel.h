#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/lottie/lottie_animation_controller.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "match/interaction/sticker_panel.h"

namespace brimble {

// The emoji popup of the match: a page of emoji (each costs a token) and a page of emotes, of
// which only the owned ones can be sent; owned emotes come first.
class EmojiPanel : public PopupBehaviour {
 public:
  enum class Tab : int32_t { Emoji = 0, Sticker = 1 };

  eng::Handle<CustomButton> emojiTabTitle, stickerTabTitle;
  std::shared_ptr<eng::render::Sprite> selectedSprite, deselectedSprite;
  eng::Handle<eng::GameObject> emojiTab, stickerTab;
  std::vector<eng::Handle<LottieAnimationController>> emojiControllers;
  // Hides the panel while it warms up (the clipping of the first frames).
  eng::Handle<eng::ui::CanvasGroup> mask;

  void Start() override;
  void Initialize(const std::vector<int32_t>& emotes);
  void SelectTab(Tab tab);
  // The warm-up has run: the panel opens at once from now on.
  bool Ready() const { return ready_; }

 private:
  eng::Task WarmUp();
  bool ready_ = false;
};

}  // namespace brimble
