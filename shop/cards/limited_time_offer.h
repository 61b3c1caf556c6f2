#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/buttons/custom_button.h"
#include "shop/cards/card_parts.h"
#include "shop/cards/item_displayer.h"
#include "shop/cards/purchased_effect.h"
#include "shop/catalogue/shop_models.h"

namespace brimble {

// Logged when an offer arrives with nothing in it.
inline constexpr std::string_view kNoLimitedTimeItems =
    "There are no items available for limited time offer";

// The card of a limited-time offer: title, price, a countdown to its end, its items and its
// purchased state, in a single layout for one item or up to two rows for more.
class LimitedTimeOffer : public eng::Component {
 public:
  using OfferModel = GetAllShopsResponseModel::LimitedTimeOfferModel;
  using ItemFactory = std::function<ItemDisplayer*(eng::GameObject& parent)>;
  using PlusFactory = std::function<eng::GameObject*(eng::GameObject& parent)>;

  // A row of the multiple layout holds up to this many items before a second row is used.
  static constexpr int kOneRowItems = 4;

  // The single layout.
  eng::Handle<eng::ui::RectTransform> singleHolder;
  eng::Handle<ItemDisplayer> singleItem;
  eng::Handle<ItemDisplayer> singleAvatarItem;  // framed for avatars
  eng::Handle<CustomButton> purchaseButtonForSingle;
  eng::Handle<eng::GameObject> isPurchasedSingle;
  eng::Handle<eng::ui::Text> singleTitle, singlePrice, singleRemainingTime;
  // The multiple layout.
  eng::Handle<eng::ui::RectTransform> multipleHolder;
  float smallSize = 0;  // the holder's height for one row
  float bigSize = 0;    // and for two
  eng::Handle<CustomButton> purchaseButtonForMultiple;
  eng::Handle<eng::ui::RectTransform> firstRow, secondRow;
  ItemFactory itemDisplayer;
  ItemFactory avatarDisplayer;
  PlusFactory plusItem;
  eng::Handle<eng::ui::Text> multipleTitle, multiplePrice, multipleRemainingTime;
  eng::Handle<eng::GameObject> isPurchasedMultiple;
  eng::Handle<PurchasedEffect> isPurchasedEffect;

  std::optional<OfferModel> Model;

  // Without `onClickPurchase` the buy buttons take no taps.
  void Setup(const OfferModel& model, CardTap onClickPurchase);
  static int GetItemCount(const OfferModel& model);
  void SetAsPurchased();

  const std::vector<eng::Handle<ItemDisplayer>>& items() const { return items_; }
  bool single() const;

  void OnEnable() override;

 private:
  ItemDisplayer* Choose(bool avatar);
  ItemDisplayer* ChooseSingle(bool avatar);
  ItemDisplayer* ChooseInRows(bool avatar);
  void ShowItems(const OfferModel& model);
  void StartCountdown();
  void ClearRows();

  std::vector<eng::Handle<ItemDisplayer>> items_;
  int itemCount_ = 0;
  int firstRowShare_ = 0;
};

}  // namespace brimble
