#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/lottie/lottie_animation_controller.h"
#include "match/engine/match_links.h"

namespace brimble {

// Sticker ids: 1 to 40 are text stickers, 41 to 85 emoji (one emoji token each), above 85
// emotes (86 counts as owned by everyone).
struct StickerCount {
  static constexpr int32_t MaxStickerId = 40;
  static constexpr int32_t MaxEmojiCount = 85;
};

// One sticker button of a panel.
class Sticker : public eng::Component {
 public:
  int32_t id = 0;
  std::string text;  // a text sticker's words
  eng::Handle<eng::ui::Text> textDuringSelection;
  float duration = 3;
  eng::Handle<eng::GameObject> panel;  // closes after a tap
  eng::Handle<eng::GameObject> isLocked;
  eng::Handle<eng::ui::GreyEffect> isLockedEffect;
  eng::Handle<LottieAnimationController> lottieController;
  std::function<void(int32_t)> PlaySticker;
  bool isOwned = true;

  void Start() override;
  void OnEnable() override;
  void SetOwnedStatus(bool owned);
  void SetAnimation(std::string json);
  CustomButton* button();

 private:
  eng::Handle<CustomButton> button_;
};

// The chat-and-taunt panel of the match, with the three buttons that open the sticker panel,
// the emoji panel and the free chat, which lock together for a while after each send.
class StickerPanel : public eng::Component, public StickerPanelLink {
 public:
  eng::Handle<eng::GameObject> chatPanel, tauntPanel;
  eng::Handle<CustomButton> chatTab, tauntTab;
  std::vector<eng::Handle<Sticker>> stickers;
  eng::Handle<CustomButton> chooseStickerButton, chooseEmojiButton, freeChatButton;

  void Start() override;
  // The three opening buttons are unusable for `seconds`, also while the panel is hidden.
  void DisableForSeconds(float seconds);
  Sticker* FindStickerView(int32_t id) const;
  std::optional<StickerInfo> FindSticker(int32_t id) const override;
  void OpenChatTab();
  void OpenTauntTab();

 private:
  void SetOpenersInteractable(bool on);
  eng::TaskHandle lock_;
  eng::Component* lockRunner_ = nullptr;
};

}  // namespace brimble
