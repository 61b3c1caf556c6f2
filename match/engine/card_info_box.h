#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/engine/art_group.h"
#include "match/engine/card_textures.h"

namespace brimble {

// The tooltip above a tapped card: the card's one-line description on the card's colour. It
// fades in and out; every move and fade it starts is kept so the next one can stop them.
class CardInfoBox : public eng::Component {
 public:
  // Scene wiring.
  std::vector<CardColorMatch> CardColors;
  eng::Handle<eng::ui::Text> CardInfo;
  eng::Handle<eng::ui::Text> CardInfoMirror;
  // The box background; taken from the box's own object on first use when not set.
  eng::Handle<eng::ui::Image> Image;
  ArtGroupReader readArtGroup;

  void ChangeCardInfo(CardType type);
  // Shows the box and moves it to the world position (x, y) over `duration` (0: at once).
  void MoveToPosition(float x, float y, float duration);
  // Shows the box at once above a lifted card: its bottom edge 1.1 card heights above the card's
  // centre, moved sideways or down as far as it takes to keep it on its parent's area.
  void ShowAbove(const eng::ui::RectTransform& card);
  // Lays the description out in the box: wrapped, and as small as it takes to fit.
  static void StyleDescription(eng::ui::Text& text);
  void Appear();
  void Disappear();
  bool IsVisible() const { return isVisible_; }
  int activeTweenCount() const { return static_cast<int>(activeTweens_.size()); }

 private:
  void StopAllAnimations();
  void Fade(float alpha, float duration, std::function<void()> onComplete);

  std::vector<eng::Handle<eng::ui::Graphic>> colorHolders_;
  bool built_ = false;
  std::vector<eng::Tween> activeTweens_;
  bool isVisible_ = false;
  std::optional<ArtGroupCache> group_;
};

}  // namespace brimble
