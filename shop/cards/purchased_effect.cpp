/*
 * Keeps a list of graphics and passes its own enabled state on to them as grey.
 */
#include "shop/cards/purchased_effect.h"

namespace brimble {

void PurchasedEffect::Follow(eng::ui::Graphic& graphic) {
  if (follows(graphic)) return;
  followers_.emplace_back(&graphic);
  // Apply runs only on a switch, so a graphic that joins in between takes the current state here.
  graphic.SetGrey(isActiveAndEnabled());
}

bool PurchasedEffect::follows(const eng::ui::Graphic& graphic) const {
  for (const auto& f : followers_)
    if (f.get() == &graphic) return true;
  return false;
}

void PurchasedEffect::Apply(bool grey) {
  for (const auto& f : followers_)
    if (eng::ui::Graphic* g = f.get()) g->SetGrey(grey);
}

}  // namespace brimble
