#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/animation.h"
#include "match/engine/effect_links.h"

namespace brimble {

// One arrow between two seats: which way it points, and at whom, in each turn direction.
class ReverseArrow : public eng::Component {
 public:
  eng::ui::Vec3 clockwiseRotation;
  eng::ui::Vec3 counterClockwiseRotation;
  eng::Handle<Player> clockwisePlayer;
  eng::Handle<Player> counterClockwisePlayer;
  TurnDirection direction = TurnDirection::clockwise;

  Player* player() const;
  int VisualSeat() const;
  // Turns to `to` over the record, or at once; an arrow already showing it gives no tween.
  eng::Tween Reverse(TurnDirection to, const Animation& record, bool noAnimation);
  eng::ui::RectTransform& Rect() const { return *eng::ui::RectTransform::Of(gameObject()); }
};

// The ring of direction arrows: the silent direction of every snapshot, the reversal of a
// Reverse card, and the highlight of the seat whose turn it is.
class ReverseAnimation : public eng::Component, public TurnDirectionLink {
 public:
  std::vector<eng::Handle<ReverseArrow>> arrows;
  Animation backgroundAppearAnimation{0.3f, eng::EaseType::OutQuad};
  Animation scaleUpAnimation{0.3f, eng::EaseType::OutBack};
  Animation scaleDownAnimation{0.3f, eng::EaseType::InQuad};
  Animation bounceUpAnimation{0.15f, eng::EaseType::OutQuad};
  Animation bounceDownAnimation{0.15f, eng::EaseType::InQuad};
  Animation reverseAnimation{0.6f, eng::EaseType::InOutCubic};

  void Awake() override;
  void UpdateTurnDirection(TurnDirection turnDirection, bool noAnimation) override;
  void TurnUpdated(int visualSeat) override;

 private:
  eng::Task Reverse(TurnDirection to, bool noAnimation);
  eng::Task ScaleArrows(float to, Animation record);
  std::vector<ReverseArrow*> Arrows() const;

  eng::Handle<eng::ui::Image> backgroundImage_;
};

// A chasing light along four groups of three small arrows, for the whole match.
class TurnDirectionAnimation : public eng::Component {
 public:
  std::vector<std::vector<eng::Handle<eng::GameObject>>> groups;  // four groups of three
  float delay = 0.25f;

  void Start() override;

 private:
  eng::Task Chase();
};

}  // namespace brimble
