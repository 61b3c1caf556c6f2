#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "foundation/model/card_type.h"
#include "foundation/model/game_enums.h"
#include "match/engine/card_textures.h"

namespace brimble {

// The card on top of the discard pile, as its picture tells: a copy that copied something
// reads as Copy.
struct LastCard {
  CardType Type = CardType::None;
  std::shared_ptr<eng::render::Texture> Texture;
};

// The discard pile: the card played last, shown at one of several fixed spots, and its type.
// Each card image has a raw image as its first child for a copied card's picture.
class DiscardPile : public eng::Component {
 public:
  // Scene wiring.
  std::shared_ptr<CardTextures> cardTextures;
  std::vector<eng::ui::RawImage*> inactiveCardImageHolders;
  std::shared_ptr<eng::render::Texture> copyState2Texture;
  std::vector<eng::ui::Image*> discardPileImages;
  std::shared_ptr<eng::render::Sprite> royalTableImageForDiscardPile;
  // The stored table choice of the match (Event tables dress the pile differently).
  TableType tableType = TableType::None;

  void Awake() override;
  void Start() override;

  // Where the next played card lands: any image not shown now, each as likely.
  eng::ui::RawImage* GetRandomCardImageHolder();
  // Shows `cardImage` (already given the card's face) as the only card on the pile, with the
  // copy face and the copied card's picture when `copiedType` has a value.
  void ShowImage(eng::ui::RawImage& cardImage, std::optional<CardType> copiedType);
  void ShowImage(eng::ui::RawImage& cardImage) { ShowImage(cardImage, std::nullopt); }
  // The snapshot's top card.
  void ShowImage(CardType cardType, std::optional<CardType> copiedType);

  const std::optional<LastCard>& Last() const { return last_; }
  const std::vector<eng::ui::RawImage*>& ActiveCardImageHolders() const { return active_; }
  eng::ui::RectTransform& Rect() const { return *eng::ui::RectTransform::Of(gameObject()); }

 private:
  std::vector<eng::ui::RawImage*> all_;  // every card image, in scene order
  std::vector<eng::ui::RawImage*> active_;
  std::optional<LastCard> last_;
};

}  // namespace brimble
