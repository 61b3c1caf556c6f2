#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/clip/clip_player.h"
#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "foundation/model/animation.h"
#include "match/engine/match_links.h"

namespace brimble {

class CardsManager;
class PlayerCardsManager;

// One seat's bomb: the drawn card flies onto it, its fuse burns in step with the server's
// deadline (and, on the local seat, the hand may defuse meanwhile), then smoke and a fade when
// defused or the explosion when not.
class BombBurnAnimation : public eng::Component,
                          public BombPresentationLink,
                          public eng::clip::ClipEventReceiver {
 public:
  eng::Handle<eng::clip::ClipPlayer> animator;
  std::vector<eng::Handle<eng::ui::Graphic>> flames;
  eng::Handle<eng::ui::Graphic> background;
  std::string bomb = "bomb";
  std::string trigger = "explode";
  eng::Handle<eng::ui::RectTransform> bombBodyRed;
  Animation shakeAnimation{0.8f, eng::EaseType::Linear};
  float shakeStrength = 40;
  int shakeVibrato = 5;
  eng::Handle<eng::ui::Graphic> bombPosition;
  Animation moveToBombAnimation{0.6f, eng::EaseType::OutQuad};
  eng::Handle<PlayerCardsManager> playerCardsManager;  // the local seat's only
  eng::Handle<eng::GameObject> explosion;
  eng::Handle<eng::GameObject> smoke;
  eng::Handle<eng::GameObject> spark;
  std::vector<eng::Handle<eng::GameObject>> layerOneChildren;

  void AddSkipDuration(float seconds) override;
  void BombReceived(CardHolder& bombCard, std::function<void()> onBombReveal) override;
  void BombResulted(bool defused, std::function<void()> onComplete) override;
  void Hide() override { gameObject().SetActive(false); }
  void OnClipEvent(std::string_view function) override;
  void OnEnd();
  void OnDisable() override;

  std::optional<double> bombResultTime() const { return bombResultTime_; }

 private:
  eng::Task Arrive(eng::Handle<CardHolder> card);
  eng::Task Defused(std::function<void()> onComplete);
  eng::Task ExplodeLater(std::function<void()> onComplete);
  eng::Task Shake();
  void AllowLocalDefuse();
  void Reveal();
  void PutHandBack();
  double Now() const;

  std::optional<double> bombResultTime_;
  std::vector<eng::Handle<eng::ui::Graphic>> children_;
  bool collected_ = false;
  std::function<void()> reveal_;  // until the card has landed
  bool liftedHand_ = false;
};

// A seat's explosion: its clip kills the seat and hides the explosion.
class Explosion : public eng::Component, public eng::clip::ClipEventReceiver {
 public:
  eng::Handle<CardsManager> cardsManager;

  void OnClipEvent(std::string_view function) override;
};

}  // namespace brimble
