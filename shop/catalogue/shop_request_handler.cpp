#include "shop/catalogue/shop_request_handler.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/startup/singleton.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"
#include "shop/catalogue/shop_clock.h"

namespace brimble {
namespace {

using Errors = ShopRequestHandler::Errors;
using CatalogueCallback = IShopRequestHandler::CatalogueCallback;
using PurchaseCallback = IShopRequestHandler::PurchaseCallback;
using DoneCallback = IShopRequestHandler::DoneCallback;
using NoBody = std::optional<int32_t>;  // written as the JSON text null

ErrorSink* Sink(const Errors& errors) {
  return errors ? errors() : ErrorDisplayer::CurrentErrorSink();
}

// Starts a call of the REST client on the app-wide task starter; without either (a scene
// without the app's managers) the call is logged and dropped.
template <class Make>
void Start(const char* route, Make make) {
  RequestHandler* rest = RequestHandler::Instance();
  ExternalCoroutineStarter* starter = ExternalCoroutineStarter::Instance();
  if (!rest || !starter) {
    eng::Log::Error(std::string("shop: no REST client to send ") + route);
    return;
  }
  starter->StartTask(make(*rest));
}

// Replies without a model: Ok runs `onSuccess`; another code shows the server's own message.
RequestHandler::ResultCodeCallback HandleResult(Errors errors, DoneCallback onSuccess) {
  return [errors = std::move(errors), onSuccess = std::move(onSuccess)](
             ResultCode code, const std::string& message) {
    if (code == ResultCode::Ok) {
      if (onSuccess) onSuccess();
      return;
    }
    RaiseError(Sink(errors), message, ErrorType::Close);
  };
}

// Replies with a model: Ok hands it on; another code shows the unexpected-error text, with the
// restart when a waiting start-up needs a way on.
template <class T>
RequestHandler::EnvelopeCallback<T> HandleResponse(Errors errors,
                                                   std::function<void(const T&)> onValid,
                                                   bool awaited = false) {
  return [errors = std::move(errors), onValid = std::move(onValid),
          awaited](const ApiResultModel<T>& envelope) {
    if (envelope.Code == ResultCode::Ok) {
      if (onValid) onValid(envelope.Model);
      return;
    }
    RaiseError(Sink(errors), Names::UnexpectedError(),
               awaited ? ErrorType::Restart : ErrorType::Close);
  };
}

// A transport failure: the popup's button follows the failure's class; a connection error
// offers `onTryAgain` (the restart when there is none).
RequestHandler::FailCallback OnFail(Errors errors, std::function<void()> onTryAgain) {
  return [errors = std::move(errors), onTryAgain = std::move(onTryAgain)](const std::string& text,
                                                                          HttpErrorCode code) {
    RaiseError(Sink(errors), text, code, onTryAgain, {});
  };
}

void Catalogue(Errors errors, CatalogueCallback onSuccess, bool awaited) {
  auto again = [errors, onSuccess, awaited] { Catalogue(errors, onSuccess, awaited); };
  RequestHandler::FailCallback fail = OnFail(errors, again);
  if (awaited) {
    // The server and unknown classes would offer only a close, which leaves start-up waiting.
    fail = [errors, again](const std::string& text, HttpErrorCode code) {
      if (code == HttpErrorCode::ServerError || code == HttpErrorCode::UnknownError) {
        RaiseError(Sink(errors), text, ErrorType::TryAgain, again);
      } else {
        RaiseError(Sink(errors), text, code, again, {});
      }
    };
  }
  auto reply = HandleResponse<ShopCatalogue>(errors, std::move(onSuccess), awaited);
  Start(ShopRequestHandler::kCatalogueRoute, [&](RequestHandler& rest) {
    return rest.GetHttpRequest<ShopCatalogue>(ShopRequestHandler::kCatalogueRoute, {},
                                              std::move(reply), std::move(fail), {});
  });
}

// What tells, after a lost reply, whether the server took a purchase.
enum class Owned { Avatar, Emote, LimitedOffer, Nothing };

// Whether the catalogue row `id` is owned now; none when the catalogue has no such row.
std::optional<bool> IsOwned(const ShopCatalogue& catalogue, Owned kind, int32_t id) {
  auto find = [id](const auto& rows) -> std::optional<bool> {
    auto it = std::find_if(rows.begin(), rows.end(), [id](const auto& r) { return r.Id == id; });
    if (it == rows.end()) return std::nullopt;
    return it->IsPurchased;
  };
  switch (kind) {
    case Owned::Avatar:
      return find(catalogue.Avatars);
    case Owned::Emote:
      return find(catalogue.Emotes);
    case Owned::LimitedOffer:
      return find(catalogue.LimitedTimeOffers);
    case Owned::Nothing:
      break;
  }
  return std::nullopt;
}

void Purchase(Errors errors, const char* route, Owned kind, int32_t id, PurchaseCallback onSuccess);

// The try-again of a purchase whose reply was lost: what the catalogue says decides.
void Reconcile(Errors errors, const char* route, Owned kind, int32_t id,
               PurchaseCallback onSuccess) {
  Catalogue(
      errors,
      [errors, route, kind, id, onSuccess](const ShopCatalogue& catalogue) {
        std::optional<bool> owned = IsOwned(catalogue, kind, id);
        if (!owned) {
          RaiseError(Sink(errors), Names::ShopItemNotFound(), ErrorType::Close);
        } else if (*owned) {
          eng::Log::Info(std::string("shop: ") + route + " of row " + std::to_string(id) +
                         " was taken before its reply was lost");
          if (onSuccess) onSuccess(id);
        } else {
          Purchase(errors, route, kind, id, onSuccess);
        }
      },
      false);
}

void Purchase(Errors errors, const char* route, Owned kind, int32_t id,
              PurchaseCallback onSuccess) {
  std::function<void()> again;
  if (kind != Owned::Nothing)
    again = [errors, route, kind, id, onSuccess] { Reconcile(errors, route, kind, id, onSuccess); };
  auto fail = OnFail(errors, std::move(again));
  auto done = HandleResult(errors, [onSuccess, id] {
    if (onSuccess) onSuccess(id);
  });
  PurchaseItemPostModel body{id};
  Start(route, [&](RequestHandler& rest) {
    return rest.PostHttpRequest<PurchaseItemPostModel>(route, body, std::move(fail), {},
                                                       std::move(done));
  });
}

void Ad(Errors errors, const char* route, IShopRequestHandler::AdCallback onSuccess);

// The video's model in the catalogue: coins or gems by the report's route.
const std::optional<ShopCatalogue::VideoAdModel::TypeModel>* VideoOf(const ShopCatalogue& catalogue,
                                                                     const char* route) {
  if (!catalogue.VideoAd) return nullptr;
  return std::string_view(route) == ShopRequestHandler::kCoinAdRoute ? &catalogue.VideoAd->Coin
                                                                     : &catalogue.VideoAd->Gem;
}

// A report whose reply was lost was taken when the video's next time has moved ahead; then the
// catalogue's time is the reply. Otherwise it is sent again.
void ReconcileAd(Errors errors, const char* route, IShopRequestHandler::AdCallback onSuccess) {
  Catalogue(
      errors,
      [errors, route, onSuccess](const ShopCatalogue& catalogue) {
        const auto* video = VideoOf(catalogue, route);
        if (video && *video && TimeUntil((*video)->NextValidTime) > TimeSpan::zero()) {
          eng::Log::Info(std::string("shop: ") + route + " was taken before its reply was lost");
          if (onSuccess) onSuccess(RewardedAdResponseModel{(*video)->NextValidTime});
          return;
        }
        Ad(errors, route, onSuccess);
      },
      false);
}

void Ad(Errors errors, const char* route, IShopRequestHandler::AdCallback onSuccess) {
  auto fail = OnFail(errors, [errors, route, onSuccess] { ReconcileAd(errors, route, onSuccess); });
  auto reply = HandleResponse<RewardedAdResponseModel>(errors, std::move(onSuccess));
  Start(route, [&](RequestHandler& rest) {
    return rest.PostHttpRequest<NoBody, RewardedAdResponseModel>(route, NoBody{}, std::move(reply),
                                                                 std::move(fail), {}, {});
  });
}

void Daily(Errors errors, DoneCallback onSuccess);

// A claim whose reply was lost was taken when the catalogue has no claimable day any more;
// otherwise it is sent again.
void ReconcileDaily(Errors errors, DoneCallback onSuccess) {
  Catalogue(
      errors,
      [errors, onSuccess](const ShopCatalogue& catalogue) {
        const auto& days = catalogue.DailyRewards;
        const bool claimable = std::any_of(days.begin(), days.end(), [&](const auto& day) {
          return day.Day == catalogue.DailyRewardClaimableDay;
        });
        if (!claimable) {
          eng::Log::Info("shop: the daily reward was claimed before its reply was lost");
          if (onSuccess) onSuccess();
          return;
        }
        Daily(errors, onSuccess);
      },
      false);
}

void Daily(Errors errors, DoneCallback onSuccess) {
  auto fail = OnFail(errors, [errors, onSuccess] { ReconcileDaily(errors, onSuccess); });
  auto done = HandleResult(errors, std::move(onSuccess));
  Start(ShopRequestHandler::kDailyRewardRoute, [&](RequestHandler& rest) {
    return rest.PostHttpRequest<NoBody>(ShopRequestHandler::kDailyRewardRoute, NoBody{},
                                        std::move(fail), {}, std::move(done));
  });
}

void Gift(Errors errors, std::optional<int32_t> coins, std::optional<int32_t> gems, int64_t userId,
          DoneCallback onSuccess) {
  auto fail = OnFail(errors, [errors, coins, gems, userId, onSuccess] {
    Gift(errors, coins, gems, userId, onSuccess);
  });
  auto done = HandleResult(errors, std::move(onSuccess));
  GiftPostModel body = MakeGiftBody(coins, gems, userId);
  Start(ShopRequestHandler::kGiftRoute, [&](RequestHandler& rest) {
    return rest.PostHttpRequest<GiftPostModel>(ShopRequestHandler::kGiftRoute, body,
                                               std::move(fail), {}, std::move(done));
  });
}

}  // namespace

ErrorSink* ShopRequestHandler::ErrorHandler() const {
  return Sink(errors_);
}

void ShopRequestHandler::RequestAllShopItems(CatalogueCallback onSuccess, bool awaited) {
  Catalogue(errors_, std::move(onSuccess), awaited);
}

void ShopRequestHandler::ClaimCoinAdReward(AdCallback onSuccess) {
  Ad(errors_, kCoinAdRoute, std::move(onSuccess));
}

void ShopRequestHandler::ClaimDailyReward(DoneCallback onSuccess) {
  Daily(errors_, std::move(onSuccess));
}

void ShopRequestHandler::PurchaseAvatar(PurchaseItemPostModel body, PurchaseCallback onSuccess) {
  Purchase(errors_, kAvatarRoute, Owned::Avatar, body.shopItemId, std::move(onSuccess));
}

void ShopRequestHandler::PurchaseEmote(PurchaseItemPostModel body, PurchaseCallback onSuccess) {
  Purchase(errors_, kEmoteRoute, Owned::Emote, body.shopItemId, std::move(onSuccess));
}

void ShopRequestHandler::PurchaseEmoji(PurchaseItemPostModel body, PurchaseCallback onSuccess) {
  Purchase(errors_, kEmojiRoute, Owned::Nothing, body.shopItemId, std::move(onSuccess));
}

void ShopRequestHandler::ClaimGemAdReward(AdCallback onSuccess) {
  Ad(errors_, kGemAdRoute, std::move(onSuccess));
}

void ShopRequestHandler::SendGift(std::optional<int32_t> coins, std::optional<int32_t> gems,
                                  int64_t userId, DoneCallback onSuccess) {
  Gift(errors_, coins, gems, userId, std::move(onSuccess));
}

void ShopRequestHandler::PurchaseLimitedTimeOffer(int32_t offerId, PurchaseCallback onSuccess) {
  Purchase(errors_, kLimitedOfferRoute, Owned::LimitedOffer, offerId, std::move(onSuccess));
}

}  // namespace brimble
