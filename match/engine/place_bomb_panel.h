#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/engine/match_links.h"

namespace brimble {

class CircularTimeDisplayer;
class DrawPile;

// Where the local player hides a defused bomb back in the draw pile: the pile spread as a stack
// seen from the side, the bomb flown in on top, dragged up and down between the cards while a
// number shows the place, sent with the submit button (1 is the top, n + 1 the bottom). The
// ring counts the server's deadline down; the panel has no time-out of its own. The server's
// "BombPlaced" folds the stack back into the pile.
class PlaceBombPanel : public eng::Component,
                       public PlaceBombPanelLink,
                       public HideableEffect,
                       public eng::ui::IBeginDragHandler,
                       public eng::ui::IDragHandler,
                       public eng::ui::IEndDragHandler {
 public:
  using Sprite = std::shared_ptr<eng::render::Sprite>;
  static constexpr int kMaxPasses = 50;

  // Scene wiring and settings.
  Link<MatchChoiceLink> gameplayManager;
  eng::Handle<eng::ui::RectTransform> deckOfCards;
  eng::Handle<DrawPile> drawPile;
  eng::Handle<eng::ui::Image> bomb;  // its children show only while it can be dragged
  Sprite scrollingBomb, originalBomb;
  // Makes one card image of the stack under its parent.
  std::function<eng::ui::Image*(eng::GameObject& parent)> cardTemplate;
  eng::Handle<eng::ui::Text> placeNumber;
  float cardDistanceFromEachOther = 36;
  float cardXPosition = 0;
  float bombDistanceToTopCard = 30;
  float bombDistanceToBottomCard = 10;
  float cardSpriteSwitchXOffset = 0;
  float cardSpriteSwitchYOffset = 0;
  Sprite cardBack, sideViewCardBack, sideViewCardBackWithoutShadow;
  float animationDuration = 0.35f;
  float bombTopBoundary = 40;
  float bombBottomBoundary = 40;
  eng::Ease animationEase = eng::EaseType::OutQuad;
  eng::Handle<eng::ui::Button> submitButton;
  eng::Handle<CircularTimeDisplayer> timeDisplayer;
  eng::Handle<eng::ui::RectTransform> timeDisplayerPosition;
  eng::Handle<eng::ui::RectTransform> canvas;

  void Awake() override;
  void Update() override;

  // PlaceBombPanelLink.
  void OpenPlaceBombPanel(int32_t remainingCardCount, eng::ui::RectTransform& handBomb,
                          std::optional<Countdown> window) override;
  void DeckFoldAnimation() override;
  // HideableEffect.
  bool IsShown() const override { return gameObject().activeSelf(); }
  void Hide() override;
  void HideAfter(float seconds) override;

  void SubmitBomb();
  int GetBombPlace() const { return static_cast<int>(cardsBeforeBomb_.size()) + 1; }
  // Moves the bomb by a finger movement of `dy` screen pixels, as a drag does.
  void DragBomb(float dy);
  bool Dealing() const { return dontUpdate_; }
  const std::vector<eng::ui::Image*>& CardsBeforeBomb() const { return cardsBeforeBomb_; }
  const std::vector<eng::ui::Image*>& CardsAfterBomb() const { return cardsAfterBomb_; }

  void OnBeginDrag(eng::ui::PointerEventData& e) override;
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnEndDrag(eng::ui::PointerEventData& e) override;

 private:
  void SetDefaults();
  eng::Task Deal(int n, eng::Handle<eng::ui::RectTransform> handBomb);
  void FlyBombIn(eng::Handle<eng::ui::RectTransform> handBomb, int n);
  void FlyingLook(eng::ui::Image& image);
  void SideLook(eng::ui::Image& image);
  void Fold(eng::ui::Image& image);
  void ShowBombChildren(bool on);
  bool WithinBounds() const;
  void Move(float dy);
  void Rearrange();
  eng::Task CloseLater();

  std::vector<eng::ui::Image*> cards_;
  std::vector<eng::ui::Image*> cardsBeforeBomb_;
  std::vector<eng::ui::Image*> cardsAfterBomb_;
  std::optional<float> pixelToCanvasRatio_;
  bool draggingBomb_ = false;
  float offBoundaryDrag_ = 0;
  bool dontUpdate_ = true;
  eng::ui::Vec3 bombOriginalPosition_;
  eng::ui::Vec3 bombOriginalRotation_;
  eng::ui::Vec2 bombOriginalSizeDelta_;
  eng::Handle<eng::ui::Image> image_;
};

}  // namespace brimble
