#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/model/records.h"
#include "foundation/net/api_data.h"
#include "foundation/net/result_codes.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/not_enough_currency_popup.h"
#include "foundation/ui/loading_screen.h"

namespace brimble {

class GameDataManager;
class Profile;

// The full-screen panel on which the player picks the avatar shown everywhere else and buys
// new ones with coins or gems: an inventory tab (a tap makes an owned avatar the current one)
// and a shop tab (a tap confirms, then buys) over one grid. The grid serves lists of any length
// from a fixed pool of tiles, moved between its top and bottom while the player scrolls.
//
// A purchase is sent once per confirmation: while one is in flight no other is sent, and the
// try-again after a lost reply first reads the lists and sends again only when the avatar is
// not owned by then. A set-avatar the server refuses changes nothing on screen.
class AvatarPanel : public eng::Component {
 public:
  // Lists up to this long never recycle tiles.
  static constexpr size_t kMaxUnrecycled = 18;

  // Scene data.
  eng::Handle<LoadingScreen> loadingScreen;  // unset: the app-wide one
  eng::Handle<GameDataManager> gameDataManager;
  std::string getAvatarsApi = "Shops/GetAvatars";
  std::string setAvatarApi = "Users/SetAvatar";
  std::string purchaseAvatarApi = "Shops/BuyAvatar";
  eng::Handle<eng::GameObject> inventoryAvatarPanel, shopAvatarPanel;  // the two tab states
  ApiData* apiData = nullptr;
  eng::Handle<eng::ui::GridLayoutGroup> avatarLayout;
  std::vector<eng::Handle<AvatarHolder>> avatarHolders;  // the pool, in grid order
  eng::Handle<eng::ui::ScrollRect> avatarScrollRect;
  eng::Handle<eng::ui::RectTransform> content;
  eng::Handle<eng::ui::RectTransform> canvas;  // for the screen's shape; may be absent
  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorHandler;
  std::shared_ptr<eng::render::Sprite> ownedAvatarBackground, purchasableAvatarBackground,
      activeAvatarBackground;
  eng::Handle<AvatarHolder> selectedAvatar;
  eng::Handle<eng::GameObject> confirmPanel;
  eng::Handle<CustomButton> confirmButton;
  eng::Handle<AvatarHolder> confirmingAvatarImage;
  eng::Handle<eng::ui::RawImage> confirmingPurchaseCurrency;
  eng::Handle<eng::ui::Text> confirmingPurchasePrice;
  eng::Handle<eng::GameObject> confirmingPurchasePriceIsFree;
  eng::Handle<NotEnoughCurrencyPopup> notEnoughCurrencyPanel;  // unset: the access point's
  std::shared_ptr<eng::render::Texture> gemTexture, coinTexture;
  eng::Handle<eng::ui::Text> gemDisplayer, coinDisplayer;
  eng::Handle<Profile> profile;
  eng::Handle<AvatarHolder> mainMenuAvatar;    // unset: the player data store's
  eng::Handle<eng::GameObject> emptyListText;  // shown while the shown tab has no avatars

  void OpenInventory();
  void OpenShop();
  void ClosePanel();

  // The steps, public for the scene's buttons and for tests.
  void StartAvatarPanel();
  void SendInfo(AvatarHolder& tile);
  void OpenConfirmPanel(AvatarHolder& tile, std::function<void(int32_t avatarId)> action);
  void PurchaseAvatar(int32_t avatarId);
  void SelectAvatar(AvatarHolder& tile);
  // Sets the current avatar; `followUp` runs with whether the server took it.
  void UpdateAvatarRequest(int32_t avatarId, std::function<void(bool applied)> followUp);
  void ChangeObjectPositionsInScrollRect();
  void MoveFromBottomToTop();
  void MoveFromTopToBottom();
  float ChildHeight();

  const GetAvatarListModel& avatarList() const { return avatarList_; }
  const std::vector<int32_t>& avatarsInPanel() const { return avatarsInPanel_; }
  size_t disabledHolderCount() const { return disabledHolders_.size(); }
  bool purchaseInFlight() const { return purchaseInFlight_.has_value(); }
  bool ShopTabShown() const;
  int32_t CurrentAvatar() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ErrorSink* Errors() const;
  AvatarHolder* MenuAvatar() const;
  eng::Component& Runner();
  void RequestAvatarList(std::function<void(const GetAvatarListModel&)> then = {});
  void ApplyList(GetAvatarListModel list);
  void LoadAvatars();
  void ShowTab(bool shop);
  const GetAvatarListModel::ShopAvatar* ShopEntry(int32_t avatarId) const;
  void SendPurchase(GetAvatarListModel::ShopAvatar entry);
  void Reconcile(GetAvatarListModel::ShopAvatar entry);
  void Purchased(const GetAvatarListModel::ShopAvatar& entry);
  void ShowCode(ResultCode code);
  void ShowTile(AvatarHolder& tile, int32_t avatarId);
  std::optional<size_t> PositionInList(int32_t avatarId) const;
  void AddToTopPadding(int delta);

  GetAvatarListModel avatarList_;
  std::vector<int32_t> avatarsInPanel_;
  std::vector<eng::Handle<AvatarHolder>> disabledHolders_;
  int columns_ = 3;
  float spacing_ = 0;
  int topPadding_ = 0;
  float childHeight_ = 0;
  bool started_ = false;
  std::optional<int32_t> purchaseInFlight_;  // the shop item id
};

}  // namespace brimble
