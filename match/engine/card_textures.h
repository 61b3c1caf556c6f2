#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/geometry.h"
#include "foundation/model/card_type.h"
#include "match/engine/art_group.h"

namespace brimble {

// One entry of the card-art table: the classic and the new picture of one card, as a texture
// for card views and as a sprite for sprite images.
struct CardTexture {
  std::shared_ptr<eng::render::Texture> Texture;
  std::shared_ptr<eng::render::Texture> NewTexture;
  std::shared_ptr<eng::render::Sprite> Sprite;
  std::shared_ptr<eng::render::Sprite> NewSprite;
  brimble::CardType CardType = brimble::CardType::None;
};

// The background colour of a card type's description box, in both art sets.
struct CardColorMatch {
  CardType Type = CardType::None;
  eng::ui::Color Color;
  eng::ui::Color NewColor;
};

// Reads the art group once: a stored group is kept; without one the classic art is shown and
// the store is asked again next time.
class ArtGroupCache {
 public:
  explicit ArtGroupCache(ArtGroupReader read) : read_(std::move(read)) {}
  bool Classic();
  std::optional<AbTestGroup> group() const { return group_; }

 private:
  ArtGroupReader read_;
  std::optional<AbTestGroup> group_;
};

// Paints one picture of a card type, classic or new.
using CardArtPainter =
    std::function<std::shared_ptr<eng::render::Texture>(CardType type, bool classic)>;

// The one card-art table of the app: every picture of a card comes from here. It holds an entry
// per shown card type, one of type None (the card back) and one of type Copied (the face of a
// copy card that copies something). The art set is chosen by the account's art group, read at
// the first lookup and kept for the rest of the run.
class CardTextures {
 public:
  CardTextures(std::vector<CardTexture> cards, ArtGroupReader readGroup);
  // Paints each picture when it is first asked for, so a set that the art group never shows is
  // never painted and building the table costs nothing.
  CardTextures(const std::vector<CardType>& types, CardArtPainter paint, ArtGroupReader readGroup);

  // The picture of the first entry of `type`: classic for group A, new otherwise. Null when the
  // table has no such entry.
  std::shared_ptr<eng::render::Texture> FindTextureForCardType(CardType type);
  std::shared_ptr<eng::render::Sprite> FindSpriteForCardType(CardType type);
  // The type whose classic or new texture is `texture`; the copy face reads as Copy. None when
  // no entry has it.
  CardType FindCardType(const eng::render::Texture* texture) const;

  const std::vector<CardTexture>& cards() const { return cards_; }
  // The kept group, or none before a stored group was read.
  std::optional<AbTestGroup> abTestGroup() const { return group_.group(); }

 private:
  const CardTexture* Find(CardType type) const;
  // The entry of `type` with the picture of the set in use painted; null when there is none.
  const CardTexture* Painted(CardType type, bool classic);

  std::vector<CardTexture> cards_;
  CardArtPainter paint_;
  ArtGroupCache group_;
};

}  // namespace brimble
