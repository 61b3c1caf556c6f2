#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event.h"
#include "foundation/model/game_enums.h"
#include "match/engine/inventory_model.h"
#include "match/engine/match_models.h"
#include "match/interaction/gift_animation.h"
#include "match/interaction/gift_views.h"

namespace brimble {

class Player;

// In-match gifts: the seats' gift buttons open the chooser; an affordable choice goes to the
// game hub, and every gift the hub reports flies from seat to seat. The local player pays only
// when the hub reports the gift as sent.
//
// One gift of the local player is in flight at a time: a choice while one waits for the hub is
// dropped, so a player who taps again never sends (and pays for) a second gift. A gift that the
// hub neither reports nor refuses in time is not sent again: the balances and coupons are asked
// of the server instead, and that answer settles what the gift cost.
class GiftingController : public eng::Component {
 public:
  static constexpr double kAnswerSeconds = 5;

  eng::Handle<ChooseGiftView> chooseGiftView;
  eng::Handle<GiftAnimationController> giftAnimationController;
  eng::ui::Event<int64_t, GiftType> SendGift;
  // Asks the server for the balances and the coupons after an unanswered gift; `done` gets the
  // server's coupons (none: the answer did not come) once the balances are stored.
  std::function<void(std::function<void(std::optional<std::vector<GiftCouponModel>>)> done)>
      askServer;

  void Start() override;
  void Initialize(const std::vector<Player*>& seats, const std::optional<std::vector<Gift>>& gifts,
                  const std::vector<GiftCouponModel>& coupons,
                  const std::vector<GameModel::PlayerModel>& players);
  void RequestSendGift(int64_t receiverId, GiftType type);
  void GiftSent(int64_t senderId, int64_t receiverId, GiftType type);
  // The server refused the local player's gift in flight (its reason is shown by the driver).
  void GiftRefused();

  bool Initialized() const { return initialized_; }
  bool GiftInFlight() const { return inFlight_.has_value(); }
  const std::vector<GiftCouponModel>& coupons() const { return coupons_; }

 private:
  struct InFlight {
    int64_t receiverId = 0;
    GiftType type = GiftType::Soda;
  };
  const Gift* Offered(GiftType type) const;
  GiftCouponModel* CouponOf(GiftType type);
  void OpenChooser(Player& seat);
  eng::Task ShowChooserNextFrame();
  eng::Task WaitForAnswer();
  Player* FindSeat(int64_t id) const;
  void RefreshButtons();

  std::vector<Gift> gifts_;
  std::vector<GiftCouponModel> coupons_;
  std::vector<eng::Handle<Player>> players_;
  bool initialized_ = false;
  std::optional<InFlight> inFlight_;
  // A gift the server's balances were asked about: its late report pays nothing more.
  std::optional<InFlight> settledByServer_;
  eng::TaskHandle answer_;
};

}  // namespace brimble
