#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/animation.h"
#include "foundation/ui/lottie/lottie_animation_controller.h"
#include "match/engine/match_links.h"

namespace brimble {

// A seat's speech bubble: a text sticker, a chat line, an emoji (small) or an emote (large).
// Each show pops its panel in, holds it, fades it out and hides the bubble; a newer show
// replaces the current one at once. Texts come from players and are shown as typed, cut to
// the bubble.
class StickerDisplayer : public eng::Component, public SpeechBubbleLink {
 public:
  static constexpr float kFadeSeconds = 0.8f;
  // The longest line a bubble shows; longer ones end in an ellipsis.
  static constexpr size_t kMaxCharacters = 80;

  // Scene data.
  eng::Handle<eng::GameObject> bubble;
  eng::Handle<eng::GameObject> textPanel;
  eng::Handle<eng::ui::Image> textImageHolder;
  eng::Handle<eng::ui::Text> textDisplayer;
  eng::Handle<eng::GameObject> freeChatPanel;
  eng::Handle<eng::ui::Image> freeChatHolder;
  eng::Handle<eng::ui::Text> freeChatTextDisplayer;
  eng::Handle<eng::GameObject> emojiPanel;
  eng::Handle<eng::ui::Image> emojiImageHolder;
  eng::Handle<LottieAnimationController> lottieAnimationController;
  eng::Handle<eng::GameObject> stickerPanel;
  eng::Handle<eng::ui::Image> stickerImageHolder;
  eng::Handle<LottieAnimationController> stickerLottieController;
  Animation popAnimation{0.25f, {}};

  void Start() override;

  void PlayStickerText(std::string_view text, eng::ui::Vec3 startPos, float duration) override;
  void PlayStickerAnimation(int32_t id, eng::ui::Vec3 startPos, float duration) override;
  void PlayMessageAnimation(std::string_view text, eng::ui::Vec3 startPos, float duration) override;

  // What a player's text becomes in a bubble: tags shown as typed, at most kMaxCharacters.
  static std::string BubbleText(std::string_view text);

 private:
  enum class Kind { Text, Chat, Emoji, Emote };
  void Show(Kind kind, std::string text, int32_t id, float duration);
  eng::Task Run(Kind kind, std::string text, int32_t id, float duration);
  void Reset();
  void CaptureColors();

  std::map<const eng::GameObject*, float> scales_;
  eng::ui::Color textColor_ = eng::ui::Color::White();
  eng::ui::Color chatColor_ = eng::ui::Color::White();
  bool colorsCaptured_ = false;
  eng::Sequence sequence_;
  eng::TaskHandle show_;
};

}  // namespace brimble
