#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/texture.h"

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
  CardTap = 22,
  Shock = 24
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
class OpponentPlaceBombLink {
 public:
  virtual ~OpponentPlaceBombLink() = default;
  virtual void ShowAnimation() = 0;
  virtual void OpenPanel(std::optional<float> duration, Player& player) = 0;
};

// The burn-same presentation (CardBurnAnimation).
class CardBurnLink {
 public:
  virtual ~CardBurnLink() = default;
  virtual void BurnCards(std::vector<CardHolder*> views, CardsManager& hand,
                         std::function<void()> onEnd) = 0;
};

// The favor panel (FavorManager).
class FavorPanelLink {
 public:
  virtual ~FavorPanelLink() = default;
  virtual void ShowFavorPanel(Player& asker, Player& giver) = 0;
  // The opponent-gives presentation; it runs as a task of the panel.
  virtual void PlayNPCCardGivenAnimation() = 0;
};

}  // namespace brimble
