#pragma once
#include <optional>
#include <vector>

#include "match/engine/cards_manager.h"
#include "match/engine/local_hand_link.h"

namespace brimble {

// The local player's hand as the driver needs it: cards face up, kept in step with the
// server's list by card id, and a played card found by its id. It does no touch handling.
class FaceUpHand : public CardsManager, public LocalHandLink {
 public:
  void ChangeCards(const std::vector<Card>& cards) override;
  void CardDrawn(const Card& card) override;
  // Plays the view of `card` by id; a card this hand does not hold flies nothing.
  void CardPlayed(const Card& card, Player* target) override;
  using CardsManager::CardPlayed;

  // The view showing the card with this id, or null (also for an absent id).
  CardHolder* FindCard(std::optional<int32_t> id) const;
  std::vector<Card> Cards() const;

  // LocalHandLink: no touch, so no targeting panel; a notice goes to the log.
  void TopCardChanged(CardType type) override { topCard_ = type; }
  void FailedToPlayCard(int32_t cardId) override;
  void DeactivateTargettingPanelIfActive() override {}
  void ShowInvalidActionNotice(std::string_view text, bool permanent) override;
  CardType TopCard() const { return topCard_; }

 private:
  void ShowFace(CardHolder& view);

  CardType topCard_ = CardType::None;
};

}  // namespace brimble
