/*
 * Fills one grid with the player's owned avatars or the shop's and turns taps into set-avatar and
 * purchase requests. Enabling the panel asks for both lists; ApplyList keeps them,
 * StartAvatarPanel picks the shown tab's ids into avatarsInPanel_, and LoadAvatars spreads those
 * over the tiles. SendInfo gives a tile its label and tap action, which leads to SelectAvatar or,
 * through the confirm panel, to PurchaseAvatar. Both paths go on to UpdateAvatarRequest once the
 * server agrees. Replies may come after the panel is hidden, so the lists are stored then but not
 * drawn.
 */
#include "account/profile/avatar_panel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "account/profile/profile.h"
#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/net/api_result.h"
#include "foundation/net/http_request_service.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/player/result_code_name.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

void Write(const eng::Handle<eng::ui::Text>& field, int32_t value) {
  if (eng::ui::Text* t = field.get()) t->SetText(std::to_string(value));
}

void Show(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

// The plain envelope of a reply body; none when it does not read as one.
std::optional<ApiResultModel<>> ReadPlainEnvelope(const std::string& body) {
  ApiResultModel<> envelope;
  platform::json::ReadError error;
  // The read error's details are dropped; callers only need to know that there is no envelope.
  if (!ReadEnvelope(body, envelope, error)) return std::nullopt;
  return envelope;
}

// One share of the loading overlay that the callbacks of one exchange pass around.
using LoadingShare = std::shared_ptr<LoadingScreen::Share>;

}  // namespace

// A handler set by the scene wins even when it returns null; the app-wide sink is asked only when
// no handler is set.
ErrorSink* AvatarPanel::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

// Null when neither the scene nor the player data store has an avatar holder, so callers must
// check.
AvatarHolder* AvatarPanel::MenuAvatar() const {
  if (AvatarHolder* a = mainMenuAvatar.get()) return a;
  GameDataManager* data = gameDataManager.get();
  return data ? data->avatarHolder.get() : nullptr;
}

// Requests run on the shared starter when there is one, so that hiding the panel does not stop
// them halfway. Without it they run on the panel itself.
eng::Component& AvatarPanel::Runner() {
  if (ExternalCoroutineStarter* starter = ExternalCoroutineStarter::InstanceOrNull())
    return *starter;
  return *this;
}

// The menu's holder is the record of the current avatar, and 0 means there is no holder to ask.
int32_t AvatarPanel::CurrentAvatar() const {
  AvatarHolder* menu = MenuAvatar();
  return menu ? menu->AvatarId : 0;
}

// The shop object's own active flag is the tab state; no separate field has to be kept in step
// with it.
bool AvatarPanel::ShopTabShown() const {
  eng::GameObject* shop = shopAvatarPanel.get();
  return shop && shop->activeSelf();
}

// Must run before the first StartAvatarPanel, which writes topPadding_ back into the grid and
// reads the column count set here.
void AvatarPanel::Start() {
  if (eng::ui::GridLayoutGroup* grid = avatarLayout.get()) {
    topPadding_ = grid->padding().top;
    // Wide screens get a fourth column.
    if (eng::ui::RectTransform* c = canvas.get();
        c && UiExtensions::ScreenWidthDifferenceToReferenceResolution(*c, true) >= 1.3f)
      grid->SetConstraintCount(4);
  }
  started_ = true;
}

// Calls Start itself because enabling comes first in a component's life. The inventory tab is
// chosen before the request so that the reply is laid out for it.
void AvatarPanel::OnEnable() {
  if (!started_) Start();
  ShowTab(false);
  RequestAvatarList();
}

// Closing the confirm panel here keeps an old question from showing again at the next opening,
// however the panel was hidden.
void AvatarPanel::OnDisable() {
  Show(confirmPanel, false);
  if (Profile* p = profile.get()) p->CloseProfile();
}

