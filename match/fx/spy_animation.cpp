/*
 * Shows a spy action in one of three views over a shared backdrop and closes by itself.
 * CardsSpied, YouWereSpied and SomeoneWasSpied each call Opening, fill their own panel and start
 * Closing, which holds the view, fades it and deactivates the object. OnDisable then hides the
 * three panels, so the next view doesn't open on top of an old one. The local row may be lent to
 * the overlay meanwhile, and PutRowBack returns it.
 */
#include "match/fx/spy_animation.h"

#include <algorithm>

#include "engine/clip/clip_player.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "match/engine/card_holder.h"
#include "match/engine/cards_manager.h"
#include "match/engine/hide_later.h"
#include "match/engine/player.h"
#include "match/engine/player_cards_manager.h"
#include "match/fx/fx_kit.h"

namespace brimble {

using eng::ui::Color;

namespace {

void SetShown(const eng::Handle<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->SetActive(on);
}

void SetPlayer(AvatarHolder* avatar, eng::ui::Text* name, Player& p) {
  if (avatar) avatar->SetAvatar(p.Avatar(), p.Crown());
  if (name) name->SetText(p.DisplayName());
}

// Sets the starting alpha at once and then tweens to the final one, so an icon doesn't flash at
// its old opacity. It walks the active holders, so the hand must be filled first.
void FadeIcons(CardsManager& hand, float from, float to, float seconds) {
  for (CardHolder* h : hand.ActiveCardHolders())
    if (eng::ui::RawImage* icon = h->cardIcon.get()) {
      icon->SetColor(Color::White().WithAlpha(from));
      eng::ui::DoFade(*icon, to, seconds);
    }
}

// Closing looks at both hands whichever view is open. This test passes over a hand that isn't
// active in the hierarchy.
bool Usable(CardsManager* hand) {
  return hand && hand->isActiveAndEnabled() && hand->gameObject().activeInHierarchy();
}

}  // namespace

// Spy.

void SpyAnimation::Awake() {
  image_ = eng::Handle<eng::ui::Image>(gameObject().GetComponent<eng::ui::Image>());
}

void SpyAnimation::HideAfter(float seconds) {
  StartHidingLater(*this, *this, seconds);
}

void SpyAnimation::Opening() {
  gameObject().SetActive(true);
  if (eng::ui::Image* bg = image_.get()) {
    bg->SetColor(Color{0, 0, 0, 0});
    eng::ui::DoFade(*bg, 0.8f, 0.8f);
  }
}

void SpyAnimation::CardsSpied(const std::vector<Card>& cards) {
  fx::PlaySound(AudioName::Spy);
  Opening();
  if (eng::ui::Image* panel = playerSpyingPanel.get()) {
    panel->gameObject().SetActive(true);
    panel->SetColor(Color::White().WithAlpha(0));
    eng::ui::DoFade(*panel, 1, 0.8f);
  }
  // The hand is reused between calls, so cards from an earlier spying are removed before the new
  // ones go in.
  if (CardsManager* hand = cardsManager.get()) {
    while (hand->CardCount() > 0) hand->RemoveCardFromHand(0);
    for (const Card& card : cards)
      if (CardHolder* h = hand->AddCardToHand(card); h && cardTextures)
        h->SetCardTexture(cardTextures->FindTextureForCardType(card.Type.value_or(CardType::None)));
    std::vector<CardHolder*> sorted = hand->ActiveCardHolders();
    // The sort is stable: types 3, 1, 3 become 1, 3, 3 with the two 3s in the order they came. An
    // untyped card counts as CardType::None. The layout call has to follow SetActiveCardHolders to
    // use the new order.
    std::stable_sort(sorted.begin(), sorted.end(), [](CardHolder* a, CardHolder* b) {
      return static_cast<int>(a->Card().Type.value_or(CardType::None)) <
             static_cast<int>(b->Card().Type.value_or(CardType::None));
    });
    hand->SetActiveCardHolders(std::move(sorted));
    hand->ReOrderCards(true);
    FadeIcons(*hand, 0, 1, 0.8f);
  }
  StartTask(Closing());
}

void SpyAnimation::YouWereSpied(Player& spier) {
  fx::PlaySound(AudioName::Spy);
  // The row moves under this object for as long as the overlay shows. PutRowBack undoes it, both
  // at the normal end and on an interruption.
  if (PlayerCardsManager* local = playerCardsManager.get())
    if (eng::ui::RectTransform* row = local->HandOfCards()) row->SetParent(&gameObject(), true);
  Opening();
  SetShown(playerGettingSpiedPanel, true);
  SetPlayer(playerSpierAvatar.get(), playerSpierName.get(), spier);
  StartTask(Closing());
}

void SpyAnimation::SomeoneWasSpied(Player& spier, Player& spied, int cardCount) {
  fx::PlaySound(AudioName::Spy);
  Opening();
  SetShown(othersSpyingThemselvesPanel, true);
  SetPlayer(spierAvatar.get(), spierName.get(), spier);
  SetPlayer(spiedAvatar.get(), spiedName.get(), spied);
  if (CardsManager* hand = spiedManager.get()) {
    hand->gameObject().SetActive(true);
    // Onlookers get a number and no faces, so the hand is built from the count alone.
    hand->ChangeCards(cardCount, false);
    hand->ReOrderCards(0, false);
    FadeIcons(*hand, 0, 1, 0.4f);
  }
  StartTask(Closing());
}

// With a backdrop the view lasts 7 s plus the 0.8 s fade, 7.8 s in all. The backdrop's fade is the
// one awaited; the others run beside it and take no longer.
eng::Task SpyAnimation::Closing() {
  isPlaying_ = true;
  co_await eng::Seconds{kHold};
  if (CardsManager* hand = spiedManager.get(); Usable(hand)) FadeIcons(*hand, 1, 0, 0.4f);
  if (CardsManager* hand = cardsManager.get(); Usable(hand)) FadeIcons(*hand, 1, 0, 0.8f);
  if (eng::ui::Image* panel = playerSpyingPanel.get();
      panel && panel->gameObject().activeInHierarchy())
    eng::ui::DoFade(*panel, 0, 0.8f);
  if (eng::ui::Image* bg = image_.get()) co_await eng::ui::DoFade(*bg, 0, 0.8f);
  PutRowBack();
  // Cleared first, so the OnDisable that follows doesn't return the row a second time or cut the
  // sound.
  isPlaying_ = false;
  gameObject().SetActive(false);
}

void SpyAnimation::PutRowBack() {
  if (PlayerCardsManager* local = playerCardsManager.get()) local->ReturnToOriginalParent();
}

void SpyAnimation::OnDisable() {
  if (isPlaying_) {
    isPlaying_ = false;
    PutRowBack();
    fx::StopSound(AudioName::Spy, 0.4f);
  }
  // From here on the cleanup also runs after a normal end, because Closing fades the panels but
  // leaves them active.
  if (eng::ui::Image* bg = image_.get()) eng::ui::KillTweens(*bg);
  if (eng::ui::Image* panel = playerSpyingPanel.get()) {
    eng::ui::KillTweens(*panel);
    panel->gameObject().SetActive(false);
  }
  SetShown(othersSpyingThemselvesPanel, false);
  SetShown(playerGettingSpiedPanel, false);
}

}  // namespace brimble
