#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "foundation/net/result_codes.h"
#include "match/engine/countdown.h"
#include "match/engine/match_models.h"

// What the match views need of parts of the match that are built elsewhere: the driver, the
// sounds, the local hand's notice and the effect presentations. Each is a small interface that
// the real component implements; the views hold it through a Link and treat a missing one as
// "nothing to show".
namespace brimble {

class CardHolder;
class CardsManager;
class Player;

// A weak reference to an interface implemented by a scene object: reads as null once the
// object is destroyed.
template <class I>
class Link {
 public:
  Link() = default;
  template <class T>
  Link(T* object) {  // NOLINT: implicit, like a pointer
    if (object) {
      ptr_ = object;
      alive_ = object->AliveToken();
    }
  }
  I* get() const { return alive_.expired() ? nullptr : ptr_; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  I* ptr_ = nullptr;
  std::weak_ptr<char> alive_;
};

// The match driver (GameplayManager) as the seats and piles see it.
class MatchDriverLink {
 public:
  virtual ~MatchDriverLink() = default;
  // The local player may act now.
  virtual bool MyTurn() const = 0;
  // Sends a draw when the rules allow it (on turn, at most once a second); off turn it shows
  // the not-your-turn notice and runs onFail. Either action may be empty.
  virtual void AskToDrawCard(std::function<void()> onSuccess, std::function<void()> onFail) = 0;
  // A burned-avatar picture for a seat that dies; no two seats of a match get the same one.
  virtual std::shared_ptr<eng::render::Texture> GetBurnedAvatar() = 0;
};

// Sound effects by the clip names of the audio table.
enum class MatchSound : int32_t {
  CardDraw = 4,
  CardPlace = 5,
  CountDown = 6,
  SeeTheFuture = 21,
  CardTap = 22,
  Shock = 24,
  FavorSound = 28,
  PickAndObserve = 29,
};

class MatchAudioLink {
 public:
  virtual ~MatchAudioLink() = default;
  virtual void Play(MatchSound sound, bool loop) = 0;
  virtual bool IsPlaying(MatchSound sound) const = 0;
  virtual void Stop(MatchSound sound) = 0;
};

// The local hand's one-line notice (PlayerCardsManager).
class HandNoticeLink {
 public:
  virtual ~HandNoticeLink() = default;
  virtual void ShowInvalidActionNotice(std::string_view text, bool permanent) = 0;
  // Starts the notice's fade unless one is remembered (after a permanent notice).
  virtual void FadeNoticeIfHeld() = 0;
};

// A presentation or panel that a snapshot or the match's end puts away. Hiding stops its tasks
// and sounds and gives back every view it borrowed.
class HideableEffect {
 public:
  virtual ~HideableEffect() = default;
  virtual bool IsShown() const = 0;
  virtual void Hide() = 0;
  // Hides it after `seconds`, as a task of its own, so that a new opening in between cancels
  // the hiding.
  virtual void HideAfter(float seconds) = 0;
};

// A seat's bomb presentation (BombBurnAnimation).
class BombPresentationLink {
 public:
  virtual ~BombPresentationLink() = default;
  virtual void BombReceived(CardHolder& bomb, std::function<void()> onBombReveal) = 0;
  virtual void BombResulted(bool defused, std::function<void()> onComplete) = 0;
  virtual void AddSkipDuration(float seconds) = 0;
  virtual void Hide() = 0;
};

// The presentation of an opponent hiding a defused bomb.
class OpponentPlaceBombLink : public HideableEffect {
 public:
  virtual void ShowAnimation() = 0;
  virtual void OpenPanel(std::optional<Countdown> window, Player& player) = 0;
};

// The burn-same presentation (CardBurnAnimation).
class CardBurnLink : public HideableEffect {
 public:
  virtual void BurnCards(std::vector<CardHolder*> views, CardsManager& hand,
                         std::function<void()> onEnd) = 0;
};

// The favor panel (FavorManager).
class FavorPanelLink : public HideableEffect {
 public:
  virtual void ShowFavorPanel(Player& asker, Player& giver) = 0;
  // The opponent-gives presentation; it runs as a task of the panel.
  virtual void PlayNPCCardGivenAnimation() = 0;
  // The local player's card leaves through the panel; `done` runs once when the presentation
  // is over or cut short, so that the card always reaches the asker.
  virtual void FavorCardGivenSuccessfully(CardHolder& holder, std::function<void()> done) = 0;
};

// The local player's answers that panels send: the place of a defused bomb (1 is the top of
// the pile) and the observed card picked.
class MatchChoiceLink {
 public:
  virtual ~MatchChoiceLink() = default;
  virtual void PlaceBomb(int32_t position) = 0;
  virtual void ObservedCardChoosen(int32_t cardId) = 0;
};

// ---- What a seat reaches outside the match ----------------------------------------------
// A friend request for the seat's player; `result` gets the server's code (a transport failure
// is shown by the sender and never reaches `result`).
class SeatFriendsLink {
 public:
  virtual ~SeatFriendsLink() = default;
  virtual void RequestFriendship(int64_t userId, std::function<void(ResultCode)> result) = 0;
};

// The report popup; `onComplete` runs once the report was accepted.
class ReportPanelLink {
 public:
  virtual ~ReportPanelLink() = default;
  virtual void OpenReportPanel(Player& player, std::function<void()> onComplete) = 0;
};

// A seat's speech bubbles (StickerDisplayer).
class SpeechBubbleLink {
 public:
  virtual ~SpeechBubbleLink() = default;
  virtual void PlayMessageAnimation(std::string_view message, eng::ui::Vec3 position,
                                    float seconds) = 0;
  virtual void PlayStickerAnimation(int32_t stickerId, eng::ui::Vec3 position, float seconds) = 0;
  // A text sticker; unless the bubble has a look of its own for them, it shows as a line.
  virtual void PlayStickerText(std::string_view text, eng::ui::Vec3 position, float seconds) {
    PlayMessageAnimation(text, position, seconds);
  }
};

// The sticker panel's table of stickers (StickerPanel.FindSticker).
struct StickerInfo {
  std::string text;
  float duration = 0;
};
class StickerPanelLink {
 public:
  virtual ~StickerPanelLink() = default;
  virtual std::optional<StickerInfo> FindSticker(int32_t stickerId) const = 0;
};

// ---- The local hand's links -------------------------------------------------------------
// What the local hand (PlayerCardsManager) sends towards the server and what it asks of the
// panels around it. The driver implements HandPlayLink with the game hub's invocations.

// The player's moves from the hand. The hand keeps a played card pending until CardPlayed
// confirms it by id, and puts it back itself when no confirmation comes in time: the driver
// only sends (it runs no play timer of its own and changes no turn on a timeout).
class HandPlayLink {
 public:
  virtual ~HandPlayLink() = default;
  // A card released on the discard area that passed the play rules; target is a player id.
  virtual void PlayCard(int32_t cardId, std::optional<int64_t> target) = 0;
  // A card dropped in the favor panel's giving box.
  virtual void GiveForFavor(int32_t cardId) = 0;
  // A Defuse released while a bomb burns.
  virtual void Defuse(int32_t cardId) = 0;
  // The can't-defuse button.
  virtual void SkipDefuse() = 0;
};

// The favor panel as the hand's touch rules see it while the local player must give a card.
class FavorGivingLink {
 public:
  virtual ~FavorGivingLink() = default;
  virtual bool IsShown() const = 0;
  // The panel waits for a card from the local player.
  virtual bool ShouldPlayerGiveCardForFavor() const = 0;
  // A card is dragged at this screen position (the panel lights its giving box).
  virtual void DraggingCard(eng::ui::Vec3 position) = 0;
  // The dragged card is over the giving box.
  virtual bool ValidToGive() const = 0;
  virtual void CardWasGivenAway() = 0;
};

// The panel where the local player hides a defused bomb back in the draw pile.
class PlaceBombPanelLink {
 public:
  virtual ~PlaceBombPanelLink() = default;
  virtual void OpenPlaceBombPanel(int32_t remainingCardsCount, eng::ui::RectTransform& bomb,
                                  std::optional<Countdown> window) = 0;
  virtual void DeckFoldAnimation() = 0;
};
// ---- end of the local hand's links ---------------------------------------------------------

}  // namespace brimble
