#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/clip/clip_player.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "match/engine/effect_links.h"

namespace brimble {

class AvatarHolder;
class PlayerCardsManager;

// The swap box: both players and the cards they hand over, a slap, and, when the local player
// is one of the two, the local hand sliding out, refilled and back in.
class SwapAnimation : public eng::Component,
                      public SwapAnimationLink,
                      public eng::clip::ClipEventReceiver {
 public:
  eng::Handle<eng::clip::ClipPlayer> swapAnimation;
  eng::Handle<eng::ui::RectTransform> animationBox;
  eng::Handle<AvatarHolder> askerAvatar, giverAvatar;
  eng::Handle<eng::ui::Text> askerName, giverName;
  std::vector<eng::Handle<eng::GameObject>> askerCards, giverCards;
  eng::Handle<PlayerCardsManager> playerCardsManager;
  eng::Handle<eng::ui::RectTransform> canvas;

  void Awake() override;
  void OnDisable() override;
  void OnClipEvent(std::string_view function) override;

  void SwapPlayed(Player& player, Player& targetPlayer, std::vector<SwapModel> models) override;
  void SwapAnimationEnded();
  void ClosePanel();
  bool IsShown() const override { return gameObject().activeSelf(); }
  void Hide() override { gameObject().SetActive(false); }
  void HideAfter(float seconds) override;
  bool isPlaying() const { return isPlaying_; }

 private:
  eng::Task LocalSwap(std::vector<Card> cards);
  void GiveOthersTheirCards();

  std::vector<SwapModel> models_;
  std::function<void()> onAnimationEnd_;
  std::optional<eng::ui::Vec2> animationBoxOriginalSize_;
  bool isPlaying_ = false;
};

}  // namespace brimble
