#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "match/engine/local_hand_link.h"

namespace brimble {

class PlayerCardsManager;

// The local hand (PlayerCardsManager) as the match driver talks to it. The hand times its
// pending play itself, so the driver's return reaches it only while that play is still pending.
class PlayerHandAdapter : public eng::Component, public LocalHandLink {
 public:
  eng::Handle<PlayerCardsManager> hand;

  void TopCardChanged(CardType type) override;
  void FailedToPlayCard(int32_t cardId) override;
  void DeactivateTargettingPanelIfActive() override;
  void ShowInvalidActionNotice(std::string_view text, bool permanent) override;
};

}  // namespace brimble