// The tiles are hidden one by one so that the next opening shows no old avatars while the new list
// is on its way.
void AvatarPanel::ClosePanel() {
  for (const auto& tile : avatarHolders)
    if (AvatarHolder* t = tile.get()) t->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

// Only flips the two tab objects. The grid keeps its old tiles until StartAvatarPanel runs, and
// that reads the flag set here, so this call goes first.
void AvatarPanel::ShowTab(bool shop) {
  Show(inventoryAvatarPanel, !shop);
  Show(shopAvatarPanel, shop);
}

// Refills the grid from the lists already held, without a request, so the switch shows what the
// last reply brought.
void AvatarPanel::OpenInventory() {
  ShowTab(false);
  StartAvatarPanel();
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(AudioName::Tab);
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->AvatarInventoryChecked();
}

void AvatarPanel::OpenShop() {
  ShowTab(true);
  StartAvatarPanel();
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(AudioName::Tab);
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
    analytics->AvatarShopChecked();
}

// `then` runs only after an Ok reply, with the list already stored and the inventory reversed. A
// refused list drops it.
void AvatarPanel::RequestAvatarList(std::function<void(const GetAvatarListModel&)> then) {
  RequestHandler* rest = RequestHandler::InstanceOrNull();
  if (!rest) {
    eng::Log::Error("avatar panel: no REST client to ask for the avatars");
    return;
  }
  auto reply = eng::BindAlive(
      this, [then](AvatarPanel* panel, const ApiResultModel<GetAvatarListModel>& envelope) {
        if (envelope.Code != ResultCode::Ok) {
          // A refused list shows an empty grid and says why.
          panel->ApplyList({});
          panel->ShowCode(envelope.Code);
          return;
        }
        // Stored before `then` runs, because Reconcile's callback may call PurchaseAvatar, which
        // looks the price up in avatarList_.
        panel->ApplyList(envelope.Model);
        if (then) then(panel->avatarList_);
      });
  auto fail =
      eng::BindAlive(this, [then](AvatarPanel* panel, const std::string& text, HttpErrorCode code) {
        // The try-again carries the same `then`, so a purchase being checked is still followed up
        // after several failures; the other choice hides the panel.
        RaiseError(panel->Errors(), text, code,
                   eng::BindAlive(panel, &AvatarPanel::RequestAvatarList, then),
                   eng::BindAlive(panel, [](AvatarPanel* p) { p->gameObject().SetActive(false); }));
      });
  Runner().StartTask(rest->GetHttpRequest<GetAvatarListModel>(getAvatarsApi, {}, std::move(reply),
                                                              std::move(fail), loadingScreen));
}

void AvatarPanel::ApplyList(GetAvatarListModel list) {
  // The newest owned avatar first.
  std::reverse(list.InventoryAvatars.begin(), list.InventoryAvatars.end());
  avatarList_ = std::move(list);
  // A hidden panel only keeps the lists; the next showing asks for them anew.
  if (isActiveAndEnabled()) StartAvatarPanel();
}

// Takes the grid back to its first row. The scroll position, the top padding and the hidden tiles
// must be reset together, since the recycling relies on all three agreeing.
void AvatarPanel::StartAvatarPanel() {
  if (GameDataManager* data = gameDataManager.get()) {
    Write(gemDisplayer, data->Gems());
    Write(coinDisplayer, data->Coins());
  }
  // Set before the tiles are filled, because SendInfo compares each inventory tile with this
  // avatar.
  if (AvatarHolder* big = selectedAvatar.get()) big->SetAvatar(CurrentAvatar(), std::nullopt);
  if (eng::ui::GridLayoutGroup* grid = avatarLayout.get()) {
    eng::ui::RectOffset padding = grid->padding();
    // Drops the height that recycling added for rows above the pool.
    padding.top = topPadding_;
    grid->SetPadding(padding);
    spacing_ = grid->spacing().y;
    columns_ = grid->constraintCount();
  }
  if (eng::ui::RectTransform* c = content.get()) c->SetAnchoredPosition({0, 0});
  avatarsInPanel_.clear();
  if (ShopTabShown()) {
    // Only the ids go into the grid's list; SendInfo finds the prices again through ShopEntry.
    for (const auto& entry : avatarList_.ShopAvatars) avatarsInPanel_.push_back(entry.Avatar);
  } else {
    avatarsInPanel_ = avatarList_.InventoryAvatars;
  }
  disabledHolders_.clear();
  LoadAvatars();
}

// Fills the pool in its present order. A missing tile uses up no avatar: with the second of three
// tiles missing, avatars 7 and 9 go to the first and third. Avatars beyond the pool wait for the
// scroll handler.
void AvatarPanel::LoadAvatars() {
  size_t next = 0;
  for (const auto& handle : avatarHolders) {
    AvatarHolder* tile = handle.get();
    if (!tile) continue;
    tile->gameObject().SetActive(false);
    if (next < avatarsInPanel_.size()) {
      ShowTile(*tile, avatarsInPanel_[next++]);
    } else {
      // A tile without an avatar reads as avatar 0, which the recycling stops at.
      tile->AvatarId = 0;
    }
  }
  Show(emptyListText, avatarsInPanel_.empty());
  if (eng::ui::ScrollRect* scroll = avatarScrollRect.get()) {
    // This runs at every refill, so the old listener goes first; otherwise one scroll event would
    // move several rows. Listeners added elsewhere to this scroll rect are removed too.
    scroll->onValueChanged().RemoveAllListeners();
    scroll->onValueChanged().AddListener(eng::BindAlive(
        this, [](AvatarPanel* p, eng::ui::Vec2) { p->ChangeObjectPositionsInScrollRect(); }));
  }
}

// The avatar is set before SendInfo, which reads the tile's AvatarId to choose the label and
// action.
void AvatarPanel::ShowTile(AvatarHolder& tile, int32_t avatarId) {
  tile.gameObject().SetActive(true);
  tile.SetAvatar(avatarId, std::nullopt);
  SendInfo(tile);
}

// The pointer leads into avatarList_ and is good only until the next ApplyList. Null means the
// avatar is not in the shop list.
const GetAvatarListModel::ShopAvatar* AvatarPanel::ShopEntry(int32_t avatarId) const {
  for (const auto& entry : avatarList_.ShopAvatars)
    if (entry.Avatar == avatarId) return &entry;
  return nullptr;
}

void AvatarPanel::SendInfo(AvatarHolder& tile) {
  auto setBackground = [&tile](const std::shared_ptr<eng::render::Sprite>& sprite) {
    if (eng::ui::Image* b = tile.Background.get()) b->SetSprite(sprite);
  };
  if (ShopTabShown()) {
    setBackground(purchasableAvatarBackground);
    auto confirm = eng::BindAlive(this, [](AvatarPanel* p, AvatarHolder& t) {
      p->OpenConfirmPanel(t, eng::BindAlive(p, &AvatarPanel::PurchaseAvatar));
    });
    // Gems are looked at first: 0 gems and 50 coins gives a coin price of 50, while 0 and 0 gives
    // the free label. An id without a shop entry also reads as free, but PurchaseAvatar turns it
    // down.
    const GetAvatarListModel::ShopAvatar* entry = ShopEntry(tile.AvatarId);
    if (entry && entry->RequiredGems != 0) {
      tile.AddInfo(entry->RequiredGems, ShopType::Gem, gemTexture, confirm);
    } else if (entry && entry->RequiredCoins != 0) {
      tile.AddInfo(entry->RequiredCoins, ShopType::Coin, coinTexture, confirm);
    } else {
      tile.AddInfo(std::string(Names::Free()), confirm);
    }
    return;
  }
  // The large picture is asked before the menu, because SelectAvatar relabels the tiles while the
  // menu still holds the old avatar.
  const AvatarHolder* big = selectedAvatar.get();
  const int32_t current = big ? big->AvatarId : CurrentAvatar();
  if (tile.AvatarId == current) {
    setBackground(activeAvatarBackground);
    // The empty action leaves a tap on the current avatar with nothing to send.
    tile.AddInfo(std::string(Names::Selected()), {});
  } else {
    setBackground(ownedAvatarBackground);
    tile.AddInfo(std::string(Names::Select()), eng::BindAlive(this, &AvatarPanel::SelectAvatar));
  }
}

void AvatarPanel::OpenConfirmPanel(AvatarHolder& tile,
                                   std::function<void(int32_t avatarId)> action) {
  Show(confirmPanel, true);
  if (AvatarHolder* picture = confirmingAvatarImage.get())
    picture->SetAvatar(tile.AvatarId, std::nullopt);
  // The price comes from what SendInfo put on the tile, so the question shows the same amount the
  // player tapped. A price of 0 swaps the amount and currency for the free sign.
  const AvatarInfo info = tile.Info();
  const bool priced = info.Price != 0;
  Show(confirmingPurchasePriceIsFree, !priced);
  if (eng::ui::RawImage* currency = confirmingPurchaseCurrency.get()) {
    currency->gameObject().SetActive(priced);
    if (priced) currency->SetTexture(info.CurrencyTexture);
  }
  if (eng::ui::Text* price = confirmingPurchasePrice.get()) {
    price->gameObject().SetActive(priced);
    if (priced) price->SetText(std::to_string(info.Price));
  }
  CustomButton* button = confirmButton.get();
  if (!button) return;
  // One button serves all confirmations; a listener left from an earlier one would act on that
  // avatar as well.
  button->onClick().RemoveAllListeners();
  // The avatar is the one confirmed, whatever the tile shows by the time of the tap.
  const int32_t avatarId = tile.AvatarId;
  eng::Handle<eng::GameObject> panel = confirmPanel;
  button->onClick().AddListener([panel, action = std::move(action), avatarId] {
    // Hidden first: a second tap has nothing left to press.
    if (eng::GameObject* p = panel.get()) p->SetActive(false);
    if (action) action(avatarId);
  });
}

// Checks in turn that the avatar is for sale, that no purchase is under way and that the balance
// covers it, and only then sends.
void AvatarPanel::PurchaseAvatar(int32_t avatarId) {
  const GetAvatarListModel::ShopAvatar* found = ShopEntry(avatarId);
  if (!found) {
    eng::Log::Warning("avatar panel: avatar " + std::to_string(avatarId) + " is not for sale");
    return;
  }
  // A copy, so that the purchase does not depend on a list that a later reply may replace.
  const GetAvatarListModel::ShopAvatar entry = *found;
  if (purchaseInFlight_) {
    eng::Log::Info("avatar panel: a purchase is under way; the tap is ignored");
    return;
  }
  GameDataManager* data = gameDataManager.get();
  // Without player data both balances count as 0, so only free avatars get past the check.
  const int32_t coins = data ? data->Coins() : 0;
  const int32_t gems = data ? data->Gems() : 0;
  // Both prices must be covered when both are set.
  std::optional<ShopType> shortOf;
  // Only the first shortage is named: at 100 coins and 5 gems, a player with 80 coins and 2 gems
  // is told about coins.
  if (coins < entry.RequiredCoins) {
    shortOf = ShopType::Coin;
  } else if (gems < entry.RequiredGems) {
    shortOf = ShopType::Gem;
  }
  if (shortOf) {
    // The scene's popup comes first, then the access point's, and a plain error message when there
    // is neither.
    NotEnoughCurrencyPopup* popup = notEnoughCurrencyPanel.get();
    if (!popup)
      if (ErrorDisplayer* access = ErrorDisplayer::InstanceOrNull())
        popup = access->NotEnoughCurrency();
    if (popup) {
      popup->ShowNotEnoughCurrency(
          *shortOf, eng::BindAlive(this, [](AvatarPanel* p) { p->gameObject().SetActive(false); }));
    } else {
      RaiseError(Errors(),
                 *shortOf == ShopType::Coin ? Names::NotEnoughCoins() : Names::NotEnoughGems(),
                 ErrorType::Close);
    }
    return;
  }
  SendPurchase(entry);
}

void AvatarPanel::SendPurchase(GetAvatarListModel::ShopAvatar entry) {
  if (!apiData) {
    eng::Log::Error("avatar panel: no server addresses to buy with");
    return;
  }
  // Marked before the task starts, so that a confirmation made while the request runs is ignored.
  purchaseInFlight_ = entry.Id;
  HttpRequestService service;
  service.response = eng::BindAlive(this, [entry](AvatarPanel* panel, const std::string& body) {
    // Any reply ends the wait, even a refusal or an unreadable body, so the mark goes before the
    // body is looked at.
    panel->purchaseInFlight_.reset();
    std::optional<ApiResultModel<>> envelope = ReadPlainEnvelope(body);
    if (!envelope) {
      RaiseError(panel->Errors(), Names::UnexpectedError(), ErrorType::Close);
      return;
    }
    if (envelope->Code != ResultCode::Ok) {
      panel->ShowCode(envelope->Code);
      return;
    }
    panel->Purchased(entry);
  });
  service.requestFailed = eng::BindAlive(this, [entry](AvatarPanel* panel, const std::string& text,
                                                       HttpErrorCode code) {
    // The reply is lost, not the purchase: it may have been taken. The in-flight mark stays
    // until the try-again has found out.
    RaiseError(panel->Errors(), text, code, eng::BindAlive(panel, &AvatarPanel::Reconcile, entry),
               eng::BindAlive(panel, [](AvatarPanel* p) { p->purchaseInFlight_.reset(); }));
  });
  Runner().StartTask(
      service.PostHttpRequest(apiData->CreateApi(purchaseAvatarApi),
                              platform::json::ToJson(PurchaseItemPostModel{entry.Id})));
}

// Clearing the mark first also matters to the last step here: PurchaseAvatar would ignore the call
// while it was set.
void AvatarPanel::Reconcile(GetAvatarListModel::ShopAvatar entry) {
  // The lists decide; until they answer, a new confirmation may buy again (the server refuses
  // an avatar that is owned already).
  purchaseInFlight_.reset();
  RequestAvatarList(
      eng::BindAlive(this, [entry](AvatarPanel* panel, const GetAvatarListModel& list) {
        // Ownership is matched by avatar id, not by the shop item id that was sent, because the
        // inventory list holds avatar ids.
        const auto& owned = list.InventoryAvatars;
        if (std::find(owned.begin(), owned.end(), entry.Avatar) != owned.end()) {
          eng::Log::Info("avatar panel: the purchase of avatar " + std::to_string(entry.Avatar) +
                         " was taken before its reply was lost");
          panel->Purchased(entry);
          return;
        }
        // Goes through PurchaseAvatar rather than straight to SendPurchase, so the price comes
        // from the new list and the checks run again.
        panel->PurchaseAvatar(entry.Avatar);
      }));
}

// Both an Ok reply and a purchase found by Reconcile end here, so either way it is recorded and
// the bought avatar is put on at once.
void AvatarPanel::Purchased(const GetAvatarListModel::ShopAvatar& entry) {
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull()) {
    analytics->AvatarPurchased(entry.Avatar);
    using Sink = GameAnalyticsManager::SinkType;
    if (entry.RequiredGems != 0) {
      analytics->Sink(AssetType::Gem, entry.RequiredGems, Sink::BuyAvatar, "Avatar Purchased");
    } else {
      analytics->Sink(AssetType::Coin, entry.RequiredCoins, Sink::BuyAvatar, "Avatar Purchased");
    }
  }
  // Balances are not changed here: the player data fetched next brings them.
  UpdateAvatarRequest(entry.Avatar, eng::BindAlive(this, [](AvatarPanel* panel, bool) {
                        // Runs whether or not the server accepted the new avatar: the purchase
                        // stands, so balances and lists are read again.
                        if (GameDataManager* data = panel->gameDataManager.get())
                          data->StartTask(data->RequestGameData());
                        panel->RequestAvatarList();
                      }));
}

