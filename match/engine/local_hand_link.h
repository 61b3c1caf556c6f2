#pragma once
#include <cstdint>
#include <string_view>

#include "foundation/model/card_type.h"

namespace brimble {

// What the match driver asks of the local player's hand besides the seat's calls.
class LocalHandLink {
 public:
  virtual ~LocalHandLink() = default;
  // The discard pile's top card changed to `type` (a played copy reads as Copy).
  virtual void TopCardChanged(CardType type) = 0;
  // A play that the server did not confirm in time: the card goes back into the hand.
  virtual void FailedToPlayCard(int32_t cardId) = 0;
  virtual void DeactivateTargettingPanelIfActive() = 0;
  virtual void ShowInvalidActionNotice(std::string_view text, bool permanent) = 0;
};

}  // namespace brimble
