#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/buttons/custom_button.h"

namespace brimble {

// What a tap on a card hands its owner: the card's rectangle, where rewards fly from.
using CardTap = std::function<void(eng::ui::RectTransform& card)>;

// Gives `button` the one listener that taps `card`; without a tap action the button takes no
// taps, so that a button never shows that does nothing.
void BindCardTap(CustomButton* button, eng::Component& card, CardTap onClick);

// The colours of a card's graphics as the card was made, so that greying a purchased card and
// undoing it keep the card's own look.
class CardShade {
 public:
  // Notes the colour of every graphic under `card` the first time.
  void Remember(eng::GameObject& card);
  // Every graphic shown now gets its own colour times `factor`.
  void Apply(eng::GameObject& card, eng::ui::Color factor);

 private:
  std::vector<std::pair<eng::Handle<eng::ui::Graphic>, eng::ui::Color>> colours_;
  bool remembered_ = false;
};

}  // namespace brimble
