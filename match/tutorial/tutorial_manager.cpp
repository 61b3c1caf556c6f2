/*
 * Plays a scripted practice round, page by page, and takes the match driver's place for the cards
 * and the draw pile. Each ended step goes through StepEnded into Transition, which changes the
 * page under a dark overlay and then arms the input of the next step: a tap, a play or a draw.
 * That input calls StepEnded again, and the last page waits for its buttons. The member step and
 * the flags ended_, playStep_ and played_ decide which input still counts.
 */
#include "match/tutorial/tutorial_manager.h"

#include <string>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"

namespace brimble {
namespace {

using eng::ui::RectTransform;
using eng::ui::Vec3;

constexpr float kPageChangePause = 0.3f;
const Vec3 kHintStartOffset{1000, -400, 0};

// Waits until `tween` has completed or was killed.
eng::WaitUntil Finished(eng::Tween tween) {
  return eng::WaitUntil{[tween] { return !tween.IsActive(); }};
}

}  // namespace

// The ids are fixed and distinct because PlayCardNextFrame builds this hand again and finds the
// played card by its id.
std::vector<Card> TutorialManager::PracticeHand() {
  auto faceUp = [](CardType type, int32_t id) {
    Card card;
    card.Type = type;
    card.Id = id;
    card.Hidden = false;
    return card;
  };
  return {faceUp(CardType::Attack, 1), faceUp(CardType::SeeTheFuture, 2),
          faceUp(CardType::Skip, 3)};
}

Card TutorialManager::PracticeDraw() {
  Card card;
  card.Type = CardType::Defuse;
  // Id 0 is not used by the practice hand, whose ids are 1 to 3.
  card.Id = 0;
  card.Hidden = false;
  return card;
}

void TutorialManager::Start() {
  if (PlayerCardsManager* cards = playerCardsManager.get()) {
    // The links are set before the cards are dealt, so that the manager already knows it is in the
    // tutorial and whom to ask when ChangeCards runs.
    cards->IsTutorial = true;
    cards->playLink = this;
    cards->gamePlayManager = this;
    cards->ChangeCards(PracticeHand());
  }
  if (DrawPile* pile = drawPile.get()) {
    pile->gameplayManager = this;
    pile->playerCardsManager = playerCardsManager.get();
  }
  if (eng::ui::Image* overlay = transition.get()) {
    overlay->SetColor({0, 0, 0, 0});
    overlay->gameObject().SetActive(false);
  }
  if (eng::ui::Image* h = hand.get()) h->gameObject().SetActive(false);
  for (const auto& page : steps)
    if (page) page->SetActive(false);
  // Every page was switched off above, whatever the scene had active, so page 0 is the only one
  // showing. Step 0 arms no input here; its end has to be reported through StepEnded(0).
  ShowPage(0);
}

void TutorialManager::ShowPage(int page) {
  // ChangePage may ask for one page past the end; such a request shows nothing.
  if (page >= 0 && page < static_cast<int>(steps.size()))
    if (eng::GameObject* p = steps[page].get()) p->SetActive(true);
}

void TutorialManager::ChangeText(std::string_view line) {
  if (eng::ui::Text* t = text.get()) t->SetText(std::string(line));
}

void TutorialManager::StepEnded(int endedStep) {
  // Only the current step can end, and step moves on before the transition starts. If step 1 is
  // reported twice, the first call sets step to 2 and the second no longer matches, so just one
  // transition runs.
  if (ended_ || endedStep != step || step >= kLastStep) return;
  step = endedStep + 1;
  StartTask(Transition(endedStep));
}

// The order matters: the page changes only while the overlay is opaque, and the next input is
// armed only after the overlay is gone. Ending step 1, for example, plays the tick, fades out,
// shows page 2, fades in and calls WaitForPlay. Step 0 has no task to tick off.
eng::Task TutorialManager::Transition(int endedStep) {
  if (endedStep > 0) co_await TickAnimation();
  if (eng::ui::Image* overlay = transition.get()) {
    overlay->SetColor({0, 0, 0, 0});
    overlay->gameObject().SetActive(true);
  }
  co_await Fade(1);
  ChangePage(endedStep);
  co_await eng::Seconds{kPageChangePause};
  co_await Fade(0);
  if (eng::ui::Image* overlay = transition.get()) overlay->gameObject().SetActive(false);
  switch (endedStep) {
    case 0:
      WaitForTap();
      break;
    case 1:
      WaitForPlay();
      break;
    case 2:
      WaitForDraw();
      break;
    default:
      break;  // the last page waits for its buttons
  }
}

eng::Task TutorialManager::Fade(float alpha) {
  eng::ui::Image* overlay = transition.get();
  if (!overlay) co_return;
  // The tween is tied to the overlay's life, and Finished also returns for a killed tween, so
  // losing the overlay does not leave the transition waiting.
  eng::Tween fade = eng::ui::DoFade(*overlay, alpha, transitionFade.Duration)
                        .SetEase(transitionFade.Ease)
                        .SetLink(overlay->AliveToken());
  co_await Finished(fade);
}

void TutorialManager::ChangePage(int endedStep) {
  if (endedStep < static_cast<int>(steps.size()))
    if (eng::GameObject* p = steps[endedStep].get()) p->SetActive(false);
  ShowPage(endedStep + 1);
  PlayerCardsManager* cards = playerCardsManager.get();
  switch (endedStep) {
    case 1:
      if (cards) cards->ReOrderCards(true);
      break;
    case 2:
      // From here the hand belongs to the draw page: it moves under that page and becomes its last
      // child, so it is drawn over the page's other children.
      if (eng::GameObject* blocker = raycastBlocker.get()) blocker->SetActive(true);
      if (eng::GameObject* page =
              endedStep + 1 < static_cast<int>(steps.size()) ? steps[endedStep + 1].get() : nullptr;
          page && cards) {
        RectTransform::Of(cards->gameObject())->SetParent(page, true);
        cards->gameObject().SetAsLastSibling();
      }
      break;
    case 3:
      if (DrawPile* pile = drawPile.get()) pile->gameObject().SetActive(false);
      break;
    default:
      break;
  }
}

eng::Task TutorialManager::TickAnimation() {
  // Each call uses up the first tick and the first position, so steps 1 to 3 need three of each.
  // When either list runs out, the tick is skipped with an error and the transition goes on.
  if (taskTicks.empty() || taskTickPositions.empty()) {
    eng::Log::Error("Make more objects and assign to taskTicks and taskTickPositions");
    co_return;
  }
  // Switched off first, so that switching it on below is a fresh activation even if it was left
  // active.
  if (eng::GameObject* puff = puffAnimation.get()) puff->SetActive(false);
  co_await eng::Seconds{0.5};
  if (eng::GameObject* puff = puffAnimation.get()) puff->SetActive(true);
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(AudioName::Success);
  RectTransform* tick = taskTicks.front().get();
  RectTransform* target = taskTickPositions.front().get();
  if (tick && target) {
    tick->SetAnchoredPosition({0, 0});
    tick->SetLocalScale(0.0f);
    tick->gameObject().SetActive(true);
    co_await Finished(eng::ui::DoScale(*tick, 1.0f, tickAnimation.Duration)
                          .SetEase(tickAnimation.Ease)
                          .SetLink(tick->AliveToken()));
    co_await eng::Seconds{0.3};
    eng::Tween move = eng::ui::DoMove(*tick, target->position(), tickMoveAnimation.Duration)
                          .SetEase(tickMoveAnimation.Ease)
                          .SetLink(tick->AliveToken());
    // Not awaited: it runs beside the move with the same duration, so waiting for the move covers
    // both.
    eng::ui::DoScale(*tick, 0.3f, tickMoveAnimation.Duration)
        .SetEase(tickMoveAnimation.Ease)
        .SetLink(tick->AliveToken());
    co_await Finished(move);
  }
  co_await eng::Seconds{0.5};
  if (eng::GameObject* puff = puffAnimation.get()) puff->SetActive(false);
  // Both lists drop their front even when the tick or its target was missing, which keeps them in
  // step with each other.
  taskTicks.erase(taskTicks.begin());
  taskTickPositions.erase(taskTickPositions.begin());
}

void TutorialManager::PlaceBelowTransition(eng::GameObject& object, int places) {
  eng::ui::Image* overlay = transition.get();
  RectTransform* rect = RectTransform::Of(object);
  if (!rect) return;
  rect->SetParent(&gameObject(), true);
  if (!overlay) return;
  // Counted once the object is among the tutorial's children.
  const int at = overlay->gameObject().siblingIndex() - places + 1;
  object.SetSiblingIndex(at < 0 ? 0 : at);
}

void TutorialManager::WaitForTap() {
  PlayerCardsManager* cards = playerCardsManager.get();
  if (!cards) return;
  // Dragging stays off so that this step can only be met by a tap; WaitForPlay turns it on.
  cards->DragAllowed = false;
  PlaceBelowTransition(cards->gameObject(), 2);
  // The callback reads the id from the member when it fires, because AddListener returns the id
  // only after the callback has been built. It removes itself, so later taps do nothing here.
  tapListener_ = cards->CardIsTapped.AddListener(eng::BindAlive(this, [](TutorialManager* t) {
    t->StopHint();
    if (PlayerCardsManager* c = t->playerCardsManager.get())
      c->CardIsTapped.RemoveListener(t->tapListener_);
    t->tapListener_ = -1;
    t->StepEnded(1);
  }));
  StartHint(Hint::Tap);
}

void TutorialManager::WaitForPlay() {
  if (PlayerCardsManager* cards = playerCardsManager.get()) cards->DragAllowed = true;
  if (eng::GameObject* panel = playCardHighlightPanel.get()) panel->SetActive(true);
  // From now on PlayCard accepts a card; until then it sends every card back.
  playStep_ = true;
  StartHint(Hint::Play);
}

// Three cases: before the play step the card is returned, the first card in it is played, and any
// later one only has the hand put in order again. Both answers to the card manager wait a frame,
// so they come after its own call into PlayCard has returned.
void TutorialManager::PlayCard(int32_t cardId, std::optional<int64_t>) {
  if (!playStep_) {
    StartTask(ReturnCardNextFrame(cardId));
  } else if (!played_) {
    played_ = true;
    StartTask(PlayCardNextFrame(cardId));
  } else if (PlayerCardsManager* cards = playerCardsManager.get()) {
    cards->ReOrderCards(true);
  }
}

eng::Task TutorialManager::ReturnCardNextFrame(int32_t cardId) {
  co_await eng::NextFrame{};
  if (PlayerCardsManager* cards = playerCardsManager.get()) cards->FailedToPlayCard(cardId);
}

eng::Task TutorialManager::PlayCardNextFrame(int32_t cardId) {
  co_await eng::NextFrame{};
  StopHint();
  if (eng::GameObject* panel = playCardHighlightPanel.get()) panel->SetActive(false);
  if (PlayerCardsManager* cards = playerCardsManager.get()) {
    // The request carries only an id, so the full card is looked up in the practice hand.
    for (const Card& card : PracticeHand())
      if (card.Id == cardId) cards->CardPlayed(card, nullptr);
  }
  StepEnded(2);
}

void TutorialManager::WaitForDraw() {
  DrawPile* pile = drawPile.get();
  if (!pile) return;
  StartHint(Hint::Draw);
  PlaceBelowTransition(pile->gameObject(), 1);
  pile->DragAllowed = true;
  // Cleared first, so that Drawn is the only listener and a draw is handled once.
  pile->OnDrawCard.RemoveAllListeners();
  pile->OnDrawCard.AddListener(eng::BindAlive(this, &TutorialManager::Drawn));
}

void TutorialManager::Drawn() {
  StopHint();
  if (PlayerCardsManager* cards = playerCardsManager.get()) cards->CardDrawn(PracticeDraw());
  DrawPile* pile = drawPile.get();
  if (pile) pile->ReturnCardsToDrawPile(false);
  StepEnded(3);
  if (pile) {
    // The pile stays visible until ChangePage(3) hides it, so dragging is turned off at once to
    // prevent a second draw during the transition.
    pile->DragAllowed = false;
    pile->OnDrawCard.RemoveAllListeners();
  }
}

// The first callback is ignored, as a draw is never confirmed this way; the practice draw arrives
// through OnDrawCard instead.
void TutorialManager::AskToDrawCard(std::function<void()>, std::function<void()> onFail) {
  // Before the draw step the pile only goes back.
  if (onFail) onFail();
}

void TutorialManager::StopHint() {
  // Also works when no hint is running, which lets StartHint and Finish call it without asking.
  if (sequence.IsActive()) sequence.Kill();
  sequence = {};
  if (eng::ui::Image* h = hand.get()) h->gameObject().SetActive(false);
}

// Builds one endless sequence for the pointing hand, replacing any earlier one. Tap presses on the
// cards, Play drags from the cards to the discard pile, and Draw drags from the draw pile to the
// cards. Without the hand image or the cards there is no hint, but the step still takes its input.
void TutorialManager::StartHint(Hint hint) {
  StopHint();
  eng::ui::Image* image = hand.get();
  PlayerCardsManager* cards = playerCardsManager.get();
  if (!image || !cards) return;
  RectTransform& h = *RectTransform::Of(image->gameObject());
  const Vec3 handAt = RectTransform::Of(cards->gameObject())->position();
  // With the cards at (500, 300) the hand starts at (1500, -100) and glides in from there.
  const Vec3 start = handAt + kHintStartOffset;
  image->gameObject().SetActive(true);
  image->SetSprite(handPointer);
  h.SetPosition(start);
  h.SetLocalScale(1.0f);

  eng::Handle<eng::ui::Image> handle(image);
  // Makes a callback that sets one sprite. It holds a handle and not the image pointer, since the
  // loop may fire after the image is gone.
  auto sprite = [handle](std::shared_ptr<eng::render::Sprite> s) {
    return [handle, s] {
      if (eng::ui::Image* i = handle.get()) i->SetSprite(s);
    };
  };
  // Each loop starts transparent at the start point.
  auto restart = [handle, start, pointer = handPointer] {
    if (eng::ui::Image* i = handle.get()) {
      i->SetAlpha(0);
      i->SetSprite(pointer);
      RectTransform::Of(i->gameObject())->SetPosition(start);
      RectTransform::Of(i->gameObject())->SetLocalScale(1.0f);
    }
  };
  eng::Sequence s = engine().tweens().CreateSequence();
  s.AppendCallback(restart);
  if (hint == Hint::Draw) {
    s.AppendCallback([handle] {
      if (eng::ui::Image* i = handle.get()) i->gameObject().SetAsLastSibling();
    });
    // Positions are read once, while the sequence is built, so a pile that moves later is not
    // followed. Without a pile the hand stays at the cards.
    const Vec3 pileAt = drawPile ? drawPile->Rect().position() : handAt;
    s.Append(eng::ui::DoMove(h, pileAt, 1.0f)).Join(eng::ui::DoFade(*image, 1, 0.3f));
    s.AppendCallback(sprite(handClicked)).Append(eng::ui::DoScale(h, 0.9f, 0.3f));
    s.AppendInterval(0.5f).Append(eng::ui::DoMove(h, handAt, 1.4f));
    s.AppendCallback(sprite(handPointer)).Append(eng::ui::DoScale(h, 1.0f, 0.3f));
    s.Append(eng::ui::DoFade(*image, 0, 0.3f)).AppendInterval(0.5f);
  } else {
    // The fade is joined to the move and adds no time. A Tap loop lasts 0.8 + 0.3 + 0.3 + 0.3 +
    // 0.3 + 2.0 = 4 seconds, and the long pause at its end separates the taps.
    s.Append(eng::ui::DoMove(h, handAt, 0.8f)).Join(eng::ui::DoFade(*image, 1, 0.3f));
    if (hint == Hint::Tap) s.AppendInterval(0.3f);
    s.AppendCallback(sprite(handClicked)).Append(eng::ui::DoScale(h, 0.9f, 0.3f));
    if (hint == Hint::Play) {
      s.AppendInterval(0.5f);
      const Vec3 discardAt = discardPile ? discardPile->position() : handAt;
      s.Append(eng::ui::DoMove(h, discardAt, 1.2f));
    }
    s.AppendCallback(sprite(handPointer)).Append(eng::ui::DoScale(h, 1.0f, 0.3f));
    s.Append(eng::ui::DoFade(*image, 0, 0.3f)).AppendInterval(hint == Hint::Tap ? 2.0f : 0.5f);
  }
  s.SetLoops(-1).SetLink(image->AliveToken());
  sequence = s;
}

void TutorialManager::TutorialEnded() {
  Finish(false);
}

void TutorialManager::TutorialSkipped() {
  Finish(true);
}

void TutorialManager::Finish(bool skipped) {
  if (ended_) return;
  // Set before anything else: a second button press returns above, and StepEnded starts no further
  // transition.
  ended_ = true;
  StopHint();
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
    skipped ? analytics->TutorialSkipped() : analytics->TutorialCompleted();
  // Skipping counts as finished too, so the preference is written on both paths; only the
  // analytics event differs.
  if (AppServices::Current().prefs) Prefs().TutorialFinished();
  engine().scenes().UnloadScene(kTutorialScene);
}

}  // namespace brimble
