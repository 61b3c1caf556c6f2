/*
 * Carries a gift from the tap to its payment and flight. Initialize stores the offer and hooks the
 * seats; a choice in the chooser reaches RequestSendGift, which checks that it can be paid for,
 * records it in inFlight_ and raises SendGift. The record is cleared by a matching GiftSent, by
 * GiftRefused, or by the timeout path in WaitForAnswer. GiftSent handles reports about other
 * players' gifts too, but charges only for the local player's.
 */
#include "match/interaction/gifting_controller.h"

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "match/engine/player.h"

namespace brimble {

void GiftingController::Start() {
  if (ChooseGiftView* chooser = chooseGiftView.get())
    chooser->OnGiftChosen = eng::BindAlive(this, &GiftingController::RequestSendGift);
}

void GiftingController::Initialize(const std::vector<Player*>& seats,
                                   const std::optional<std::vector<Gift>>& gifts,
                                   const std::vector<GiftCouponModel>& coupons,
                                   const std::vector<GameModel::PlayerModel>& players) {
  // With nothing on offer the seats lose their gift option and the method returns before
  // initialized_ is set.
  if (!gifts || gifts->empty()) {
    for (Player* seat : seats) seat->DisallowGifting();
    return;
  }
  initialized_ = true;
  gifts_ = *gifts;
  coupons_ = coupons;
  players_.clear();
  ChooseGiftView* chooser = chooseGiftView.get();
  for (Player* seat : seats) {
    players_.emplace_back(seat);
    seat->OpenGiftingOptions.AddListener(eng::BindAlive(this, &GiftingController::OpenChooser));
    for (const auto& record : players)
      if (record.Id == seat->Id) {
        // A record that already carries a gift puts the picture straight on the seat, without a
        // flight.
        if (record.GiftType && chooser) seat->GiftAdded(chooser->GetGiftSprite(*record.GiftType));
        break;
      }
  }
  if (chooser) chooser->SetGiftPrices(gifts_, coupons_);
}

void GiftingController::OpenChooser(Player& seat) {
  ChooseGiftView* chooser = chooseGiftView.get();
  // A tap on the seat the chooser is already open for is ignored, so the popup is not placed and
  // popped again.
  if (!chooser || chooser->Target() == &seat) return;
  chooser->ShowGiftOptions(seat);
  StartTask(ShowChooserNextFrame());
}

// The chooser is looked up again after the wait, since it may have gone away during that frame.
eng::Task GiftingController::ShowChooserNextFrame() {
  co_await eng::NextFrame{};
  if (ChooseGiftView* chooser = chooseGiftView.get()) chooser->gameObject().SetActive(true);
}

const Gift* GiftingController::Offered(GiftType type) const {
  for (const Gift& g : gifts_)
    if (g.Type == type) return &g;
  return nullptr;
}

// Entries with a zero count are passed over. The pointer leads into coupons_ and is valid only
// until that list is replaced.
GiftCouponModel* GiftingController::CouponOf(GiftType type) {
  for (GiftCouponModel& c : coupons_)
    if (c.Type == type && c.Count > 0) return &c;
  return nullptr;
}

void GiftingController::RequestSendGift(int64_t receiverId, GiftType type) {
  const Gift* gift = Offered(type);
  if (!gift) return;
  if (inFlight_) {
    eng::Log::Info("a gift is on its way: this one is not sent");
    return;
  }
  // A coupon skips the balance check: a gift priced at 100 can be sent with one coupon and no
  // coins.
  if (!CouponOf(type)) {
    WealthManager* wealth = WealthManager::InstanceOrNull();
    if (!wealth) return;
    if (gift->Currency == Currency::Gem) {
      if (!wealth->HasEnoughGems(gift->Price)) return;
    } else if (gift->Currency == Currency::Coin) {
      if (!wealth->HasEnoughCoins(gift->Price)) return;
    } else {
      return;
    }
  }
  // The record and the timer are in place before the event is raised, so a listener that reports
  // or refuses the gift at once finds both to clear.
  inFlight_ = InFlight{receiverId, type};
  StopTask(answer_);
  answer_ = StartTask(WaitForAnswer());
  SendGift.Invoke(receiverId, type);
}

eng::Task GiftingController::WaitForAnswer() {
  co_await eng::Seconds{kAnswerSeconds};
  if (!inFlight_) co_return;
  eng::Log::Info("the gift got no answer: asking the server for the balances");
  // With nobody to ask, the record is dropped so that it does not block later gifts.
  if (!askServer) {
    inFlight_.reset();
    co_return;
  }
  askServer(eng::BindAlive(
      this, [](GiftingController* g, std::optional<std::vector<GiftCouponModel>> coupons) {
        // When a report or refusal has emptied the record first, this answer is ignored, coupons
        // included.
        if (!g->inFlight_) return;
        if (coupons) {
          g->coupons_ = *coupons;
          g->RefreshButtons();
        }
        // Remembers the gift as settled while freeing the slot, so the player can send another
        // before the late report arrives.
        g->settledByServer_ = g->inFlight_;
        g->inFlight_.reset();
      }));
}

void GiftingController::GiftRefused() {
  if (!inFlight_) return;
  // Nothing was deducted when the gift was requested, so a refusal has nothing to give back.
  StopTask(answer_);
  inFlight_.reset();
}

void GiftingController::RefreshButtons() {
  ChooseGiftView* chooser = chooseGiftView.get();
  if (!chooser) return;
  chooser->SetGiftPrices(gifts_, coupons_);
  for (const Gift& g : gifts_) {
    bool has = false;
    // SetGiftPrices leaves kinds without a coupon entry alone. If two flower coupons were shown
    // and the new list has none, the zero sent here removes the badge and restores the price.
    for (const GiftCouponModel& c : coupons_) has = has || c.Type == g.Type;
    if (!has) chooser->CouponUsed(GiftCouponModel{g.Type, 0});
  }
  chooser->ShowBalances();
}

Player* GiftingController::FindSeat(int64_t id) const {
  for (const auto& p : players_)
    if (Player* seat = p.get(); seat && seat->Id == id) return seat;
  return nullptr;
}

void GiftingController::GiftSent(int64_t senderId, int64_t receiverId, GiftType type) {
  const Gift* gift = Offered(type);
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  bool mine = prefs && senderId == prefs->GetPlayerId();
  if (mine) {
    // Must be worked out before the record is cleared below. Otherwise the report of a gift still
    // in flight could match an identical settled one and go unpaid.
    bool counted = settledByServer_ && settledByServer_->type == type &&
                   settledByServer_->receiverId == receiverId && !inFlight_;
    if (inFlight_ && inFlight_->type == type && inFlight_->receiverId == receiverId) {
      StopTask(answer_);
      inFlight_.reset();
    }
    if (counted) {
      // The server's balances, asked for while this report was late, already count it.
      settledByServer_.reset();
    } else if (gift) {
      auto* analytics = GameAnalyticsManager::InstanceOrNull();
      // Coupons are spent before money: with one coupon left and a price of 100, this gift takes
      // the coupon and the next one takes 100.
      if (GiftCouponModel* coupon = CouponOf(type)) {
        --coupon->Count;
        if (ChooseGiftView* chooser = chooseGiftView.get()) chooser->CouponUsed(*coupon);
        if (analytics) analytics->GiftSent(gift->Currency, type, 0);
      } else if (WealthManager* wealth = WealthManager::InstanceOrNull()) {
        if (gift->Currency == Currency::Coin) {
          wealth->DecreaseCoins(gift->Price);
        } else {
          wealth->DecreaseGems(gift->Price);
        }
        if (analytics) analytics->GiftSent(gift->Currency, type, gift->Price);
      }
    }
  }
  if (!initialized_) {
    eng::Log::Error("Not initialized");
    return;
  }
  Player* sender = FindSeat(senderId);
  Player* receiver = FindSeat(receiverId);
  GiftAnimationController* flights = giftAnimationController.get();
  // Payment is already done at this point, so a missing seat or animation controller costs only
  // the flight.
  if (!sender || !receiver || !flights) return;
  if (AnimatedGift* flying = flights->CreateGift(type))
    flights->PlayGiftAnimation(*sender, *receiver, *flying);
}

}  // namespace brimble
