#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/animation.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "match/engine/match_links.h"

namespace brimble {

class CircularTimeDisplayer;
class DiscardPile;
class PlayerCardsManager;

// The favor panel: when the local player is asked, a giving box opens, the local hand and the
// discard pile are lifted above the shade and the player drags a card into the box; when
// another seat is asked, the two avatars show over an asking box. The server's "GaveForFavor"
// closes it. The ring shows the server's deadline; the panel has no time-out of its own.
// Whenever it closes, however early, what it lifted goes home.
class FavorManager : public eng::Component, public FavorPanelLink, public FavorGivingLink {
 public:
  // Scene wiring and settings.
  eng::Handle<eng::ui::RectTransform> askingBox;
  eng::Handle<eng::ui::RectTransform> givingBox;
  eng::Handle<eng::ui::RectTransform> remainingTimeAskingBoxPosition;
  eng::Handle<eng::ui::RectTransform> remainingTimeGivingBoxPosition;
  eng::Handle<eng::ui::RectTransform> giverHand;
  eng::Handle<eng::ui::RectTransform> askerHand;
  eng::Handle<eng::ui::RectTransform> playerAskerHand;
  eng::Handle<eng::ui::RectTransform> playerAskerHandGlow;
  eng::Handle<AvatarHolder> askerAvatarHolder;
  eng::Handle<eng::ui::Text> askerName;
  eng::Handle<AvatarHolder> giverAvatarHolder;
  eng::Handle<eng::ui::Text> giverName;
  eng::Handle<AvatarHolder> playerAskedAvatarHolder;
  eng::Handle<eng::ui::Text> playerAskedName;
  eng::Handle<eng::ui::RectTransform> playerAskedText;
  Animation openingAnimation{0.3f, eng::EaseType::OutBack};
  Animation closingAnimation{0.25f, eng::EaseType::InBack};
  Animation askerHandAnimation{0.4f, eng::EaseType::OutQuad};
  Animation giverHandAnimation{0.4f, eng::EaseType::OutQuad};
  Animation playerAskedHandAnimation{0.4f, eng::EaseType::OutQuad};
  // The asker's hand gesture while the local player is asked, and how long it plays.
  eng::Handle<eng::ui::RectTransform> playerAskedHandMotion;
  float gestureSeconds = 1;
  Animation fadeAnimation{0.3f, eng::EaseType::Linear};
  Animation textPopAnimation{0.25f, eng::EaseType::OutBack};
  float colorFinalAlpha = 0.7f;
  float closePopupDelay = 0.8f;
  eng::Handle<eng::ui::Image> background;
  eng::Handle<CircularTimeDisplayer> timeDisplayer;
  eng::Handle<PlayerCardsManager> playerCardsManager;
  eng::Handle<DiscardPile> discardPile;
  eng::Handle<eng::ui::RectTransform> canvas;

  // FavorPanelLink.
  void ShowFavorPanel(Player& asker, Player& giver) override;
  void PlayNPCCardGivenAnimation() override;
  void FavorCardGivenSuccessfully(CardHolder& holder, std::function<void()> done) override;
  // The giving view, for the local player.
  void ShowFavorPanel(Player& asker);
  // HideableEffect.
  bool IsShown() const override { return gameObject().activeSelf(); }
  void Hide() override;
  void HideAfter(float seconds) override;
  // FavorGivingLink.
  bool ShouldPlayerGiveCardForFavor() const override;
  void DraggingCard(eng::ui::Vec3 position) override;
  bool ValidToGive() const override { return validToGive_; }
  void CardWasGivenAway() override { validToGive_ = false; }

  // The local hand and the discard pile are inside the panel.
  bool Lifted() const { return lifted_; }

 private:
  void SetDependencies();
  void RestoreDefaults();
  eng::Task OpenBox(bool userMustGive);
  eng::Task CloseBox(bool gave);
  void ShowShade(bool white);
  eng::Task FadeShadeOut();
  eng::Task Request();
  eng::Task Onlooker();
  eng::Task NpcGave();
  eng::Task LocalGave(eng::Handle<CardHolder> holder);
  void Lift();
  void PutBack();
  void Finish();
  static void ShowSeat(AvatarHolder* avatar, eng::ui::Text* name, const Player& seat);

  eng::ui::Vec2 askerOriginalPos_, giverOriginalPos_, playerAskerOriginalPos_;
  eng::ui::Vec2 askingBoxOriginalSizeDelta_, givingBoxOriginalSizeDelta_;
  float screenRatio_ = 0;
  bool showGlow_ = false;
  bool validToGive_ = false;
  bool lifted_ = false;
  eng::Handle<CardHolder> given_;  // the given card's view, whose picture the panel holds
  std::function<void()> givenDone_;
  eng::Tween gesture_;
};

}  // namespace brimble
