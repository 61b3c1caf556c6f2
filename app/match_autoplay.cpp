#include "app/match_autoplay.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/ui/errors/error_displayer.h"
#include "match/engine/card_identity.h"
#include "match/engine/player.h"
#include "match/engine/player_card_holder.h"

namespace brimble {
namespace {

bool Shown(const eng::Component* c) {
  return c && c->gameObject().activeInHierarchy();
}

bool Aimed(const Card& card) {
  for (CardType t : {CardType::Favor, CardType::TargetedAttack, CardType::Spy, CardType::Swap,
                     CardType::BurnSame})
    if (card.Type == t || card.CopiedType == t) return true;
  return false;
}

}  // namespace

void MatchAutoPlayer::Start() {
  StartTask(Run());
}

bool MatchAutoPlayer::Shot(const std::string& name, std::optional<double> settle) {
  if (shot_.count(name)) return true;
  // A sighting restarts when the panel was gone for a think or more.
  const double now = time().time();
  Sighting& s = seen_[name];
  if (s.last == 0 || now - s.last > thinkSeconds * 1.5) s.first = now;
  s.last = now;
  if (now - s.first < settle.value_or(settleSeconds)) return false;
  shot_.insert(name);
  eng::Log::Info("auto-player sees " + name);
  if (capture) capture(name);
  // The picture is taken before anything is touched.
  return false;
}

void MatchAutoPlayer::Click(eng::ui::Button* button) {
  if (button && button->gameObject().activeInHierarchy()) button->onClick().Invoke();
}

eng::Task MatchAutoPlayer::Run() {
  double leaveAt = -1;
  for (;;) {
    co_await eng::Seconds{thinkSeconds};
    GameplayManager* d = driver.get();
    if (!d || !d->LastGameModel()) continue;
    if (d->MatchEnded() && LeaveFromResult(*d)) continue;
    if (d->MatchEnded()) {
      // A look at the table once it is over, then out through the exit button.
      if (leaveAt < 0) leaveAt = time().time() + 5;
      if (time().time() < leaveAt) continue;
      if (!Shot("match-over")) continue;
      if (panels.confirmLeavePanel && panels.confirmLeavePanel->activeInHierarchy()) {
        if (Shot("match-leave")) Click(panels.confirmLeave);
      } else if (!d->Leaving()) {
        Click(panels.exitButton);
      }
      if (quitAfterLeaving && d->Leaving()) {
        eng::Log::Info("auto-player leaves the ended match");
        engine().Quit();
      }
      continue;
    }
    if (eng::GameObject* popup = notEnoughCurrency.get(); popup && popup->activeInHierarchy()) {
      if (Shot("match-not-enough-gems")) popup->SetActive(false);
      continue;
    }
    if (ConfirmPurchasePopup* popup = purchase.get();
        popup && popup->gameObject().activeInHierarchy()) {
      if (Shot("match-special-draw")) Click(popup->confirmButton.get());
      continue;
    }
    // An error that only asks to be read (a move that came too late) is closed.
    if (ErrorDisplayer* errors = ErrorDisplayer::InstanceOrNull())
      if (ErrorHandler* popup = errors->ErrorHandler(); popup && popup->IsShown()) {
        if (Shot("match-error")) {
          Click(popup->returnButton.get());
          Click(popup->tryAgainButton.get());
        }
        continue;
      }
    if (aiming_ || Answer(*d)) continue;
    if (Talk(*d)) continue;
    if (d->MyTurn()) TakeTurn(*d);
  }
}

// The questions the server waits on, in the order a player would meet them.
bool MatchAutoPlayer::Answer(GameplayManager& d) {
  PlayerCardsManager* hand = table.localHand;
  if (PlaceBombPanel* panel = panels.placeBombPanel; Shown(panel)) {
    if (!panel->submitButton || !panel->submitButton->gameObject().activeSelf()) return true;
    if (!Shot("match-place-bomb")) return true;
    // Back on top: whoever draws next meets it.
    panel->DragBomb(0);
    Click(panel->submitButton.get());
    return true;
  }
  if (FavorManager* favor = panels.favorManager; Shown(favor)) {
    if (!favor->ShouldPlayerGiveCardForFavor()) {
      // Another's favor is open only while a bot makes up its mind: captured at first sight.
      Shot("match-favor-asked", 0.0);
      return false;
    }
    if (!Shot("match-favor-give")) return true;
    // What it needs least: a kind it has played already, else anything but a defuse.
    std::optional<int32_t> playedKind, keepable, any;
    for (CardHolder* v : hand->ActiveCardHolders()) {
      const Card& c = v->Card();
      if (!c.Id || IsBomb(c)) continue;
      if (!any) any = c.Id;
      if (!playedKind && c.Type && played_.count(*c.Type)) playedKind = c.Id;
      if (!keepable && c.Type != CardType::Defuse) keepable = c.Id;
    }
    std::optional<int32_t> give = playedKind ? playedKind : keepable ? keepable : any;
    if (!give) return true;
    if (favor->givingBox) favor->DraggingCard(favor->givingBox->position());
    d.GiveForFavor(*give);
    favor->CardWasGivenAway();
    return true;
  }
  if (CardBehaviour* view = panels.cardBehaviour; Shown(view)) {
    std::vector<CardHolder*> shown = view->Shown();
    bool mine = !shown.empty() && !shown.front()->Card().Hidden;
    Shot(std::string(mine ? "match-cards-mine" : "match-cards-other"));
    if (mine && view->WaitsForPick()) {
      if (!Shot("match-observe")) return true;
      // The first card that is not a bomb.
      CardHolder* pick = shown.front();
      for (CardHolder* v : shown)
        if (!IsBomb(v->Card())) {
          pick = v;
          break;
        }
      view->Tap(*pick);
    }
    return mine;
  }
  if (hand && hand->Defusing) {
    if (hand->CantDefuseButton && hand->CantDefuseButton->gameObject().activeSelf()) {
      if (Shot("match-cant-defuse")) Click(hand->CantDefuseButton.get());
      return true;
    }
    if (!Shot("match-defuse")) return true;
    for (CardHolder* v : hand->ActiveCardHolders())
      if (v->Card().Type == CardType::Defuse && v->Card().Id) {
        d.Defuse(*v->Card().Id);
        break;
      }
    return true;
  }
  return false;
}

void MatchAutoPlayer::TakeTurn(GameplayManager& d) {
  PlayerCardsManager* hand = table.localHand;
  if (!hand || hand->PlayingCard()) return;
  const UserGameModel& m = *d.LastGameModel();
  if (m.Game.Event && m.Game.Event->DrawnCard && IsBomb(*m.Game.Event->DrawnCard)) return;
  // The first turn waits for its picture.
  if (!Shot("match-my-turn")) return;
  ++turnMoves_;
  // Every few moves a special draw; else a kind of card it has not played yet (aimed ones
  // through the targeting panel), first in the hand; else a draw. The same hands give the
  // same moves, so a fixed deal meets the same questions every run.
  if (turnMoves_ % 4 == 2 && panels.specialDrawButton &&
      panels.specialDrawButton->gameObject().activeSelf()) {
    Click(panels.specialDrawButton);
    return;
  }
  for (CardHolder* v : hand->ActiveCardHolders()) {
    const Card& c = v->Card();
    if (turnMoves_ % 4 == 0) break;
    if (!c.Id || !c.Type || IsBomb(c) || c.Type == CardType::Defuse || played_.count(*c.Type))
      continue;
    if (c.Type == CardType::Copy &&
        (!c.CopiedType || c.CopiedType == CardType::Copy || c.CopiedType == CardType::Defuse))
      continue;
    played_.insert(*c.Type);
    if (Aimed(c)) {
      StartTask(Aim(*c.Id, v));
    } else {
      d.PlayCard(*c.Id, std::nullopt);
    }
    return;
  }
  if (DrawPile* pile = table.drawPile) pile->DrawCard();
}

// The targeting panel opens for the card; a moment later the auto-player taps a seat.
eng::Task MatchAutoPlayer::Aim(int32_t cardId, eng::Handle<CardHolder> view) {
  TargettingPanel* panel = table.targettingPanel;
  CardHolder* card = view.get();
  if (!panel || !card) co_return;
  aiming_ = true;
  auto chosen = std::make_shared<std::optional<int64_t>>();
  auto refused = std::make_shared<bool>(false);
  panel->ActivateTargettingPanel([chosen](int64_t id) { *chosen = id; },
                                 [refused] { *refused = true; }, *card);
  if (!*refused) {
    for (int i = 0; i < 4 && !Shot("match-targeting"); ++i) co_await eng::Seconds{thinkSeconds};
    co_await eng::Seconds{thinkSeconds};
    std::vector<Player*> targets;
    for (Player* seat : table.seats)
      if (seat->targetIcon && seat->targetIcon->gameObject().activeInHierarchy())
        targets.push_back(seat);
    if (!targets.empty()) Click(targets.front()->targetIcon.get());
  }
  if (panel->IsOpen()) panel->DeactivateTargettingPanel();
  aiming_ = false;
  GameplayManager* d = driver.get();
  if (d && *chosen && d->MyTurn()) d->PlayCard(cardId, *chosen);
}

}  // namespace brimble
