/*
 * Builds the shop page's cards section by section and keeps hold of those that change later. Start
 * hides the section holders, and a holder is shown again when Make puts a card in its section, so
 * Start has to run before the first card is made. Avatars, emotes and limited-time offers are kept
 * by row id, daily cells in a list and the two video cards in handles of their own, which is how a
 * later purchase or claim finds its card. The remaining code orders the sections, fits them to the
 * screen width and scrolls to a target.
 */
#include "shop/catalogue/shop_view.h"

#include <algorithm>
#include <string>

#include "engine/core/bind_alive.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"
#include "shop/cards/shop_pictures.h"
#include "shop/catalogue/shop_clock.h"

namespace brimble {
namespace {

using Catalogue = GetAllShopsResponseModel;

// The price an avatar or emote card shows: gems when the row has a gem price, else coins.
PriceModel ShownPrice(std::optional<int32_t> coins, std::optional<int32_t> gems) {
  // A row priced at 500 coins and 20 gems shows 20 gems. One with neither price shows 0 coins.
  if (gems) return {*gems, Currency::Gem};
  return {coins.value_or(0), Currency::Coin};
}

}  // namespace

void ShopView::Start() {
  for (eng::GameObject* holder : Holders())
    if (holder) holder->SetActive(false);
}

// A holder may be unset, so the list can contain nulls and the caller has to test each entry.
std::vector<eng::GameObject*> ShopView::Holders() const {
  return {starterPackHolder.get(), specialOfferHolder.get(),
          dailyRewardHolder.get(), gemHolder.get(),
          coinHolder.get(),        emoteHolder.get(),
          avatarHolder.get(),      emojiHolder.get(),
          giftHolder.get(),        limitedTimeItemHolder.get()};
}

// The limited-time holder has no tab here, so ReorderItems never moves it.
eng::GameObject* ShopView::HolderOf(Catalogue::Tab tab) const {
  switch (tab) {
    case Catalogue::Tab::Avatar:
      return avatarHolder.get();
    case Catalogue::Tab::Coin:
      return coinHolder.get();
    case Catalogue::Tab::Emote:
      return emoteHolder.get();
    case Catalogue::Tab::Gem:
      return gemHolder.get();
    case Catalogue::Tab::SpecialOffer:
      return specialOfferHolder.get();
    case Catalogue::Tab::StarterPack:
      return starterPackHolder.get();
    case Catalogue::Tab::DailyReward:
      return dailyRewardHolder.get();
    case Catalogue::Tab::Emoji:
      return emojiHolder.get();
    case Catalogue::Tab::Gift:
      return giftHolder.get();
  }
  return nullptr;
}

// Sending each holder to the end in turn leaves them in the order of the list: for Gem, Coin,
// Avatar, the avatars are moved last and so end up last. Holders that are not listed stay in front
// of their listed siblings, and a repeated tab counts at its last place.
void ShopView::ReorderItems(const std::vector<Catalogue::Tab>& typeOrders) {
  for (Catalogue::Tab tab : typeOrders)
    if (eng::GameObject* holder = HolderOf(tab)) holder->SetAsLastSibling();
}

void ShopView::FixSizes() {
  StartTask(FixItemSizes());
}

// Scales the list's content to the screen width and then resets the scroll position. The scale
// found is multiplied, not replaced, so every run adds its factor to the one before.
eng::Task ShopView::FixItemSizes() {
  co_await eng::Seconds{kFixDelaySeconds};
  // Looked up after the wait and not before it, because the objects may have gone in the meantime.
  eng::ui::ScrollRect* scroll = scrollRect.get();
  eng::ui::RectTransform* content = scroll ? scroll->content() : nullptr;
  eng::ui::Canvas* canvas = eng::ui::Canvas::Of(gameObject());
  if (!content || !canvas) co_return;
  const float factor =
      UiExtensions::ScreenWidthDifferenceToReferenceResolution(canvas->rectTransform(), true);
  const eng::ui::Vec3 scale = content->localScale();
  content->SetLocalScale({scale.x * factor, scale.y * factor, scale.z * factor});
  // The padding is scaled along with the content, so it is divided by the factor to keep its size
  // on screen. At a factor of 1.25 a top padding of 40 becomes 32, which is drawn as 40 again. The
  // cast drops any fraction.
  if (auto* column = content->gameObject().GetComponent<eng::ui::VerticalLayoutGroup>()) {
    eng::ui::RectOffset padding = column->padding();
    padding.top = static_cast<int>(static_cast<float>(padding.top) / factor);
    padding.bottom = static_cast<int>(static_cast<float>(padding.bottom) / factor);
    column->SetPadding(padding);
  }
  // The position is set one frame after the scale and padding changed, and the handle is read
  // again because the scroll rect may be gone by then.
  co_await eng::NextFrame{};
  if (eng::ui::ScrollRect* s = scrollRect.get()) s->SetNormalizedPosition({0.5f, 1});
}

bool ShopView::HasActiveDailyReward() const {
  return std::any_of(dailyRewards.begin(), dailyRewards.end(), [](const auto& cell) {
    return cell && cell->state() == Catalogue::DailyRewardState::Claimable;
  });
}

// True as soon as one offer on the page is missing from the stored list: with cards 3 and 7 and a
// seen list of 3, offer 7 decides. Nothing is recorded as seen here.
bool ShopView::HasUnseenOffer() const {
  if (limitedTimeItems.empty()) return false;
  const std::vector<int32_t> seen = Prefs().GetSeenOffers();
  for (const auto& [id, card] : limitedTimeItems)
    if (std::find(seen.begin(), seen.end(), id) == seen.end()) return true;
  return false;
}

// Moves the list to the target over the given duration, with the player's scrolling switched off
// until the tween completes. As the scroll rect is disabled during that time, a second call made
// meanwhile returns at the first test.
void ShopView::ScrollToObject(eng::GameObject* target, float duration) {
  eng::ui::ScrollRect* scroll = scrollRect.get();
  if (!scroll || !scroll->isActiveAndEnabled()) return;
  // An inactive target is treated like a missing one. This covers a section holder that is still
  // hidden because no card was made for it.
  if (!target || !target->activeSelf()) {
    RaiseError(errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink(),
               Names::ShopItemNotFound(), ErrorType::Close);
    return;
  }
  // Cards may have been added or holders shown since the last layout, and the end position is
  // computed from the layout, so it has to be brought up to date first.
  if (auto* canvas = eng::ui::Canvas::Of(gameObject())) canvas->ForceUpdateLayout();
  std::optional<eng::ui::Vec2> end =
      UiExtensions::GetNormalizedPosOfObject(scroll, eng::ui::RectTransform::Of(*target));
  if (!end) return;
  // Counts only scrolls that really begin; the early returns above leave it unchanged.
  ++scrollsStarted_;
  DisableScrollRect();
  // The tween outlives this call, so its getter and setter hold a handle and test it on each use
  // instead of keeping the raw pointer.
  eng::Handle<eng::ui::ScrollRect> s(scroll);
  scrollTween_ = engine()
                     .tweens()
                     .To<eng::Vec2>(
                         [s]() -> eng::Vec2 {
                           eng::ui::Vec2 p = s ? s->normalizedPosition() : eng::ui::Vec2{};
                           return {p.x, p.y};
                         },
                         [s](eng::Vec2 p) {
                           if (s) s->SetNormalizedPosition({p.x, p.y});
                         },
                         eng::Vec2{end->x, end->y}, duration)
                     .SetEase(eng::EaseType::OutSine)
                     .SetTarget(scroll)
                     .SetLink(scroll->AliveToken())
                     .OnComplete(eng::BindAlive(this, &ShopView::EnableScrollRect));
}

void ShopView::DisableScrollRect() {
  if (scrollRect) {
    // Movement is stopped before disabling, so that leftover momentum does not compete with the
    // tween.
    scrollRect->StopMovement();
    scrollRect->SetEnabled(false);
  }
}

void ShopView::EnableScrollRect() {
  if (scrollRect) scrollRect->SetEnabled(true);
}

// Makes one card under the parent and shows its section. Without a template or parent, or when the
// template yields nothing, the result is null and the holder stays as it was, so an empty section
// remains hidden.
template <class T>
T* ShopView::Make(const Template<T>& make, const eng::Handle<eng::GameObject>& parent,
                  const eng::Handle<eng::GameObject>& holder) {
  if (!make || !parent) return nullptr;
  T* card = make(*parent);
  if (card && holder) holder->SetActive(true);
  return card;
}

PurchasableCurrency* ShopView::CreatePack(const Template<PurchasableCurrency>& make,
                                          const eng::Handle<eng::GameObject>& parent,
                                          const Catalogue::CoinModel& row, ShopType type) {
  // The gift parent is tested first because gift packs come with the types GiftCoin and GiftGem;
  // by type alone both would fall through to the gem holder.
  const eng::Handle<eng::GameObject>& holder = parent.get() == giftParent.get() ? giftHolder
                                               : type == ShopType::Coin         ? coinHolder
                                                                                : gemHolder;
  PurchasableCurrency* card = Make(make, parent, holder);
  if (!card) return nullptr;
  ShopItemData data;
  data.Amount = row.Amount;
  data.BonusAmount = row.BonusAmount;
  data.Discount = row.DiscountedPercent;
  data.Id = row.Id;
  data.PictureId = row.PictureId;
  data.ShopType = type;
  data.Claimable = true;
  card->Setup(data, {});
  return card;
}

PurchasableCurrency* ShopView::CreateCoin(const Catalogue::CoinModel& row) {
  return CreatePack(coinItem, coinParent, row, ShopType::Coin);
}

PurchasableCurrency* ShopView::CreateGem(const Catalogue::GemModel& row) {
  return CreatePack(gemItem, gemParent, row, ShopType::Gem);
}

PurchasableCurrency* ShopView::CreateGiftCoin(const Catalogue::CoinModel& row) {
  return CreatePack(giftCoinItem, giftParent, row, ShopType::GiftCoin);
}

PurchasableCurrency* ShopView::CreateGiftGems(const Catalogue::GemModel& row) {
  return CreatePack(giftGemItem, giftParent, row, ShopType::GiftGem);
}

PurchasableItem* ShopView::CreateAvatar(const Catalogue::AvatarModel& row,
                                        std::shared_ptr<eng::render::Sprite> picture, CardTap tap) {
  PurchasableItem* card = Make(avatarItem, avatarParent, avatarHolder);
  if (!card) return nullptr;
  // Remembered so that SetAvatarAsPurchased and DeleteAvatars can find the card. Row ids are
  // expected to be unique: a second row with the same id takes over the entry.
  avatars[row.Id] = card;
  card->Setup(std::move(picture), ShownPrice(row.CoinCost, row.GemCost), std::move(tap));
  if (row.IsPurchased) card->SetAsPurchased();
  return card;
}

PurchasableEmote* ShopView::CreateEmote(const Catalogue::EmoteModel& row, CardTap tap) {
  PurchasableEmote* card = Make(emoteItem, emoteParent, emoteHolder);
  if (!card) return nullptr;
  emotes[row.Id] = card;
  const std::string* json =
      lottieAnimations ? lottieAnimations->GetAnimationJson(row.EmoteId) : nullptr;
  // A missing animation does not cost the player the card: it is still made, with an empty
  // animation and its price.
  if (!json) eng::Log::Warning("shop: no animation for emote " + std::to_string(row.EmoteId));
  card->Setup(json ? *json : std::string(), ShownPrice(row.RequiredCoins, row.RequiredGems),
              std::move(tap));
  if (row.IsPurchased) card->SetAsPurchased();
  return card;
}

PurchasableItem* ShopView::CreateEmoji(const Catalogue::EmojiModel& row,
                                       std::shared_ptr<eng::render::Sprite> picture, CardTap tap) {
  PurchasableItem* card = Make(emojiItem, emojiParent, emojiHolder);
  if (!card) return nullptr;
  // Coins are looked at first: a bundle with 300 coins and 10 gems shows 300 coins. With neither
  // price the card shows 0 gems. The card is not kept in a map, as bundles are never marked as
  // purchased.
  PriceModel price{0, Currency::Gem};
  if (row.RequiredCoins)
    price = {*row.RequiredCoins, Currency::Coin};
  else if (row.RequiredGems)
    price = {*row.RequiredGems, Currency::Gem};
  card->Setup(std::move(picture), price, std::move(tap), row.Emojis);
  return card;
}

StarterPack* ShopView::CreateStarterPack() {
  return Make(starterPackItem, starterPackParent, starterPackHolder);
}

SpecialOffer* ShopView::CreateSpecialOffer(const platform::DateTime& endDate,
                                           std::shared_ptr<eng::render::Texture> picture,
                                           CardTap tap) {
  SpecialOffer* card = Make(specialPackItem, specialOfferParent, specialOfferHolder);
  if (card) card->Setup(endDate, std::move(picture), std::move(tap));
  return card;
}

LimitedTimeOffer* ShopView::CreateLimitedTimeOffer(const Catalogue::LimitedTimeOfferModel& row,
                                                   CardTap tap) {
  LimitedTimeOffer* card = Make(limitedTimeItem, limitedTimeItemParent, limitedTimeItemHolder);
  if (!card) return nullptr;
  limitedTimeItems[row.Id] = card;
  card->Setup(row, std::move(tap));
  return card;
}

// Handles are tested because a card may already be gone. Clearing the map afterwards keeps later
// purchases from looking up destroyed cards; the section's holder stays as it is.
void ShopView::DeleteAvatars() {
  for (auto& [id, card] : avatars)
    if (card) card->gameObject().Destroy();
  avatars.clear();
}

void ShopView::DeleteEmotes() {
  for (auto& [id, card] : emotes)
    if (card) card->gameObject().Destroy();
  emotes.clear();
}

void ShopView::SetAvatarAsPurchased(int32_t id) {
  if (auto it = avatars.find(id); it != avatars.end() && it->second) it->second->SetAsPurchased();
}

void ShopView::SetEmoteAsPurchased(int32_t id) {
  if (auto it = emotes.find(id); it != emotes.end() && it->second) it->second->SetAsPurchased();
}

// An id without a card on the page is ignored.
void ShopView::SetLimitedOfferAsPurchased(int32_t id) {
  if (auto it = limitedTimeItems.find(id); it != limitedTimeItems.end() && it->second)
    it->second->SetAsPurchased();
}

DailyReward* ShopView::CreateDailyReward(const Catalogue::DailyRewardModel& row,
                                         Catalogue::DailyRewardState state, CardTap tap) {
  DailyReward* cell = Make(dailyRewardItem, dailyRewardParent, dailyRewardHolder);
  if (!cell) return nullptr;
  cell->Setup(row, state, std::move(tap));
  dailyRewards.emplace_back(cell);
  return cell;
}

// Turns the first claimable cell into a claimed one and stops, so a single claim never changes two
// cells. HasActiveDailyReward reads the same state and follows from it.
void ShopView::DailyRewardClaimed() {
  for (const auto& cell : dailyRewards) {
    if (!cell || cell->state() != Catalogue::DailyRewardState::Claimable) continue;
    cell->ChangeState(Catalogue::DailyRewardState::AlreadyClaimed);
    return;
  }
}

PurchasableCurrency* ShopView::CreateVideoAd(const Catalogue::VideoAdModel::TypeModel& model,
                                             ShopType shopType, CardTap tap) {
  // Any type other than Gem is handled as the coin video.
  const bool gem = shopType == ShopType::Gem;
  const Template<PurchasableCurrency>& make = gem ? gemItem : coinItem;
  const eng::Handle<eng::GameObject>& parent = gem ? gemParent : coinParent;
  if (!make || !parent) return nullptr;
  PurchasableCurrency* card = make(*parent);  // the section shows with its first pack
  if (!card) return nullptr;
  (gem ? gemVideoAd : coinVideoAd) = card;
  ShopItemData data;
  data.PictureId = gem ? shop_pictures::kGemVideo : shop_pictures::kCoinVideo;
  data.ShopType = shopType;
  data.Amount = model.Reward;
  // The video is free to watch once its next time has passed: ten seconds ago gives a negative
  // span and a claimable card, while ten minutes ahead, or exactly now, does not. In that case
  // Setup is also given the time.
  data.Claimable = TimeUntil(model.NextValidTime) < TimeSpan::zero();
  const std::string watch(Names::WatchVideoText());
  if (data.Claimable) {
    card->Setup(data, std::move(tap), watch);
  } else {
    card->Setup(data, std::move(tap), model.NextValidTime, watch);
  }
  return card;
}

void ShopView::UpdateVideoAd(const RewardedAdResponseModel& reply, ShopType shopType) {
  PurchasableCurrency* card = shopType == ShopType::Gem ? gemVideoAd.get() : coinVideoAd.get();
  if (!card) return;
  // Starts from the data the card was set up with, so the reward amount and picture carry over and
  // only the claimable flag and the next time change.
  ShopItemData data = card->shopItemData;
  data.Claimable = false;
  card->Setup(data, {}, reply.NextValidTime, std::string(Names::WatchVideoText()));
}

}  // namespace brimble
