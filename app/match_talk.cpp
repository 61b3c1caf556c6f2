/*
 * Builds the talk views, the result window, the report panel and the profile popup on one layer,
 * then connects them to the driver, the requests and the seats. The seats come last because they
 * are given the report panel and the profile's open action made before. Request handlers and
 * runners are looked up at the time of each call, while routes are read once during the build. The
 * layer, driver and table in the targets must be set, since they are used without a check.
 */
#include "app/match_talk.h"

#include "app/profile_screens.h"
#include "app/runtime.h"
#include "app/shop_art.h"
#include "engine/core/bind_alive.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/player/game_data_models.h"
#include "foundation/services/assets/addressable_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/startup/singleton.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/state/prefs_records.h"
#include "foundation/ui/errors/error_handler.h"
#include "foundation/ui/errors/notice.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/match_end_builder.h"
#include "match/interaction/talk_views.h"
#include "shop/catalogue/inventory_request_handler.h"

namespace brimble {

namespace {

// After a gift the hub did not answer: the server's balances go into the stored account data
// (which the match's balance checks read), then its coupons go to the gifting.
std::function<void(std::function<void(std::optional<std::vector<GiftCouponModel>>)>)> AskBalances(
    AppRuntime& runtime) {
  // The route is copied into the returned function, which therefore does not hold on to `runtime`.
  std::string route = runtime.config().Route("GameDataManager", "gameDataApi");
  if (route.empty()) route = "Accounts/GetGameData";
  return [route](std::function<void(std::optional<std::vector<GiftCouponModel>>)> done) {
    RequestHandler* requests = RequestHandler::InstanceOrNull();
    eng::Component* runner = ExternalCoroutineStarter::InstanceOrNull();
    // Here `done` runs at once, before the call returns, so a caller must be ready for an
    // immediate answer.
    if (!requests || !runner) {
      done(std::nullopt);
      return;
    }
    auto failed = [done](const std::string&, HttpErrorCode) { done(std::nullopt); };
    RequestHandler::EnvelopeCallback<GameDataResponseModel> stored =
        [done](const ApiResultModel<GameDataResponseModel>& reply) {
          // A reply can arrive and still be a refusal; it ends like a failed request, and the
          // stored account data stays as it was.
          if (reply.Code != ResultCode::Ok) {
            done(std::nullopt);
            return;
          }
          // Storing comes before the inventory request, so the new balances are already in place
          // when the coupons reach the gifting.
          if (PlayerPrefsManager* prefs = AppServices::Current().prefs)
            prefs->StoreGameData(reply.Model);
          InventoryRequestHandler::RequestInventory(
              [done](const InventoryModel& inventory) { done(inventory.GiftCoupons); });
        };
    runner->StartTask(requests->GetHttpRequest(route, {}, std::move(stored), failed, {}));
  };
}

}  // namespace

MatchTalkParts BuildMatchTalk(const MatchTalkTargets& t, const eng::ui::GalleryStyle& style,
                              const PopupStyle& popups, AppRuntime& runtime) {
  GameplayManager& driver = *t.driver;
  TableTalkParts talk = BuildTableTalk(*t.layer, style, *t.table);
  // The emoji and emote 86 play the shop's emote animations by turns.
  std::shared_ptr<const LottieAnimations> emotes = LoadEmoteAnimations();
  std::vector<AnimationData> own;
  // The check also keeps the remainder below from dividing by zero. With three models, ids 86, 41,
  // 42, 43, 44, 45, 46 take models 0, 1, 2, 0, 1, 2, 0.
  if (!emotes->models.empty()) {
    std::vector<int> ids = {86};
    for (int id = 41; id <= 46; ++id) ids.push_back(id);
    for (size_t i = 0; i < ids.size(); ++i)
      own.push_back({emotes->models[i % emotes->models.size()].Json, ids[i]});
  }
  WireTableTalk(driver, talk, emotes, std::move(own));
  talk.gifting->askServer = AskBalances(runtime);

  MatchEndParts end = BuildMatchEnd(*t.layer, style);
  // The driver's link keeps a handle, so a result that arrives after the window has gone is
  // dropped.
  eng::Handle<GameResult> result(end.result);
  driver.links.showResult = [result](const GameResultModel& model, bool isTeam) {
    if (GameResult* r = result.get()) r->GetGameResult(model, isTeam);
  };
  end.backToMenu->onClick().AddListener(eng::BindAlive(&driver, &GameplayManager::GoToMainMenu));

  Reporting& reporting = *end.reporting;
  reporting.reportApi = runtime.config().Route("Reporting", "reportApi");
  eng::Handle<ErrorHandler> errors(t.errors);
  // The popup is resolved at each call, and the sink is null once it has gone.
  reporting.errorHandler = [errors]() -> ErrorSink* { return errors.get(); };
  reporting.notice = t.notice;
  std::string route = reporting.reportApi;
  reporting.post = [route](const ReportUserRequestModel& body,
                           std::function<void(const std::string&, HttpErrorCode)> onFail,
                           std::function<void(ResultCode, const std::string&)> onCode) {
    RequestHandler* requests = RequestHandler::InstanceOrNull();
    eng::Component* runner = ExternalCoroutineStarter::InstanceOrNull();
    // Neither callback is called on this path.
    if (!requests || !runner) return;
    runner->StartTask(
        requests->PostHttpRequest(route, body, std::move(onFail), {}, std::move(onCode)));
  };

  // A seat's avatar opens that player's profile; gifts in the match go through the seats' own
  // gift buttons, so this profile has no send-gift road.
  ProfileScreens profile = BuildProfileScreensFor(
      {t.layer, nullptr, nullptr, nullptr, t.errors, t.notice}, popups, runtime);
  // The button is hidden before its handle is cleared, because the handle is the way to its
  // object.
  if (CustomButton* gift = profile.profile->sendGiftButton.get())
    gift->gameObject().SetActive(false);
  profile.profile->sendGiftButton = {};
  profile.profile->sendGiftPopup = {};
  // Stays null without an asset manager, and the avatars then keep whatever crown textures they
  // already have.
  std::shared_ptr<const CrownTextures> crowns;
  if (AddressableManager* assets = AddressableManager::InstanceOrNull())
    crowns = assets->crownTextures;
  // All seats share the one report panel and the one profile popup.
  for (Player* seat : t.table->seats) {
    seat->reportPanel = &reporting;
    if (AvatarHolder* avatar = seat->avatarHolder.get()) {
      avatar->profile = profile.profile->OpenAction();
      if (crowns) avatar->crownTextures = crowns;
    }
  }
  return {talk, end};
}

}  // namespace brimble
