#pragma once
#include "engine/core/component.h"
#include "foundation/player/menu_links.h"

namespace brimble::testing {

// The shop page's section jumps as the currency popups call them: remembers the last section.
class FakeShopSections : public eng::Component, public ShopSections {
 public:
  void GoToCoin() override { last_ = Tab::Coin; }
  void GoToGem() override { last_ = Tab::Gem; }
  void GoToGift() override { last_ = Tab::Gift; }
  void GoToAvatars(float) override { last_ = Tab::Avatar; }
  void GoToEmote(float) override { last_ = Tab::Emote; }
  void GoToSpecialOffer(float) override { last_ = Tab::SpecialOffer; }
  void GoToStarterPack(float) override { last_ = Tab::StarterPack; }
  void GoToDailyReward(float) override { last_ = Tab::DailyReward; }
  void GoToEmoji(float) override { last_ = Tab::Emoji; }

  Tab lastSection() const { return last_; }

 private:
  Tab last_ = Tab::Coin;
};

}  // namespace brimble::testing
