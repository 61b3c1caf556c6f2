#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/animation.h"
#include "match/engine/draw_pile.h"
#include "match/engine/match_links.h"
#include "match/engine/match_models.h"
#include "match/engine/player_cards_manager.h"

namespace brimble {

// The scripted practice turn of scene 2, played over the menu: tap a card, play a card, draw a
// card. The practice hand and draw pile are the match's own; this controller stands in for the
// match driver and takes every request they make, so nothing reaches a server. Steps run 0 to 4
// and never back; finishing or skipping stores the tutorial flag and unloads the scene, once.
class TutorialManager : public eng::Component, public MatchDriverLink, public HandPlayLink {
 public:
  static constexpr int kTutorialScene = 2;
  static constexpr int kLastStep = 4;

  eng::Handle<PlayerCardsManager> playerCardsManager;
  eng::Handle<DrawPile> drawPile;
  eng::Handle<eng::GameObject> playCardHighlightPanel;
  eng::Handle<eng::ui::RectTransform> discardPile;
  eng::Handle<eng::ui::Image> hand;
  std::shared_ptr<eng::render::Sprite> handPointer;
  std::shared_ptr<eng::render::Sprite> handClicked;
  eng::Handle<eng::ui::Text> text;
  std::vector<eng::Handle<eng::GameObject>> steps;
  std::vector<eng::Handle<eng::ui::RectTransform>> taskTickPositions;
  std::vector<eng::Handle<eng::ui::RectTransform>> taskTicks;
  eng::Handle<eng::ui::Image> transition;
  Animation transitionFade{0.35f, eng::EaseType::InOutQuad};
  Animation tickAnimation{0.3f, eng::EaseType::OutBack};
  Animation tickMoveAnimation{0.5f, eng::EaseType::InOutQuad};
  eng::Handle<eng::GameObject> puffAnimation;
  eng::Handle<eng::GameObject> raycastBlocker;
  eng::Sequence sequence;
  int step = 0;

  // The practice hand, and the card drawn in the draw step.
  static std::vector<Card> PracticeHand();
  static Card PracticeDraw();

  void Start() override;

  // A step's task is done; a report for any step but the current one is ignored.
  void StepEnded(int endedStep);
  // The finish button of the last page and the skip button of the others.
  void TutorialEnded();
  void TutorialSkipped();
  void ChangeText(std::string_view line);

  bool Ended() const { return ended_; }

  // The match driver, as the practice hand and pile see it: always the player's turn.
  bool MyTurn() const override { return true; }
  void AskToDrawCard(std::function<void()> onSuccess, std::function<void()> onFail) override;
  std::shared_ptr<eng::render::Texture> GetBurnedAvatar() override { return nullptr; }

  // The practice hand's requests, none of which leaves the device.
  void PlayCard(int32_t cardId, std::optional<int64_t> target) override;
  void GiveForFavor(int32_t) override {}
  void Defuse(int32_t) override {}
  void SkipDefuse() override {}

 private:
  enum class Hint { Tap, Play, Draw };

  eng::Task Transition(int endedStep);
  eng::Task TickAnimation();
  eng::Task Fade(float alpha);
  eng::Task ReturnCardNextFrame(int32_t cardId);
  eng::Task PlayCardNextFrame(int32_t cardId);
  void ChangePage(int endedStep);
  void WaitForTap();
  void WaitForPlay();
  void WaitForDraw();
  void Drawn();
  void StartHint(Hint hint);
  void StopHint();
  void ShowPage(int page);
  void PlaceBelowTransition(eng::GameObject& object, int places);
  void Finish(bool skipped);

  bool playStep_ = false;  // the play step has begun: the next play request is the one
  bool played_ = false;
  bool ended_ = false;
  int tapListener_ = -1;
};

}  // namespace brimble
