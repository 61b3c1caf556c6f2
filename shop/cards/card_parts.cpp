/*
 * Binds taps and tints colours for cards. A tap finds its card through a handle, and tints start
 * from colours recorded once, so neither depends on earlier calls having been undone.
 */
#include "shop/cards/card_parts.h"

#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {

void BindCardTap(CustomButton* button, eng::Component& card, CardTap onClick) {
  if (!button) return;
  button->SetInteractable(static_cast<bool>(onClick));
  if (!onClick) {
    button->onClick().RemoveAllListeners();
    return;
  }
  // The listener may outlive the card, so it holds a handle and does nothing once that is empty.
  eng::Handle<eng::Component> self(&card);
  UiExtensions::AddListener(
      button->onClick(),
      [self, onClick = std::move(onClick)] {
        if (eng::Component* c = self.get()) onClick(*eng::ui::RectTransform::Of(c->gameObject()));
      },
      true);
}

void CardShade::Remember(eng::GameObject& card) {
  if (remembered_) return;
  remembered_ = true;
  for (eng::ui::Graphic* g : card.GetComponentsInChildren<eng::ui::Graphic>(true))
    colours_.emplace_back(g, g->color());
}

void CardShade::Apply(eng::GameObject& card, eng::ui::Color factor) {
  Remember(card);
  for (auto& [handle, colour] : colours_) {
    eng::ui::Graphic* g = handle.get();
    if (!g || !g->gameObject().activeInHierarchy()) continue;
    // The factor multiplies the recorded colour, not the current one: red 0.8 at factor 0.5 gives
    // 0.4 however often it is applied, and factor 1 restores 0.8.
    g->SetColor(
        {colour.r * factor.r, colour.g * factor.g, colour.b * factor.b, colour.a * factor.a});
  }
}

}  // namespace brimble