void AvatarPanel::SelectAvatar(AvatarHolder& tile) {
  const int32_t chosen = tile.AvatarId;
  // Taken before the request, because an accepted change overwrites the menu's avatar.
  const int32_t previous = CurrentAvatar();
  eng::Handle<AvatarHolder> tapped(&tile);
  UpdateAvatarRequest(
      chosen, eng::BindAlive(this, [tapped, chosen, previous](AvatarPanel* panel, bool applied) {
        if (!applied) return;
        AvatarHolder* previousTile = nullptr;
        // The old avatar's tile is searched for at reply time, since scrolling may have given the
        // tiles other avatars meanwhile. None is found when it is out of the pool's reach.
        for (const auto& handle : panel->avatarHolders) {
          AvatarHolder* t = handle.get();
          if (t && t->gameObject().activeSelf() && t->AvatarId == previous) previousTile = t;
        }
        // Must come before the two SendInfo calls, which compare against this picture; otherwise
        // the old tile would still read as selected.
        if (AvatarHolder* big = panel->selectedAvatar.get()) big->SetAvatar(chosen, std::nullopt);
        if (previousTile) panel->SendInfo(*previousTile);
        // The tapped tile is relabelled only if it still shows the chosen avatar and was not
        // recycled.
        if (AvatarHolder* t = tapped.get(); t && t->AvatarId == chosen) panel->SendInfo(*t);
      }));
}

