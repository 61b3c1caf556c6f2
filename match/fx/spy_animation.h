#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/engine/card_textures.h"
#include "match/engine/effect_links.h"

namespace brimble {

class AvatarHolder;
class PlayerCardsManager;

// The spy overlay's three views: the spier sees the cards face up, the spied player sees who
// looks above their own hand, everyone else sees both players and the spied hand as backs.
// It closes by itself after 7 s.
class SpyAnimation : public eng::Component, public SpyAnimationLink {
 public:
  static constexpr double kHold = 7;

  eng::Handle<eng::ui::Image> playerSpyingPanel;
  eng::Handle<CardsManager> cardsManager;
  std::shared_ptr<CardTextures> cardTextures;
  eng::Handle<eng::GameObject> othersSpyingThemselvesPanel;
  eng::Handle<AvatarHolder> spierAvatar, spiedAvatar;
  eng::Handle<eng::ui::Text> spierName, spiedName;
  eng::Handle<CardsManager> spiedManager;
  eng::Handle<eng::GameObject> playerGettingSpiedPanel;
  eng::Handle<AvatarHolder> playerSpierAvatar;
  eng::Handle<eng::ui::Text> playerSpierName;
  eng::Handle<PlayerCardsManager> playerCardsManager;

  void Awake() override;
  void OnDisable() override;

  void CardsSpied(const std::vector<Card>& cards) override;
  void YouWereSpied(Player& spier) override;
  void SomeoneWasSpied(Player& spier, Player& spied, int cardCount) override;
  bool IsShown() const override { return gameObject().activeSelf(); }
  void Hide() override { gameObject().SetActive(false); }
  void HideAfter(float seconds) override;
  bool isPlaying() const { return isPlaying_; }

 private:
  void Opening();
  eng::Task Closing();
  void PutRowBack();

  eng::Handle<eng::ui::Image> image_;
  bool isPlaying_ = false;
};

}  // namespace brimble
