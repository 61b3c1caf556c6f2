#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "match/engine/card_textures.h"
#include "match/engine/effect_links.h"

namespace brimble {

class GameplayManager;

// One card as it arrives in its receiver's hand.
struct StoredData {
  brimble::Card Card;
  eng::ui::Vec3 Position, Rotation, LossyScale;
};

struct DistributionModel {
  Player* ThisPlayer = nullptr;
  Player* TargetPlayer = nullptr;
  std::vector<StoredData> CardData;
};

// The spinner: every hand turns around the table to the next living seat in the direction of
// play, and each receiver's hand is rebuilt from the server's cards where the giver's came to
// rest.
class SpinnerAnimation : public eng::Component, public SpinnerAnimationLink {
 public:
  float playerAnimationDuration = 1;
  eng::Handle<eng::ui::RectTransform> scalePoint;
  eng::Handle<eng::ui::RectTransform> rotateCenter;
  eng::Handle<eng::GameObject> VisualAnimation;
  std::shared_ptr<CardTextures> cardTextures;
  eng::Handle<GameplayManager> gameplayManager;

  void SpinCards(std::vector<SpinnerModel> models, TurnDirection direction) override;
  void SpinCards(std::vector<SpinnerModel> models, TurnDirection direction,
                 std::function<void()> onEnd);
  bool IsShown() const override { return gameObject().activeSelf(); }
  void Hide() override { gameObject().SetActive(false); }
  void HideAfter(float seconds) override;
  void OnDisable() override;
  bool isPlaying() const { return isPlaying_; }
  const std::vector<DistributionModel>& distributionModels() const { return distribution_; }

 private:
  eng::Task Spin(TurnDirection direction, std::function<void()> onEnd);
  eng::Task FlipFaceDown(CardsManager& local);
  eng::Task Gather();
  eng::Task Turn(TurnDirection direction, bool& stuck);
  void HandOver();

  std::vector<SpinnerModel> models_;
  std::vector<DistributionModel> distribution_;
  bool isPlaying_ = false;
};

}  // namespace brimble
