/*
 * Runs the opening deal as one chain of tasks and tells the subscribers when it is over, whether
 * it ran to its end or was cut short. Deal lays cards out with ToTable, feeds the hands and clears
 * the table with Back. Its last step and Disrupted both go through End, where ended_ lets the
 * callbacks run and the object be destroyed only once. Subscribe before that: End empties the
 * list.
 */
#include "match/fx/game_start_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "match/engine/card_holder.h"
#include "match/engine/cards_manager.h"
#include "match/engine/player.h"
#include "match/engine/player_cards_manager.h"
#include "match/fx/fx_kit.h"

namespace brimble {

using eng::ui::RectTransform;

void GameStartAnimation::SubscribeEnded(std::function<void()> onEnded) {
  onAnimationEnded_.push_back(std::move(onEnded));
}

void GameStartAnimation::PlayStartAnimation(const std::vector<Card>& playerCards) {
  // playing_ is not reset, so one object deals once.
  if (playing_) return;
  playing_ = true;
  StartTask(Deal(playerCards));
}

// An empty or vacant seat, or one already out, gets no cards.
bool GameStartAnimation::Takes(size_t seat) const {
  if (seat >= cardsManagers.size() || !cardsManagers[seat]) return false;
  Player* p = cardsManagers[seat]->GetPlayer();
  return p && !p->Vacant() && !p->IsDead();
}

eng::Task GameStartAnimation::ToTable(std::vector<CardsWithPositions>& places, CardType face) {
  RectTransform* pile = drawPile.get();
  for (CardsWithPositions& place : places) {
    CardHolder* h = place.holder.get();
    RectTransform* at = place.position.get();
    if (!h || !at) continue;
    h->gameObject().SetActive(true);
    if (pile) h->CardPosition().SetPosition(pile->position());
    if (cardTextures) h->SetCardTexture(cardTextures->FindTextureForCardType(face));
    eng::Tween fly = eng::ui::DoMove(h->CardPosition(), at->position(), cardDrawAnimation.Duration);
    fx::WithEase(fly, cardDrawAnimation);
    // Waiting a quarter of the flight makes the flights overlap. At 0.35 s a card leaves every
    // 0.0875 s, and the last is still in the air when this returns.
    co_await eng::Seconds{cardDrawAnimation.Duration / 4};
  }
}

eng::Task GameStartAnimation::Back(std::vector<CardsWithPositions>& places) {
  RectTransform* pile = drawPile.get();
  for (CardsWithPositions& place : places) {
    CardHolder* h = place.holder.get();
    if (!h || !h->gameObject().activeSelf() || !pile) continue;
    RectTransform& image = h->CardPosition();
    h->Rect().SetParent(&pile->gameObject(), true, 0);
    // The view now hangs under the pile and would outlive this object, so it is remembered for
    // Disrupted to remove.
    returning_.emplace_back(h);
    eng::Handle<CardHolder> view(h);
    eng::Tween fly = eng::ui::DoMove(image, pile->position(), cardReturnAnimation.Duration);
    fx::WithEase(fly, cardReturnAnimation).OnComplete([view] {
      if (CardHolder* v = view.get()) v->gameObject().Destroy();
    });
    co_await eng::Seconds{cardReturnAnimation.Duration / 3};
  }
}

// The cards are taken by value because the task goes on after the caller has returned.
eng::Task GameStartAnimation::Deal(std::vector<Card> playerCards) {
  co_await ToTable(defusePositions, CardType::Defuse);
  co_await ToTable(bombPositions, CardType::Bomb);
  co_await eng::Seconds{1};

  // One defuse per seat, the local player's own first. A hand without one deals a made-up
  // defuse to the others all the same: every seat starts with one.
  Card defuse;
  defuse.Type = CardType::Defuse;
  auto own = std::find_if(playerCards.begin(), playerCards.end(),
                          [](const Card& c) { return c.Type == CardType::Defuse; });
  if (own != playerCards.end()) defuse = *own;
  for (size_t i = 0; i < 4 && i < defusePositions.size(); ++i) {
    CardHolder* view = defusePositions[i].holder.get();
    if (!view || !Takes(i)) continue;
    view->SetCard(defuse);
    CardsManager* hand = cardsManagers[i].get();
    if (i == 0 && own == playerCards.end()) {
      // The local hand holds no defuse: its place is only put back.
      continue;
    }
    if (CardHolder* copy = hand->CopyCardDetails(*view)) hand->AddToHandAnimation(copy, 0);
    // Back skips inactive views, so a defuse that was dealt does not fly to the pile as well.
    view->gameObject().SetActive(false);
    co_await eng::Seconds{0.2};
  }
  co_await eng::Seconds{0.4};

  std::vector<Card> rest;
  for (const Card& c : playerCards)
    if (c.Type != CardType::Defuse) rest.push_back(c);
  std::stable_sort(rest.begin(), rest.end(), [](const Card& a, const Card& b) {
    int ta = a.Type ? static_cast<int>(*a.Type) : -2, tb = b.Type ? static_cast<int>(*b.Type) : -2;
    return ta < tb;
  });
  // The local hand sets the count for all seats: 7 cards left and 4 seats make 28 deals, 1.4 s at
  // 0.05 s each. Takes is asked again after each wait, since a seat may change meanwhile.
  for (const Card& card : rest) {
    for (size_t i = 0; i < cardsManagers.size(); ++i) {
      if (!Takes(i)) continue;
      CardsManager* hand = cardsManagers[i].get();
      if (auto* local = dynamic_cast<PlayerCardsManager*>(hand)) {
        local->CardDrawnInstantly(card);
      } else {
        // Other seats get a blank hidden card; the real one goes to the local hand only.
        Card hidden;
        hidden.Hidden = true;
        hand->CardDrawn(hidden);
      }
      co_await eng::Seconds{0.05};
    }
  }
  co_await eng::Seconds{0.4};

  // The places are cleared in the opposite order to the one they were laid in, bombs before
  // defuses.
  std::reverse(defusePositions.begin(), defusePositions.end());
  std::reverse(bombPositions.begin(), bombPositions.end());
  co_await Back(bombPositions);
  co_await Back(defusePositions);
  // End stops the tasks and destroys the object, so nothing may follow it here.
  End();
}

void GameStartAnimation::Disrupted() {
  if (ended_) return;
  // Views flying back to the pile have left this object: they go with it.
  for (const auto& view : returning_)
    if (CardHolder* v = view.get()) v->gameObject().Destroy();
  End();
}

void GameStartAnimation::End() {
  if (ended_) return;
  ended_ = true;
  StopAllTasks();
  // The list is moved out first, so a callback that subscribes again cannot disturb the loop.
  std::vector<std::function<void()>> ended = std::move(onAnimationEnded_);
  onAnimationEnded_.clear();
  for (auto& f : ended)
    if (f) f();
  gameObject().Destroy();
}

}  // namespace brimble
