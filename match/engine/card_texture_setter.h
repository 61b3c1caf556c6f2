#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "match/engine/card_textures.h"

namespace brimble {

// Gives a fixed card picture (a sprite image on the same object) its art when it starts.
class CardTextureSetter : public eng::Component {
 public:
  std::shared_ptr<CardTextures> cardTextures;
  CardType type = CardType::None;

  void Start() override {
    auto* image = gameObject().GetComponent<eng::ui::Image>();
    if (image && cardTextures) image->SetSprite(cardTextures->FindSpriteForCardType(type));
  }
};

}  // namespace brimble
