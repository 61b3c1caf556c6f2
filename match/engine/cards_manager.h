#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/animation.h"
#include "match/engine/card_holder.h"
#include "match/engine/card_textures.h"
#include "match/engine/match_links.h"
#include "match/engine/match_models.h"

namespace brimble {

class DiscardPile;
class DrawPile;
class Player;

// A seat's hand: a fixed pool of card views made with the scene, of which the ones in use are
// laid out as a fan. This base serves the opponents, whose cards are hidden: it shows backs,
// takes a view at random whenever a card leaves, and shows a face only while a card is played
// or when a drawn card is a bomb. The local hand derives from it. It decides nothing: the seat
// calls it for each server event, and a snapshot sets an opponent's count.
class CardsManager : public eng::Component {
 public:
  using Vec2 = eng::ui::Vec2;
  using Vec3 = eng::ui::Vec3;
  using Action = std::function<void()>;

  // Scene wiring and settings.
  std::shared_ptr<CardTextures> cardTextures;
  eng::Handle<Player> player;
  std::vector<CardHolder*> inactiveCardHolders;  // the pool; its size bounds the hand
  float maximumCardRotationDifference = 10;
  float minimumCardRotationDifference = 2;
  float cardSortDuration = 0.3f;
  float cardDrawDuration = 0.6f;
  eng::Handle<DrawPile> drawPile;
  eng::Handle<DiscardPile> discardPile;
  Vec3 drawStartingRotation{0, 0, 180};
  eng::Ease ease = eng::EaseType::OutQuad;
  eng::Handle<eng::GameObject> originalParent;
  Link<FavorPanelLink> favorManager;
  Animation bombDrawAnimation{0.25f, eng::EaseType::Linear};
  Link<OpponentPlaceBombLink> npcBombAnimationHandler;
  Link<BombPresentationLink> bombBurnAnimation;
  Link<CardBurnLink> cardBurnAnimation;
  Link<MatchAudioLink> audio;

  CardHolder* lastAddedCard = nullptr;

  void Awake() override;

  // 1 to 22: what each server event does to the hand.
  virtual void CardDrawn(const Card& card);
  virtual void CardDrawnFromBottom(const Card& card);
  virtual void BurnCards(const std::vector<Card>& cards);
  virtual void ResetToDefault();
  virtual void ReturnToOriginalParent();
  virtual void ReturnToOriginalPosition(float duration);
  virtual void ReturnToOriginalPosition();
  // A view from the pool for `card`, appended to the hand; null when the pool is empty.
  virtual CardHolder* AddCardToHand(const Card& card);
  virtual bool CheckForBomb(CardHolder& holder);
  virtual void RemoveCardFromHand(CardHolder& cardHolder, bool reorder, bool withDisabling);
  virtual void RemoveCardFromHand(int cardIndex);
  virtual void BombPlaced();
  virtual CardHolder* CopyCardDetails(const Card& card, Vec3 position, Vec3 rotation,
                                      Vec3 lossyScale);
  virtual CardHolder* CopyCardDetails(CardHolder& holder);
  virtual void CardPlayed(const Card& card, Player* target);
  virtual void CardPlayed(CardHolder& holder, Player* target, Action onComplete);
  virtual void FavorCardReceived(CardHolder& cardHolder);
  virtual void GaveCardForFavor(const Card& card, Player& receivingPlayer);
  virtual void DrawCardAnimation(CardHolder& holder, Vec3 startingPosition);
  virtual void DrawFromBottomAnimation(CardHolder& holder);
  virtual void ReOrderCards(bool withReseting);
  virtual void Killed();

