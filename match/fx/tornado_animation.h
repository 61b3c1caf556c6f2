#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "match/engine/card_textures.h"
#include "match/engine/effect_links.h"

namespace brimble {

class CardHolder;
class GameplayManager;

// The tornado: a vortex grows at the centre, every hand's cards fly into it in waves, the
// hands are refilled from the server's new hands, the cards fly back out and the vortex goes.
class TornadoAnimation : public eng::Component, public TornadoAnimationLink {
 public:
  eng::Handle<eng::ui::RectTransform> center;
  std::shared_ptr<CardTextures> cardTextures;
  eng::Handle<GameplayManager> gameplayManager;

  void PlayTornadoAnimation(std::vector<TornadoAnimationModel> models) override;
  bool IsShown() const override { return gameObject().activeSelf(); }
  void Hide() override { gameObject().SetActive(false); }
  void HideAfter(float seconds) override;
  void OnDisable() override;
  bool isPlaying() const { return isPlaying_; }
  int recordedTweens() const { return static_cast<int>(tweens_.size()); }

 private:
  struct Model {
    TornadoAnimationModel data;
    std::vector<eng::Handle<CardHolder>> holders;
  };
  eng::Task Play();
  eng::Task Pass(bool in);
  eng::Task MoveOut(eng::Handle<CardHolder> holder, float d);
  void MoveIn(CardHolder& holder, int visualSeat, float d);
  void Refill();
  void FinishTweens();
  eng::Tween& Record(eng::Tween tween);

  std::vector<Model> models_;
  std::vector<eng::Tween> tweens_;
  bool isPlaying_ = false;
};

}  // namespace brimble
