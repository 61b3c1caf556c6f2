#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/event_data.h"
#include "engine/ui/image.h"
#include "match/engine/card_textures.h"
#include "match/engine/match_links.h"
#include "match/engine/match_models.h"

namespace brimble {

class CardHolder;
class CircularTimeDisplayer;
class DrawPile;
class Player;

// The view in the middle of the table for See the future and Observe and pick: cards from the
// top of the draw pile are dealt into a row of slots, face up for the player who played the
// card and face down for everyone else. Seen cards go back after a while; observed cards wait
// for the observing player's tap, and the server's answer sends the picked one into that
// player's hand and the others back to the pile. Hiding the view stops all it does.
class CardBehaviour : public eng::Component,
                      public HideableEffect,
                      public eng::ui::IPointerDownHandler {
 public:
  static constexpr int kCriticalSeverity = 5;
  static constexpr int kDebugSeverity = 1;

  // Scene wiring and settings.
  eng::Handle<eng::ui::Image> darkenedBackground;
  std::shared_ptr<CardTextures> textures;
  std::vector<CardHolder*> cardHolders;  // holder i serves slot i
  eng::Handle<DrawPile> drawPile;
  std::vector<eng::ui::RectTransform*> seeTheFuturePositions;
  std::vector<eng::ui::RectTransform*> observeAndPickPositions;
  float moveDuration = 0.45f;
  float seeDuration = 2.5f;
  eng::Ease ease = eng::EaseType::OutQuad;
  eng::Handle<eng::ui::RectTransform> rotationPoint;
  eng::Handle<eng::GameObject> observeAndDrawHint;
  eng::Handle<CircularTimeDisplayer> timeDisplayer;
  eng::Handle<eng::ui::RectTransform> timeDisplayPosition;
  Link<MatchAudioLink> audio;
  // Analytics' error events (severity, text); unset: the analytics facade.
  std::function<void(int severity, std::string_view message)> bugEvent;

  // Both start the view's own sequence and return at once.
  void SeeTheFuture(Player& player, std::vector<Card> cards);
  void ObserveAndPick(Player& player, std::vector<Card> cards,
                      std::function<void(int32_t)> choosenCardId);
  // False when the picked card is not on view (nothing is shown then).
  bool PickedAfterObserve(Player& player, const Card& pickedCard);
  void Restore();

  // HideableEffect.
  bool IsShown() const override { return gameObject().activeSelf(); }
  void Hide() override;
  void HideAfter(float seconds) override;

  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnDisable() override;
  // Runs the tap action of `view`, as a tap on its picture does.
  void Tap(CardHolder& view);
  // Observed cards wait for a tap.
  bool WaitsForPick() const { return !cardEvents_.empty(); }
  // The card views now on view, in slot order.
  std::vector<CardHolder*> Shown() const;

 private:
  eng::Task RunSeeTheFuture(eng::Handle<Player> player, std::vector<Card> cards);
  eng::Task RunObserveAndPick(eng::Handle<Player> player, std::vector<Card> cards,
                              std::function<void(int32_t)> chosen);
  eng::Task DrawCards(const std::vector<Card>& cards,
                      const std::vector<eng::ui::RectTransform*>& slots, bool flip);
  void DrawAndGoToPosition(CardHolder& holder, eng::ui::RectTransform& slot,
                           std::function<void()> arrival);
  void GoBackToDrawPile(CardHolder& holder);
  eng::Task ReturnCardsToDrawPile(const std::vector<Card>& cards, bool flip);
  void AdjustRotationMode(Player& player);
  void Darken();
  eng::Task Lighten();
  eng::ui::RectTransform* PileTop() const;
  std::shared_ptr<eng::render::Texture> Face(std::optional<CardType> type) const;
  void Bug(int severity, std::string_view message);

  std::map<CardHolder*, std::function<void()>> cardEvents_;
};

}  // namespace brimble
