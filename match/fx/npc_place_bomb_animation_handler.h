#pragma once
#include <functional>
#include <optional>

#include "engine/clip/clip_player.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "foundation/model/animation.h"
#include "match/engine/countdown.h"
#include "match/engine/match_links.h"

namespace brimble {

class AvatarHolder;
class CircularTimeDisplayer;

// The panel shown while another player hides a defused bomb back in the pile: who it is, the
// ring counting their time, a hint with running dots, and the box's placing clip once the
// server reports the bomb placed.
class NPCPlaceBombAnimationHandler : public eng::Component, public OpponentPlaceBombLink {
 public:
  eng::Handle<eng::GameObject> npcBombAnimationPanel;
  eng::Handle<eng::clip::ClipPlayer> bombAnimation;
  eng::Handle<AvatarHolder> avatarHolder;
  eng::Handle<eng::ui::Text> displayName;
  eng::Handle<CircularTimeDisplayer> timeDisplayer;
  eng::Handle<eng::ui::RectTransform> timeDisplayerPosition;
  Animation boxOpeningAnimation{0.4f, eng::EaseType::OutBack};
  Animation boxClosingAnimation{0.3f, eng::EaseType::InBack};
  eng::Handle<eng::ui::Text> hint;
  Link<MatchDriverLink> gamePlayManager;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OpenPanel(std::optional<Countdown> window, Player& placer) override;
  void ShowAnimation() override;
  bool IsShown() const override;
  void Hide() override;
  void HideAfter(float seconds) override;

 private:
  eng::Task Hint();
  eng::Task Close();
  eng::Task HoldFirstFrame();
  eng::ui::RectTransform* Box() const;

  float animationBoxOriginalHeight_ = 0;
  std::function<void()> pending_;
};

}  // namespace brimble
