#pragma once
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "match/engine/match_links.h"

namespace brimble {

// A seat's speech bubble: a chat line or a sticker's caption shown beside the seat for a few
// seconds; a newer one replaces it. Animated stickers come with the sticker panel's art.
class SpeechBubble : public eng::Component, public SpeechBubbleLink {
 public:
  eng::Handle<eng::GameObject> bubble;
  eng::Handle<eng::ui::Text> text;

  void PlayMessageAnimation(std::string_view message, eng::ui::Vec3 position,
                            float seconds) override;
  void PlayStickerAnimation(int32_t stickerId, eng::ui::Vec3 position, float seconds) override;

 private:
  eng::Task HideLater(float seconds);

  eng::TaskHandle hide_;
};

}  // namespace brimble
