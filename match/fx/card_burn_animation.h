#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/burn_effect.h"
#include "engine/ui/rect_transform.h"
#include "match/engine/match_links.h"

namespace brimble {

class GameplayManager;
class PlayerCardsManager;

// Burn-same: a match box opens and a match is struck, then the named cards rise, grow and burn
// away; with nothing to burn, a puff of smoke at the target's hand.
class CardBurnAnimation : public eng::Component, public CardBurnLink {
 public:
  eng::ui::BurnPreset burnAnimation;
  float animationDuration = 1.2f;
  eng::Handle<eng::GameObject> animationParent;
  eng::Handle<eng::ui::RectTransform> animationBox;
  eng::Handle<eng::ui::RectTransform> puffAnimation;
  eng::Handle<GameplayManager> gameplayManager;

  void Awake() override;
  void OnDisable() override;

  // Another seat's hand; the local hand goes to BurnCardsWithScaling.
  void BurnCards(std::vector<CardHolder*> holders, CardsManager& hand,
                 std::function<void()> onComplete) override;
  void BurnCardsWithScaling(PlayerCardsManager& hand, std::vector<CardHolder*> holders,
                            std::function<void()> onComplete);
  bool IsShown() const override { return gameObject().activeSelf(); }
  void Hide() override { gameObject().SetActive(false); }
  void HideAfter(float seconds) override;
  bool isPlaying() const { return isPlaying_; }
  // The shrink of the local hand for `cards` in it on a screen `aspect` (width / height) wide.
  static float FitScale(int cards, float aspect);

 private:
  eng::Task MatchBox();
  eng::Task Puff(eng::Handle<CardsManager> hand);
  eng::Task Other(std::vector<eng::Handle<CardHolder>> holders, std::function<void()> onComplete);
  eng::Task Local(eng::Handle<PlayerCardsManager> hand,
                  std::vector<eng::Handle<CardHolder>> holders, std::function<void()> onComplete);
  eng::Task Burn(std::vector<eng::Handle<CardHolder>> holders);
  void Clean(CardHolder& holder);
  void Begin();

  eng::ui::Vec2 animationBoxSizeDelta_;
  bool isPlaying_ = false;
  std::vector<eng::Handle<CardHolder>> burning_;
  eng::Handle<PlayerCardsManager> local_;
};

}  // namespace brimble
