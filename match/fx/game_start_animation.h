#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/animation.h"
#include "match/engine/card_textures.h"
#include "match/engine/effect_links.h"

namespace brimble {

class CardHolder;

// One marked place on the table and the card view that lies there.
struct CardsWithPositions {
  eng::Handle<CardHolder> holder;
  eng::Handle<eng::ui::RectTransform> position;
};

// The opening deal: the defuse and bomb cards fly from the pile onto the table, every seat
// gets a defuse, the hands are dealt a card per seat at a time and the cards left on the table
// go back into the pile.
class GameStartAnimation : public eng::Component, public GameStartAnimationLink {
 public:
  eng::Handle<eng::ui::RectTransform> drawPile;
  std::vector<CardsWithPositions> defusePositions;
  std::vector<CardsWithPositions> bombPositions;
  std::vector<eng::Handle<CardsManager>> cardsManagers;  // by seat; the local hand first
  Animation cardDrawAnimation{0.35f, eng::EaseType::OutQuad};
  Animation cardReturnAnimation{0.3f, eng::EaseType::InQuad};
  std::shared_ptr<CardTextures> cardTextures;

  void PlayStartAnimation(const std::vector<Card>& playerCards) override;
  void Disrupted() override;
  bool Playing() const override { return playing_ && !ended_; }
  void SubscribeEnded(std::function<void()> onEnded) override;

 private:
  eng::Task Deal(std::vector<Card> playerCards);
  eng::Task ToTable(std::vector<CardsWithPositions>& places, CardType face);
  eng::Task Back(std::vector<CardsWithPositions>& places);
  bool Takes(size_t seat) const;
  void End();

  std::vector<std::function<void()>> onAnimationEnded_;
  std::vector<eng::Handle<CardHolder>> returning_;
  bool playing_ = false;
  bool ended_ = false;
};

}  // namespace brimble
