/*
 * Builds the profile screens for one scene and connects them to what that scene offers.
 * BuildProfileScreens creates the objects; the rest fills in pictures, API routes and the
 * callbacks through which the profile reaches groups, gifts and the clipboard, then registers the
 * profile with the group and friends controllers. Scene objects are captured in callbacks as
 * eng::Handle and looked up on each call, because a callback can outlive its object. A null
 * groups, friends or data target skips its part of the wiring, but layer is dereferenced and must
 * be set.
 */
#include "app/profile_screens.h"

#include <memory>

#include "app/profile_art.h"
#include "app/runtime.h"
#include "engine/core/log.h"
#include "engine/render/clipboard.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/ui/errors/error_handler.h"
#include "foundation/ui/errors/notice.h"
#include "shop/catalogue/shop_request_handler.h"
#include "social/friends/friends_controller.h"
#include "social/friends/pending_requests_view.h"
#include "social/groups/badge_view.h"
#include "social/groups/group_manager.h"

namespace brimble {

ProfileScreens BuildProfileScreensFor(const ProfileTargets& t, const PopupStyle& style,
                                      AppRuntime& runtime) {
  const AppConfig& config = runtime.config();
  PopupStyle withCurrency = style;
  // Only missing pictures are filled in, on a copy, so a caller's own coin or gem wins.
  if (!withCurrency.coin) withCurrency.coin = MakeCoinSprite();
  if (!withCurrency.gem) withCurrency.gem = MakeGemSprite();
  // The last argument is the same test as the t.data block below, which dereferences avatars,
  // rename and supportButton. Keep the two in step.
  ProfileScreens screens = BuildProfileScreens(*t.layer, withCurrency, t.data != nullptr);
  Profile& profile = *screens.profile;
  profile.medalSprites = MakeMedalSprites();
  profile.getProfileApi = config.Route("Profile", "getProfileApi");
  profile.gameDataManager = t.data;
  profile.notice = t.notice;
  eng::Handle<ErrorHandler> errors(t.errors);
  auto sink = [errors]() -> ErrorSink* { return errors.get(); };
  profile.errorHandler = sink;
  screens.sendGift->errors = sink;

  ProfileLinks& links = profile.links;
  Badge* badge =
      BuildBadge(*screens.groupBadgeHolder, "Badge", {0, 0}, 110, runtime.art().badges(), style);
  eng::Handle<Badge> badgeHandle(badge);
  links.showGroupBadge = [badgeHandle](const BadgeModel& model) {
    if (Badge* b = badgeHandle.get()) b->SetBadge(model);
  };
  if (t.groups) {
    eng::Handle<GroupManager> groups(t.groups);
    // Once the manager is gone this answers true, as if a popup were open, while
    // requestGroupDetails simply does nothing.
    links.groupPopupIsOpen = [groups] { return !groups || groups->PopupIsOpen(); };
    links.requestGroupDetails = [groups](int64_t id) {
      if (GroupManager* g = groups.get()) g->RequestGroupDetails(id);
    };
    t.groups->profile = &profile;
  }
  // The profile's own shop client: it only sends gifts.
  auto shop = std::make_shared<ShopRequestHandler>();
  // The captured shared_ptr is what keeps the client alive after this function returns.
  links.sendGift = [shop](std::optional<int32_t> coins, std::optional<int32_t> gems, int64_t userId,
                          std::function<void()> onSuccess) {
    shop->SendGift(coins, gems, userId, std::move(onSuccess));
  };
  links.copyToClipboard = [](const std::string& text) {
    if (!eng::render::SetClipboardText(text)) eng::Log::Info("no clipboard to copy to");
  };
  if (t.friends) {
    t.friends->profile = &profile;
    if (PendingRequestsView* pending = t.friends->pendingRequestsView.get())
      pending->profile = &profile;
  }

  if (t.data) {
    // The top bar's avatar is the player's own: a tap opens the own profile.
    if (AvatarHolder* mine = t.data->avatarHolder.get()) {
      mine->isThisPlayer = true;
      mine->profile = profile.OpenAction();
      if (!mine->gameObject().GetComponent<eng::ui::Button>())
        mine->gameObject().AddComponent<CustomButton>();
    }
    AvatarPanel& avatars = *screens.avatars;
    avatars.apiData = &runtime.apiData();
    avatars.gameDataManager = t.data;
    avatars.getAvatarsApi = config.Route("AvatarPanel", "getAvatarsApi");
    avatars.setAvatarApi = config.Route("AvatarPanel", "setAvatarApi");
    avatars.purchaseAvatarApi = config.Route("AvatarPanel", "purchaseAvatarApi");
    avatars.errorHandler = sink;
    ChangeName& rename = *screens.rename;
    rename.changeNameApi = config.Route("ChangeName", "changeNameApi");
    rename.gameDataManager = t.data;
    rename.error = sink;
    // A plain pointer into the runtime, so the runtime must outlive the rename popup.
    platform::device::Device* device = &runtime.device();
    const std::string support = config.Route("EmailOpener", "supportLink");
    rename.openSupport = [device, support] { device->OpenUrl(support); };
    eng::Handle<ChangeName> renameHandle(&rename);
    screens.supportButton->onClick().AddListener([renameHandle] {
      // openSupport is read at the press, so a later replacement of it takes effect.
      if (ChangeName* r = renameHandle.get(); r && r->openSupport) r->openSupport();
    });
  }
  return screens;
}

}  // namespace brimble
