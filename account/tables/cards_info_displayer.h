#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "account/tables/table_model.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/engine/card_textures.h"

namespace brimble {

// Opens the card guide at a card kind. Until the guide screen exists the link may stay unset,
// and a tap on a cell then does nothing.
using CardGuideLink = std::function<void(CardType cardType)>;

// The grid of a deck's card kinds with their counts, opened from a table card's info button and
// from the event page. Each cell is an image with a count label among its children and an info
// icon as its second child; the grid has one cell per kind it can show.
class CardsInfoDisplayer : public eng::Component {
 public:
  std::vector<eng::Handle<eng::ui::Image>> cardHolders;
  std::shared_ptr<CardTextures> cardTextures;
  CardGuideLink cardGuidePanel;
  eng::Handle<eng::ui::GridLayoutGroup> cardGridLayoutGroup;
  eng::Handle<eng::ui::ContentSizeFitter> contentSizeFitter;
  eng::Handle<eng::ui::RectTransform> exitButton;

  // Shows the grid with one cell per kind of `cards`, in its order. Kinds beyond the cells are
  // left out (and logged).
  void GetCards(const DeckMap& cards);

  // The count label and info icon of a cell, once the grid has been shown.
  eng::ui::Text* CountLabel(const eng::ui::Image* cell) const;
  eng::ui::RectTransform* InfoIcon(const eng::ui::Image* cell) const;

 private:
  void BuildDefaults();

  bool built_ = false;
  std::map<const eng::ui::Image*, eng::Handle<eng::ui::Text>> cardCount;
  std::map<const eng::ui::Image*, eng::Handle<eng::ui::RectTransform>> cardInfoIcon;
  eng::ui::Vec2 exitButtonAnchoredPos;
};

}  // namespace brimble
