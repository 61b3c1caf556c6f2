/*
 * Keeps an opponent's hand on show by moving card views between a pool and the active list and
 * fanning the active ones. Snapshots are reduced to a count, while a play or a gift names a card,
 * which a randomly chosen held view then takes on. Views in flight to the discard pile and drawn
 * bombs not yet revealed stay in the active list but are left out of the counts. Changes ask for a
 * layout through ReOrderCards, and a LayoutBatch holds these requests back so that several changes
 * lay the hand out once.
 */
#include "match/engine/cards_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "match/engine/card_identity.h"
#include "match/engine/discard_pile.h"
#include "match/engine/draw_pile.h"
#include "match/engine/fan_layout.h"
#include "match/engine/hand_log_lines.h"
#include "match/engine/hierarchy_position.h"
#include "match/engine/player.h"
#include "platform/json/json.h"

namespace brimble {

using eng::ui::RectTransform;

void CardsManager::Awake() {
  RecordHome();
}

// Home is taken once, before the first move away, since both returns use it. The rotation is the
// world one, which the tweened ReturnToOriginalPosition has to convert for a local turn.
void CardsManager::RecordHome() {
  if (homeRecorded_) return;
  RectTransform& r = Rect();
  originalAnchoredPosition_ = r.anchoredPosition();
  originalRotation_ = r.eulerAngles();
  homeRecorded_ = true;
}

std::shared_ptr<eng::render::Texture> CardsManager::Face(CardType type) const {
  return cardTextures ? cardTextures->FindTextureForCardType(type) : nullptr;
}

void CardsManager::Play(MatchSound sound) {
  if (MatchAudioLink* a = audio.get()) a->Play(sound, false);
}

int CardsManager::IndexOf(const CardHolder* holder) const {
  auto it = std::find(activeCardHolders_.begin(), activeCardHolders_.end(), holder);
  return it == activeCardHolders_.end() ? -1 : static_cast<int>(it - activeCardHolders_.begin());
}

// Pool.

CardHolder* CardsManager::AddCardToHand(const Card& card) {
  // No view is created when the pool runs out, so callers have to handle null.
  if (inactiveCardHolders.empty()) {
    eng::Log::Info(kHandPoolEmpty);
    return nullptr;
  }
  CardHolder* view = inactiveCardHolders.front();
  view->SetCard(card);
  // An opponent's cards show their backs (a view from the pool may still show a face).
  view->SetCardTexture(Back());
  view->AllowRotation = true;
  inactiveCardHolders.erase(inactiveCardHolders.begin());
  activeCardHolders_.push_back(view);
  view->gameObject().SetActive(true);
  // BombResulted and BombPlaced hide this view later.
  lastAddedCard = view;
  return view;
}

// Passing false for withDisabling leaves the view visible and where it is, though it is already in
// the pool; BurnCards needs this for views still burning.
void CardsManager::RemoveCardFromHand(CardHolder& cardHolder, bool reorder, bool withDisabling) {
  auto it = std::find(activeCardHolders_.begin(), activeCardHolders_.end(), &cardHolder);
  if (it == activeCardHolders_.end()) {
    eng::Log::Error(std::string(kCardNotInHand) + platform::json::ToJson(cardHolder.Card()));
    return;
  }
  activeCardHolders_.erase(it);
  inactiveCardHolders.push_back(&cardHolder);
  if (withDisabling) {
    // Switched off first, as that ends its tweens through OnDisable; the zero-second return then
    // puts it home with nothing left to pull it away.
    cardHolder.gameObject().SetActive(false);
    cardHolder.ReturnToOriginalPosition(0);
  }
  if (reorder) ReOrderCards(true);
}

void CardsManager::RemoveCardFromHand(int cardIndex) {
  if (cardIndex < 0 || cardIndex >= CardCount()) return;
  RemoveCardFromHand(*activeCardHolders_[static_cast<size_t>(cardIndex)], true, true);
}

// The views of this hand show backs, so any counted one can stand for the named card: a random one
// takes on `card` and stays in the active list. With none held, a view comes from the pool, or
// null if that is empty.
CardHolder* CardsManager::TakeRandomView(const Card& card) {
  std::vector<CardHolder*> held;
  for (CardHolder* v : activeCardHolders_)
    if (!Uncounted(v)) held.push_back(v);
  if (held.empty()) return AddCardToHand(card);
  int i = engine().random().Range(0, static_cast<int>(held.size()));
  CardHolder* view = held[static_cast<size_t>(i)];
  view->SetCard(card);
  return view;
}

// Layout.

float CardsManager::StepFor(float areaWidth) const {
  if (activeCardHolders_.empty()) return maximumCardRotationDifference;
  float cardWidth = activeCardHolders_.front()->CardPosition().rect().width;
  return FanStep(areaWidth, cardWidth, Rect().localScale().x, CardCount(),
                 minimumCardRotationDifference, maximumCardRotationDifference);
}

void CardsManager::LayOut(float areaWidth, bool onlyRotatable) {
  float d = StepFor(areaWidth);
  // Spreads the fan evenly about zero: five cards with a step of 10 get 20, 10, 0, -10 and -20. A
  // single card gets 0.
  float a = d * static_cast<float>(CardCount() - 1) / 2;
  for (int i = 0; i < CardCount(); ++i) {
    CardHolder* view = activeCardHolders_[static_cast<size_t>(i)];
    if (!view->AllowRotation) {
      // A drawn card still on its way (a bomb being shown) keeps to its flight; the local fan
      // also leaves its angle out.
      if (!onlyRotatable) a -= d;
      continue;
    }
    view->gameObject().SetActive(true);
    // The return puts the view at sibling index i, which is where moving it to the end first
    // would have led as well; turn and return move different values, in either order.
    view->ReturnToOriginalPosition(cardDrawDuration, i, ease, {});
    view->TurnTo(a, cardSortDuration, ease);
    a -= d;
  }
}

// Only the outermost batch lays out, and only if a layout was asked for meanwhile. The flags are
// cleared first, so the next batch starts fresh.
CardsManager::LayoutBatch::~LayoutBatch() {
  if (--hand_.batchDepth_ > 0 || !hand_.layoutHeld_) return;
  hand_.layoutHeld_ = false;
  hand_.ReOrderCards(std::exchange(hand_.resetHeld_, false));
}

bool CardsManager::HoldLayout(bool withReseting) {
  if (batchDepth_ == 0) return false;
  layoutHeld_ = true;
  // A single request for a reset is enough to make the held layout reset.
  resetHeld_ = resetHeld_ || withReseting;
  return true;
}

void CardsManager::ReOrderCards(bool withReseting) {
  if (HoldLayout(withReseting)) return;
  if (activeCardHolders_.empty()) return;
  if (withReseting) ResetToDefault();
  LayOut(Rect().rect().width, false);
}

void CardsManager::ReOrderCards(float duration, bool withReseting) {
  // A direct layout reads the durations while it starts its tweens, so they can go back straight
  // after the call.
  float sort = cardSortDuration, draw = cardDrawDuration;
  cardSortDuration = duration;
  cardDrawDuration = duration;
  ReOrderCards(withReseting);
  cardSortDuration = sort;
  cardDrawDuration = draw;
}

void CardsManager::ReOrderCards(float duration) {
  ReOrderCards(duration, true);
}

void CardsManager::ReOrderCards(float minimumRotation, float maximumRotation, float duration) {
  float lo = minimumCardRotationDifference, hi = maximumCardRotationDifference;
  float sort = cardSortDuration;
  minimumCardRotationDifference = minimumRotation;
  maximumCardRotationDifference = maximumRotation;
  cardSortDuration = duration;
  ReOrderCards(true);
  minimumCardRotationDifference = lo;
  maximumCardRotationDifference = hi;
  cardSortDuration = sort;
}

// The hand's own parent and place come first, so the views are attached to a hand already at home.
// Pool views are brought back too, and hidden.
void CardsManager::ResetToDefault() {
  ReturnToOriginalParent();
  ReturnToOriginalPosition();
  for (CardHolder* view : activeCardHolders_) {
    if (view->gameObject().parent() != &gameObject()) view->Rect().SetParent(&gameObject(), true);
    view->gameObject().SetActive(true);
  }
  for (CardHolder* view : inactiveCardHolders) {
    if (view->gameObject().parent() != &gameObject()) view->Rect().SetParent(&gameObject(), true);
    view->gameObject().SetActive(false);
  }
}

void CardsManager::ReturnToOriginalParent() {
  eng::GameObject* home = originalParent.get();
  if (home && gameObject().parent() != home) Rect().SetParent(home, true);
}

void CardsManager::ReturnToOriginalPosition(float duration) {
  RecordHome();
  ReturnToOriginalParent();
  eng::ui::DoAnchorPos(Rect(), originalAnchoredPosition_, duration);
  Vec3 target = originalRotation_;
  // The tween works on the local rotation, so the parent's angles come off the recorded world
  // angles: home at 180 under a parent at 90 ends at 90.
  if (RectTransform* parent = Rect().parent()) target = target - parent->eulerAngles();
  eng::ui::DoLocalRotate(Rect(), target, duration);
}

void CardsManager::ReturnToOriginalPosition() {
  RecordHome();
  ReturnToOriginalParent();
  Rect().SetAnchoredPosition(originalAnchoredPosition_);
  Rect().SetEulerAngles(originalRotation_);
}

// Snapshot counts.

void CardsManager::ChangeCards(const std::vector<Card>& cards) {
  ChangeCards(static_cast<int>(cards.size()), true);
}

bool CardsManager::IsFlying(const CardHolder* view) const {
  return std::find(flying_.begin(), flying_.end(), view) != flying_.end();
}

// A played card in flight has already left the hand and an unrevealed bomb hasn't joined it, so a
// snapshot count is compared without either.
bool CardsManager::Uncounted(const CardHolder* view) const {
  return IsFlying(view) || IsBombBeingDrawn(*view);
}

// AllowRotation tells the two states of a bomb apart: CheckForBomb clears it, RevealBomb sets it.
bool CardsManager::IsBombBeingDrawn(const CardHolder& view) {
  return IsBomb(view.Card()) && !view.AllowRotation;
}

int CardsManager::HeldCardCount() const {
  return CardCount() -
         static_cast<int>(std::count_if(activeCardHolders_.begin(), activeCardHolders_.end(),
                                        [this](const CardHolder* v) { return Uncounted(v); }));
}

void CardsManager::ChangeCards(int cardCount, bool withAnimation) {
  // Removals and animated additions below each ask for a layout; the batch turns them into one,
  // run when this returns.
  LayoutBatch batch(*this);
  // Needed by the loop below: with a negative target it would go on with no view left to remove.
  cardCount = std::max(cardCount, 0);
  while (HeldCardCount() > cardCount) {
    auto it = std::find_if(activeCardHolders_.begin(), activeCardHolders_.end(),
                           [this](const CardHolder* v) { return !Uncounted(v); });
    RemoveCardFromHand(static_cast<int>(it - activeCardHolders_.begin()));
  }
  // With three held and a target of five, two hidden placeholders are added, or fewer if the pool
  // runs out.
  int missing = cardCount - HeldCardCount();
  for (int i = 0; i < missing; ++i) {
    Card placeholder;
    placeholder.Hidden = true;
    CardHolder* view = AddCardToHand(placeholder);
    if (!view) break;
    if (withAnimation) AddToHandAnimation(view, 0);
  }
  auto back = Back();
  for (CardHolder* view : activeCardHolders_) {
    if (Uncounted(view)) continue;  // keeps its face until it lands
    view->gameObject().SetActive(true);
    view->SetCardTexture(back);
  }
  for (CardHolder* view : inactiveCardHolders) view->gameObject().SetActive(false);
  if (withAnimation) ReOrderCards(true);
}

void CardsManager::AddToHandAnimation(CardHolder* holder, float delay) {
  if (!holder) return;
  if (delay != 0) {
    StartTask(AddToHandLater(holder, delay));
    return;
  }
  int index = IndexOf(holder);
  // The view may have left the hand during the delay.
  if (index < 0) return;
  holder->ReturnToOriginalPosition(cardDrawDuration, index, ease, {});
  ReOrderCards(true);
}

// Takes a handle, as the view can go away during the wait, and passes a delay of 0 so that the
// second call lands the card and doesn't wait again.
eng::Task CardsManager::AddToHandLater(eng::Handle<CardHolder> holder, float delay) {
  co_await eng::Seconds{delay};
  if (CardHolder* h = holder.get()) AddToHandAnimation(h, 0);
}

// Draws.

void CardsManager::CardDrawn(const Card& card) {
  CardHolder* view = AddCardToHand(card);
  if (!view) return;
  Vec3 start = drawPile ? drawPile->Rect().position() : view->CardPosition().position();
  DrawCardAnimation(*view, start);
  // A bomb stops here, turning over where it was drawn, and doesn't fly into the fan.
  if (CheckForBomb(*view)) return;
  AddToHandAnimation(view, 0);
  Play(MatchSound::CardPlace);
}

// Takes the card by value, as the caller's reference may be gone when the wait ends.
eng::Task CardsManager::DrawLater(Card card) {
  co_await eng::Seconds{1.0};
  CardDrawn(card);
}

void CardsManager::CardDrawnFromBottom(const Card& card) {
  StartTask(DrawLater(card));
}

void CardsManager::DrawCardAnimation(CardHolder& holder, Vec3 startingPosition) {
  float s = 1;
  if (DrawPile* pile = drawPile.get()) {
    float hand = Rect().lossyScale().x;
    // The picture hangs under the hand but should look as large as on the pile: a pile at 1.2 and
    // a hand at 0.8 give 1.5. A hand scaled to 0 keeps 1.
    if (hand != 0) s = pile->Rect().lossyScale().x / hand;
  }
  holder.Rect().SetLocalEulerAngles({0, 0, 0});
  holder.CardPosition().SetPosition({startingPosition.x, startingPosition.y, 0});
  holder.DoDrawRotate(drawStartingRotation, cardDrawDuration / 3, ease, {});
  holder.DoDrawScale(s, cardDrawDuration / 3, ease, {});
}

void CardsManager::DrawFromBottomAnimation(CardHolder& holder) {
  DrawPile* pile = drawPile.get();
  float s = 1;
  Vec3 start = holder.CardPosition().position();
  if (pile) {
    float hand = Rect().lossyScale().x;
    if (hand != 0) s = pile->Rect().lossyScale().x / hand;
    start = pile->Rect().position();
  }
  // 300 canvas units above the pile.
  float up = 300;
  // World units depend on the canvas scale: at 0.5 the 300 become 150.
  if (eng::ui::Canvas* canvas = eng::ui::Canvas::Of(gameObject())) up *= canvas->scaleFactor();
  holder.Rect().SetLocalEulerAngles({0, 0, 0});
  holder.CardPosition().SetPosition(start);
  holder.GoToPosition({start.x, start.y + up, start.z}, cardDrawDuration / 3, ease, {});
  holder.DoDrawRotate(drawStartingRotation, cardDrawDuration / 3, ease, {});
  holder.DoDrawScale(s, cardDrawDuration / 3, ease, {});
}

// Bombs.

bool CardsManager::CheckForBomb(CardHolder& holder) {
  if (!IsBomb(holder.Card())) return false;
  // The bomb is the presentation's until it is revealed: no snapshot count or fan takes it.
  holder.AllowRotation = false;
  eng::Handle<CardHolder> view(&holder);
  float half = bombDrawAnimation.Duration;
  auto face = Face(CardType::Bomb);
  auto handOver = eng::BindAlive(this, [view](CardsManager* hand) {
    if (CardHolder* h = view.get()) hand->HandOverBomb(*h);
  });
  // Both halves take the full Duration, so the turn lasts twice that; the bomb's face first
  // appears when the card is edge-on.
  holder.Flip(0, half, Back(), eng::BindAlive(&holder, [half, face, handOver](CardHolder* h) {
                h->FlipBack(0, half, face, handOver);
              }));
  Play(MatchSound::Shock);
  return true;
}

void CardsManager::HandOverBomb(CardHolder& bomb) {
  // A result that came while the bomb was still turning over has taken it out already.
  if (IndexOf(&bomb) < 0 || !IsBombBeingDrawn(bomb)) return;
  eng::Handle<CardHolder> view(&bomb);
  if (BombPresentationLink* presentation = bombBurnAnimation.get()) {
    presentation->BombReceived(bomb, eng::BindAlive(this, [view](CardsManager* m) {
                                 if (CardHolder* v = view.get()) m->RevealBomb(*v);
                               }));
    return;
  }
  // Without the presentation the bomb stays on show, face up where it was drawn, until its
  // result.
  heldBomb_ = view;
}

// The flag goes up first, so the bomb is an ordinary view again when it returns to the pool. A
// view that has left the hand already is only unmarked, not removed twice.
void CardsManager::RevealBomb(CardHolder& bomb) {
  bomb.AllowRotation = true;
  if (heldBomb_.get() == &bomb) heldBomb_ = nullptr;
  if (IndexOf(&bomb) >= 0) RemoveCardFromHand(bomb, true, true);
}

void CardsManager::RevealHeldBomb() {
  if (bombBurnAnimation) return;  // the presentation reveals its own
  // Collected first, because RevealBomb takes views out of the list this loop runs over.
  std::vector<CardHolder*> bombs;
  for (CardHolder* view : activeCardHolders_)
    if (IsBombBeingDrawn(*view)) bombs.push_back(view);
  for (CardHolder* view : bombs) RevealBomb(*view);
  heldBomb_ = nullptr;
}

void CardsManager::BombResulted(const std::optional<Card>& defusedCard,
                                std::optional<Countdown> defusedDuration) {
  RevealHeldBomb();
  bool defused = defusedCard.has_value();
  auto onEnd = eng::BindAlive(this, [defused, defusedDuration](CardsManager* hand) {
    if (hand->lastAddedCard) hand->lastAddedCard->gameObject().SetActive(false);
    if (!defused) return;
    OpponentPlaceBombLink* place = hand->npcBombAnimationHandler.get();
    Player* seat = hand->player.get();
    if (place && seat) place->OpenPanel(defusedDuration, *seat);
  });
  BombPresentationLink* bomb = bombBurnAnimation.get();
  if (bomb) bomb->BombResulted(defused, onEnd);
  if (defused) CardPlayed(*defusedCard, nullptr);
  // With a presentation wired, that link gets onEnd and decides when it runs; otherwise it runs
  // here, once the defuse has been played.
  if (!bomb) onEnd();
}

void CardsManager::BombPlaced() {
  if (lastAddedCard) lastAddedCard->gameObject().SetActive(false);
  if (OpponentPlaceBombLink* place = npcBombAnimationHandler.get()) place->ShowAnimation();
}

void CardsManager::Exploded() {
  if (Player* seat = player.get()) seat->Killed();
}

// Plays.

void CardsManager::CardPlayed(const Card& card, Player* target) {
  CardHolder* view = TakeRandomView(card);
  if (!view) return;
  CardPlayed(*view, target, {});
}

void CardsManager::CardPlayed(CardHolder& holder, Player* target, Action onComplete) {
  Play(MatchSound::CardPlace);
  // A draw or return still under way would pull against the flight.
  holder.KillTweens();
  Player* seat = player.get();
  if (seat) seat->StopRemainingTimeBar();
  if (target) {
    const Card& c = holder.Card();
    // A copy card that copies Favor opens the panel as well.
    bool favor = c.Type == CardType::Favor || c.CopiedType == CardType::Favor;
    if (favor && seat)
      if (FavorPanelLink* favorPanel = favorManager.get())
        favorPanel->ShowFavorPanel(*seat, *target);
    CardPlayed(holder, nullptr, {});
    return;
  }
  DiscardPile* pile = discardPile.get();
  eng::ui::RawImage* image = pile ? pile->GetRandomCardImageHolder() : nullptr;
  const Card card = holder.Card();
  // A card without a type uses the None entry, the card back.
  auto texture = Face(card.Type.value_or(CardType::None));
  if (card.Type == CardType::Copy && card.CopiedType) {
    texture = Face(CardType::Copied);
    if (eng::ui::RawImage* copied = holder.CopiedIcon()) {
      copied->SetTexture(Face(*card.CopiedType));
      copied->gameObject().SetActive(true);
    }
  }
  eng::Handle<CardHolder> view(&holder);
  eng::Handle<eng::ui::RawImage> landing(image);
  auto arrive =
      eng::BindAlive(this, [view, landing, texture, card, onComplete](CardsManager* hand) {
        CardHolder* h = view.get();
        if (!h) return;
        // Taken off the list before the removal, so the view counts as an ordinary one again when
        // it is pooled and reused.
        std::erase(hand->flying_, h);
        RestoreParent(h->gameObject());
        RestoreSiblingIndex(h->gameObject());
        eng::ui::RawImage* img = landing.get();
        DiscardPile* discard = hand->discardPile.get();
        if (img && discard) {
          img->SetTexture(texture);
          discard->ShowImage(*img, card.CopiedType);
        }
        if (eng::ui::RawImage* copied = h->CopiedIcon()) copied->gameObject().SetActive(false);
        h->SetCardTexture(hand->Back());
        int index = hand->IndexOf(h);
        if (index >= 0) {
          hand->RemoveCardFromHand(index);
        } else {
          hand->RemoveCardFromHand(*h, true, true);
        }
        hand->ReOrderCards(true);
        if (onComplete) onComplete();
      });
  // With no pile or landing picture there is nowhere to fly, so the same landing steps run at once
  // and the view is never listed as flying.
  if (!pile || !image) {
    arrive();
    return;
  }
  flying_.push_back(&holder);
  // Stored before the view moves under the pile, as landing puts it back under this parent and at
  // this index.
  StoreHierarchyPosition(holder.gameObject());
  holder.Rect().SetLocalScale(1.0f);
  holder.CardPosition().SetLocalScale(1.0f);
  holder.Rect().SetParent(&pile->gameObject(), true);
  holder.Rect().SetAsLastSibling();
  float hand = Rect().lossyScale().x;
  // The same ratio as for a draw, here as the size to end at.
  float endingScale = hand != 0 ? pile->Rect().lossyScale().x / hand : 1;
  holder.DoCardPlayedAnimation({0, 0, 0}, image->rectTransform().position(), endingScale,
                               cardDrawDuration, texture, ease, arrive);
}

void CardsManager::FavorCardReceived(CardHolder& cardHolder) {
  // Takes a view from this hand's own pool; the giver's view is just read and goes back to the
  // giver's pool.
  AddCardToHand(cardHolder.Card());
  ReOrderCards(true);
}

void CardsManager::GaveCardForFavor(const Card& card, Player& receivingPlayer) {
  if (FavorPanelLink* favorPanel = favorManager.get()) favorPanel->PlayNPCCardGivenAnimation();
  if (HeldCardCount() == 0) return;  // nothing shown to give; the next snapshot settles it
  CardHolder* view = TakeRandomView(card);
  if (!view) return;
  if (CardsManager* receiver = receivingPlayer.GetCardsManager())
    receiver->FavorCardReceived(*view);
  RemoveCardFromHand(*view, true, true);
}

// Burns.

void CardsManager::BurnCards(const std::vector<Card>& cards) {
  size_t count = cards.size();
  if (count > activeCardHolders_.size()) {
    eng::Log::Error(kBurnMoreThanHeld);
    count = activeCardHolders_.size();
  }
  std::vector<CardHolder*> candidates;
  for (CardHolder* v : activeCardHolders_)
    if (!Uncounted(v)) candidates.push_back(v);
  // Flights and unrevealed bombs can't burn: of six views with one in flight, five are candidates,
  // and a request for six burns five.
  count = std::min(count, candidates.size());
  std::vector<CardHolder*> picked;
  for (size_t i = 0; i < count; ++i) {
    int k = engine().random().Range(0, static_cast<int>(candidates.size()));
    picked.push_back(candidates[static_cast<size_t>(k)]);
    // Erased so that no view is picked twice.
    candidates.erase(candidates.begin() + k);
  }
  for (CardHolder* view : picked) {
    RemoveCardFromHand(*view, false, false);
    view->CardPosition().SetLocalScale(1.0f);
  }
  auto onEnd = eng::BindAlive(this, [](CardsManager* hand) { hand->ReOrderCards(true); });
  if (CardBurnLink* burn = cardBurnAnimation.get()) {
    // The views are already out of the active list; the gap closes when the link calls onEnd.
    burn->BurnCards(picked, *this, onEnd);
    return;
  }
  for (CardHolder* view : picked) view->gameObject().SetActive(false);
  onEnd();
}

// Copies.

CardHolder* CardsManager::CopyCardDetails(const Card& card, Vec3 position, Vec3 rotation,
                                          Vec3 lossyScale) {
  CardHolder* view = AddCardToHand(card);
  if (!view) return nullptr;
  RectTransform& cp = view->CardPosition();
  cp.SetPosition(position);
  cp.SetEulerAngles(rotation);
  Vec3 now = cp.lossyScale(), local = cp.localScale();
  // Scales the local value by the ratio of wanted to present world scale: wanting 0.5 at a present
  // 1 with local 2 gives 1. A present 0 keeps the local value.
  auto axis = [](float want, float have, float l) { return have != 0 ? want / have * l : l; };
  cp.SetLocalScale(Vec3{axis(lossyScale.x, now.x, local.x), axis(lossyScale.y, now.y, local.y),
                        axis(lossyScale.z, now.z, local.z)});
  return view;
}

CardHolder* CardsManager::CopyCardDetails(CardHolder& holder) {
  RectTransform& from = holder.CardPosition();
  return CopyCardDetails(holder.Card(), from.position(), from.eulerAngles(), from.lossyScale());
}

// Death.

void CardsManager::Killed() {
  auto fade = [](CardHolder* view) {
    if (eng::ui::RawImage* icon = view->cardIcon.get()) eng::ui::DoFade(*icon, 0, 0.8f);
    if (eng::ui::RawImage* copied = view->copiedIcon.get()) eng::ui::DoFade(*copied, 0, 0.8f);
  };
  for (CardHolder* view : activeCardHolders_) fade(view);
  // Pool views fade too, since one taken out without disabling can still be on screen.
  for (CardHolder* view : inactiveCardHolders) fade(view);
  if (eng::GameObject* home = originalParent.get()) Rect().SetParent(home, true, 0);
  gameObject().SetAsFirstSibling();
}

}  // namespace brimble