  // The hand follows the server's list: the local hand matches it card by card, an opponent's
  // only shows as many backs.
  virtual void ChangeCards(const std::vector<Card>& cards);
  // An opponent's count from a snapshot: exactly `cardCount` backs.
  void ChangeCards(int cardCount, bool withAnimation);
  // Puts a view into its slot after `delay` seconds and lays the fan out again.
  void AddToHandAnimation(CardHolder* holder, float delay);
  // An opponent's bomb result: the defuse (if any) flies, then the place-bomb presentation.
  void BombResulted(const std::optional<Card>& defusedCard,
                    std::optional<Countdown> defusedDuration);
  // The drawn bomb goes to the bomb presentation, which reveals it (takes it out of the hand)
  // when it lands; a bomb kept on show without one goes with its result or the next snapshot.
  void HandOverBomb(CardHolder& bomb);
  void RevealBomb(CardHolder& bomb);
  void RevealHeldBomb();
  CardHolder* HeldBomb() const { return heldBomb_.get(); }
  void ReOrderCards(float duration, bool withReseting);
  void ReOrderCards(float duration);
  void ReOrderCards(float minimumRotation, float maximumRotation, float duration);
  void Exploded();

  Player* GetPlayer() const { return player.get(); }
  const std::vector<CardHolder*>& ActiveCardHolders() const { return activeCardHolders_; }
  void SetActiveCardHolders(std::vector<CardHolder*> holders) {
    activeCardHolders_ = std::move(holders);
  }
  int CardCount() const { return static_cast<int>(activeCardHolders_.size()); }
  int GetCardCount() const { return CardCount(); }
  // The cards the seat holds: the hand's views less those flying to the discard pile and a
  // drawn bomb on show.
  int HeldCardCount() const;
  // Views the server does not count in the hand: played cards in flight, a bomb being drawn.
  bool Uncounted(const CardHolder* view) const;
  static bool IsBombBeingDrawn(const CardHolder& view);
  int IndexOf(const CardHolder* holder) const;
  eng::ui::RectTransform& Rect() const { return *eng::ui::RectTransform::Of(gameObject()); }
  Vec2 originalAnchoredPosition() const { return originalAnchoredPosition_; }
  // Records the hand node's home (at creation, or at the first use before it).
  void RecordHome();

 protected:
  // Holds the fan's layout back until the outermost batch ends, then lays it out once: a
  // snapshot adds and removes cards one at a time, each asking for a layout, and only the last
  // layout before the next frame is ever seen.
  class LayoutBatch {
   public:
    explicit LayoutBatch(CardsManager& hand) : hand_(hand) { ++hand_.batchDepth_; }
    ~LayoutBatch();
    LayoutBatch(const LayoutBatch&) = delete;
    LayoutBatch& operator=(const LayoutBatch&) = delete;

   private:
    CardsManager& hand_;
  };
  // True when a batch holds the layout back; it is laid out when the batch ends.
  bool HoldLayout(bool withReseting);

  std::shared_ptr<eng::render::Texture> Face(CardType type) const;
  std::shared_ptr<eng::render::Texture> Back() const { return Face(CardType::None); }
  void Play(MatchSound sound);
  // A random view of the hand; with none, one from the pool so that the card still shows.
  CardHolder* TakeRandomView(const Card& card);
  // The fan with the given angle bounds of this hand's own rectangle.
  float StepFor(float areaWidth) const;
  void LayOut(float areaWidth, bool onlyRotatable);

  std::vector<CardHolder*> activeCardHolders_;
  // Played views on their way to the discard pile: still in the hand until they land, but no
  // longer counted by the server.
  std::vector<const CardHolder*> flying_;
  bool IsFlying(const CardHolder* view) const;

 private:
  eng::Task AddToHandLater(eng::Handle<CardHolder> holder, float delay);
  eng::Task DrawLater(Card card);

  Vec2 originalAnchoredPosition_;
  Vec3 originalRotation_;
  bool homeRecorded_ = false;
  eng::Handle<CardHolder> heldBomb_;
  int batchDepth_ = 0;
  bool layoutHeld_ = false;
  bool resetHeld_ = false;
};

}  // namespace brimble