// `followUp` runs once a reply arrives, also for a refusal. A failed request does not run it but
// hands it on to the try-again.
void AvatarPanel::UpdateAvatarRequest(int32_t avatarId,
                                      std::function<void(bool applied)> followUp) {
  if (!apiData) {
    eng::Log::Error("avatar panel: no server addresses to set the avatar with");
    return;
  }
  LoadingScreen* screen = loadingScreen ? loadingScreen.get() : LoadingScreen::Instance();
  // Both callbacks hold the same share, so whichever of them runs takes this request's hold off
  // the overlay.
  LoadingShare loading =
      std::make_shared<LoadingScreen::Share>(screen ? screen->Hold() : LoadingScreen::Share());
  eng::Handle<AvatarPanel> self(this);
  HttpRequestService service;
  // Holds a handle instead of using BindAlive, so that the overlay is released and `followUp`
  // called even when the panel is gone.
  service.response = [self, avatarId, followUp, loading](const std::string& body) {
    loading->Release();
    AvatarPanel* panel = self.get();
    std::optional<ApiResultModel<>> envelope = ReadPlainEnvelope(body);
    const bool applied = envelope && envelope->Code == ResultCode::Ok;
    // Called before the menu's avatar changes, so a follow-up that asks CurrentAvatar still gets
    // the old one.
    if (followUp) followUp(applied);
    if (!panel) return;
    if (!applied) {
      // Refused: the old avatar stays shown everywhere.
      if (envelope) {
        panel->ShowCode(envelope->Code);
      } else {
        RaiseError(panel->Errors(), Names::UnexpectedError(), ErrorType::Close);
      }
      return;
    }
    if (Profile* p = panel->profile.get()) p->UpdateAvatar(avatarId);
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull())
      analytics->AvatarChanged();
    // The crown belongs to the player, not the picture: it stays.
    if (AvatarHolder* menu = panel->MenuAvatar()) menu->UpdateAvatar(avatarId);
  };
  service.requestFailed = [self, avatarId, followUp, loading](const std::string& text,
                                                              HttpErrorCode code) {
    loading->Release();
    AvatarPanel* panel = self.get();
    if (!panel) return;
    RaiseError(panel->Errors(), text, code,
               eng::BindAlive(panel, &AvatarPanel::UpdateAvatarRequest, avatarId, followUp), {});
  };
  Runner().StartTask(service.PostHttpRequest(
      apiData->CreateApi(setAvatarApi), platform::json::ToJson(SetAvatarRequestModel{avatarId})));
}

void AvatarPanel::ShowCode(ResultCode code) {
  RaiseError(Errors(), std::string(Names::HttpUnknownError()) + ResultCodeName(code),
             ErrorType::Close);
}

}  // namespace brimble
