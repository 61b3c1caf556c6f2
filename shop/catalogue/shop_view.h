/*
 * Declares the shop page's component: scene handles and card templates filled in from outside,
 * lookups for the cards made at run time, and the methods that scroll and create. Each GoTo method
 * ends in ScrollToObject with its section's holder; the ones without an argument first supply
 * kJumpSeconds. The Create methods return raw card pointers, while the maps and the vector keep
 * handles for finding cards later. One tween and one counter describe the scrolling, so code that
 * waits on a scroll has to look at both.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/player/menu_links.h"
#include "foundation/ui/lottie/lottie_animations.h"
#include "shop/cards/daily_reward.h"
#include "shop/cards/limited_time_offer.h"
#include "shop/cards/purchasable_currency.h"
#include "shop/cards/purchasable_emote.h"
#include "shop/cards/purchasable_item.h"
#include "shop/cards/special_offer.h"
#include "shop/cards/starter_pack.h"
#include "shop/catalogue/shop_models.h"

namespace brimble {

// A forward declaration is enough, since this header only names ErrorSink as a pointer in the type
// of errorHandler. Code that calls through the pointer needs the full header.
class ErrorSink;

// The view half of the shop page: one vertical scroll list with a holder per section, each with
// a container for its cards. It hides every section when the page starts, orders them as the
// catalogue says, makes the cards, scales the list to the screen, scrolls to a section on
// request (the currency popups send the player to one) and answers the badges' two questions.
class ShopView : public eng::Component, public ShopSections {
 public:
  // Makes one card under the given parent. The parent is a reference, so an empty handle has to be
  // ruled out before the call, and a template that was not set is an empty std::function, which
  // throws when called.
  template <class T>
  using Template = std::function<T*(eng::GameObject& parent)>;
  using Catalogue = GetAllShopsResponseModel;

  // The scroll of the not-enough-currency popup's jumps.
  static constexpr float kJumpSeconds = 0.1f;
  static constexpr float kFixDelaySeconds = 0.5f;

  // Scene data.
  eng::Handle<eng::ui::ScrollRect> scrollRect;
  // In each pair the Holder is what the GoTo methods scroll to. A new section needs its own pair
  // here, and Holders() and HolderOf() have to know it too.
  eng::Handle<eng::GameObject> dailyRewardHolder, dailyRewardParent;
  eng::Handle<eng::GameObject> gemHolder, gemParent;
  eng::Handle<eng::GameObject> coinHolder, coinParent;
  eng::Handle<eng::GameObject> avatarHolder, avatarParent;
  eng::Handle<eng::GameObject> emoteHolder, emoteParent;
  eng::Handle<eng::GameObject> specialOfferHolder, specialOfferParent;
  eng::Handle<eng::GameObject> starterPackHolder, starterPackParent;
  eng::Handle<eng::GameObject> emojiHolder, emojiParent;
  eng::Handle<eng::GameObject> giftHolder, giftParent;
  eng::Handle<eng::GameObject> limitedTimeItemHolder, limitedTimeItemParent;
  // These four share one type, so putting a template in the wrong field compiles; only the field
  // name keeps gift cards apart from plain ones.
  Template<PurchasableCurrency> coinItem, gemItem, giftCoinItem, giftGemItem;
  Template<PurchasableItem> avatarItem, emojiItem;
  Template<PurchasableEmote> emoteItem;
  Template<StarterPack> starterPackItem;
  Template<SpecialOffer> specialPackItem;
  Template<LimitedTimeOffer> limitedTimeItem;
  Template<DailyReward> dailyRewardItem;
  // Shared and const: the view helps keep the animations alive but cannot alter them through this
  // pointer.
  std::shared_ptr<const LottieAnimations> lottieAnimations;
  std::function<ErrorSink*()> errorHandler;  // unset: the scene's error popup

  // Run time.
  eng::Handle<PurchasableCurrency> coinVideoAd, gemVideoAd;
  // A std::map holds one handle per key, so two cards cannot both be kept under the same number.
  // Look up with find: operator[] would add an empty handle for an unknown key. Iteration follows
  // the keys, not the order on the page.
  std::map<int32_t, eng::Handle<PurchasableItem>> avatars;
  std::map<int32_t, eng::Handle<PurchasableEmote>> emotes;
  std::map<int32_t, eng::Handle<LimitedTimeOffer>> limitedTimeItems;
  // A plain list: unlike the maps above it offers no lookup by number, only by position.
  std::vector<eng::Handle<DailyReward>> dailyRewards;

  void Start() override;

  // Layout and state.
  void ReorderItems(const std::vector<Catalogue::Tab>& typeOrders);
  void FixSizes();
  // A coroutine, unlike FixSizes: it returns an eng::Task that can suspend, so its work need not
  // be finished when the call returns.
  eng::Task FixItemSizes();
  bool HasActiveDailyReward() const;
  bool HasUnseenOffer() const;
  // The holder of a section.
  eng::GameObject* HolderOf(Catalogue::Tab tab) const;

  // Scrolling.
  void ScrollToObject(eng::GameObject* target, float duration);
  // The constant selects the float overload further down. Two overloads are used instead of a
  // default argument because this one overrides a method without parameters.
  void GoToGem() override { GoToGem(kJumpSeconds); }
  void GoToCoin() override { GoToCoin(kJumpSeconds); }
  void GoToGift() override { GoToGift(kJumpSeconds); }
  // The handle is resolved at the moment of the call and passed on untested, so a change to
  // ScrollToObject has to reckon with a null target.
  void GoToGem(float duration) { ScrollToObject(gemHolder.get(), duration); }
  void GoToCoin(float duration) { ScrollToObject(coinHolder.get(), duration); }
  void GoToGift(float duration) { ScrollToObject(giftHolder.get(), duration); }
  void GoToAvatars(float duration) override { ScrollToObject(avatarHolder.get(), duration); }
  // Aims at the holder and not at specialOfferParent, so the target is the section as a whole
  // rather than the container of its cards.
  void GoToSpecialOffer(float duration) override {
    ScrollToObject(specialOfferHolder.get(), duration);
  }
  void GoToEmote(float duration) override { ScrollToObject(emoteHolder.get(), duration); }
  void GoToEmoji(float duration) override { ScrollToObject(emojiHolder.get(), duration); }
  void GoToStarterPack(float duration) override {
    ScrollToObject(starterPackHolder.get(), duration);
  }
  void GoToDailyReward(float duration) override {
    ScrollToObject(dailyRewardHolder.get(), duration);
  }
  void GoToLimitedTimeOffers(float duration) {
    ScrollToObject(limitedTimeItemHolder.get(), duration);
  }
  void DisableScrollRect();
  void EnableScrollRect();
  // Read from the tween itself, so there is no separate flag to keep in step. It tells that some
  // scroll is running, not which one.
  bool scrolling() const { return scrollTween_.IsActive(); }
  // Scrolls started so far, so that a later scroll can tell it was overtaken.
  int scrollsStarted() const { return scrollsStarted_; }

  // Card factories.
  PurchasableCurrency* CreateCoin(const Catalogue::CoinModel& row);
  PurchasableCurrency* CreateGem(const Catalogue::GemModel& row);
  // Takes the same CoinModel as CreateCoin, so the row's type does not tell a gift from a plain
  // purchase; the caller decides by choosing the method.
  PurchasableCurrency* CreateGiftCoin(const Catalogue::CoinModel& row);
  PurchasableCurrency* CreateGiftGems(const Catalogue::GemModel& row);
  PurchasableItem* CreateAvatar(const Catalogue::AvatarModel& row,
                                std::shared_ptr<eng::render::Sprite> picture, CardTap tap);
  PurchasableEmote* CreateEmote(const Catalogue::EmoteModel& row, CardTap tap);
  PurchasableItem* CreateEmoji(const Catalogue::EmojiModel& row,
                               std::shared_ptr<eng::render::Sprite> picture, CardTap tap);
  StarterPack* CreateStarterPack();
  SpecialOffer* CreateSpecialOffer(const platform::DateTime& endDate,
                                   std::shared_ptr<eng::render::Texture> picture, CardTap tap);
  LimitedTimeOffer* CreateLimitedTimeOffer(const Catalogue::LimitedTimeOfferModel& row,
                                           CardTap tap);
  void DeleteAvatars();
  void DeleteEmotes();
  void SetAvatarAsPurchased(int32_t id);
  void SetEmoteAsPurchased(int32_t id);
  void SetLimitedOfferAsPurchased(int32_t id);
  DailyReward* CreateDailyReward(const Catalogue::DailyRewardModel& row,
                                 Catalogue::DailyRewardState state, CardTap tap);
  void DailyRewardClaimed();
  PurchasableCurrency* CreateVideoAd(const Catalogue::VideoAdModel::TypeModel& model,
                                     ShopType shopType, CardTap tap);
  void UpdateVideoAd(const RewardedAdResponseModel& reply, ShopType shopType);

  // The ten holders in the order the page hides them.
  std::vector<eng::GameObject*> Holders() const;

 private:
  // T is deduced from the std::function behind Template, so pass one of the template fields; a
  // bare lambda would not match.
  template <class T>
  T* Make(const Template<T>& make, const eng::Handle<eng::GameObject>& parent,
          const eng::Handle<eng::GameObject>& holder);
  // Template, parent and type arrive separately from the row, so the caller has to pick three that
  // belong to the same section.
  PurchasableCurrency* CreatePack(const Template<PurchasableCurrency>& make,
                                  const eng::Handle<eng::GameObject>& parent,
                                  const Catalogue::CoinModel& row, ShopType type);

  eng::Tween scrollTween_;
  // Code that reads 3 after starting its scroll and later reads 4 knows that another scroll has
  // begun since. scrolling() alone cannot show this, as it is true for either scroll.
  int scrollsStarted_ = 0;
};

}  // namespace brimble
