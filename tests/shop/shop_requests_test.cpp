// The shop's REST client against the stand-in's shop world: each request's success, refusal,
// transport failure and try-again, the wire bodies, and the purchases whose reply was lost.
#include <gtest/gtest.h>

#include <string>

#include "foundation/ui/names.h"
#include "shop/catalogue/shop_request_handler.h"
#include "shop_fixture.h"

namespace brimble::testing {
namespace {

using standin::Reply;
using standin::ShopScript;
namespace routes = standin::shop_routes;

// What the success callbacks of one call received.
struct Outcome {
  int calls = 0;
  // Stays empty until a callback stores an id. An empty optional never equals a number, so a check
  // such as o.id == 301 also fails when the callback did not run.
  std::optional<int32_t> id;
  std::optional<RewardedAdResponseModel> ad;
  std::optional<GetAllShopsResponseModel> catalogue;
};

class ShopRequestsTest : public ShopFixture {
 protected:
  // The handler is built anew with each test's fixture, so no test inherits a purchase that
  // another left waiting. The lambda captures this and reads the fixture's own error list.
  ShopRequestHandler handler{[this] { return &errors; }};
};

// One row of the table that the first test walks through. The fixture and the outcome come in as
// arguments because the table is static and outlives each test's fixture, so a row must not
// capture either.
struct RequestCase {
  const char* name;
  const char* method;
  const char* route;
  bool hasModel;  // a refusal shows the unexpected-error text rather than the server's message
  // May be left empty. The loop tests it before the call, since calling an empty std::function
  // throws.
  std::function<void(ShopFixture&)> arrange;
  std::function<void(IShopRequestHandler&, Outcome&)> call;
  std::function<void(ShopFixture&, const Outcome&)> succeeded;
};

// Built on the first call and shared afterwards. The expected balances in the rows are worked out
// from the 5000 coins, 300 gems and 500 gift coins that the loop sets before each row, so a change
// there means recomputing them here.
const std::vector<RequestCase>& Cases() {
  static const std::vector<RequestCase> cases = {
      {"catalogue",
       "GET",
       routes::kShopItems,
       true,
       {},
       [](IShopRequestHandler& h, Outcome& o) {
         // The callback holds the outcome by reference, and so do the other rows' callbacks. The
         // outcome must therefore live until RunCalls has delivered the reply, which the loop
         // ensures by declaring it beside the call.
         h.RequestAllShopItems([&o](const GetAllShopsResponseModel& c) {
           ++o.calls;
           o.catalogue = c;
         });
       },
       [](ShopFixture&, const Outcome& o) {
         // A failed ASSERT leaves only this lambda, which protects the dereference below it. The
         // loop then carries on with the next row.
         ASSERT_TRUE(o.catalogue);
         EXPECT_EQ(o.catalogue->Coins.size(), 6u);
       }},
      {"coin video",
       "POST",
       routes::kCoinAd,
       true,
       {},
       [](IShopRequestHandler& h, Outcome& o) {
         h.ClaimCoinAdReward([&o](const RewardedAdResponseModel& r) {
           ++o.calls;
           o.ad = r;
         });
       },
       [](ShopFixture& f, const Outcome& o) {
         ASSERT_TRUE(o.ad);
         EXPECT_GT(TimeUntil(o.ad->NextValidTime).count(), 0);
         // One payment of 50 on top of 5000. A refused or failed attempt that paid as well would
         // show as 5100.
         EXPECT_EQ(f.Account().coins, 5050);
       }},
      {"daily reward",
       "POST",
       routes::kClaimDailyReward,
       false,
       {},
       [](IShopRequestHandler& h, Outcome& o) { h.ClaimDailyReward([&o] { ++o.calls; }); },
       [](ShopFixture& f, const Outcome&) { EXPECT_EQ(f.Account().coins, 5100); }},
      {"avatar",
       "POST",
       routes::kBuyAvatar,
       false,
       {},
       [](IShopRequestHandler& h, Outcome& o) {
         h.PurchaseAvatar({301}, [&o](int32_t id) {
           ++o.calls;
           o.id = id;
         });
       },
       [](ShopFixture& f, const Outcome& o) {
         EXPECT_EQ(o.id, 301);
         // The avatar costs 800: 5000 - 800 = 4200. Only the last of the row's four sends may
         // charge.
         EXPECT_EQ(f.Account().coins, 4200);
       }},
      {"emote",
       "POST",
       routes::kBuyEmote,
       false,
       {},
       [](IShopRequestHandler& h, Outcome& o) {
         h.PurchaseEmote({687}, [&o](int32_t id) {
           ++o.calls;
           o.id = id;
         });
       },
       [](ShopFixture& f, const Outcome& o) {
         EXPECT_EQ(o.id, 687);
         EXPECT_EQ(f.Account().coins, 4600);
         // The shop row's id and the id in the inventory differ: buying row 687 adds emote 87. The
         // callback still reports 687, the id that was bought.
         EXPECT_EQ(f.world->Inventory(f.accountId)["Emotes"].back(), 87);
       }},
      {"gem video", "POST", routes::kGemAd, true,
       [](ShopFixture& f) {
         // Puts the gem video's next valid time in the past, so that the claim is open when the
         // row runs. The coin video needs no such step.
         f.world->EditStock([](nlohmann::ordered_json& stock) {
           stock["VideoAd"]["Gem"]["NextValidTime"] = "2020-01-01T00:00:00Z";
         });
       },
       [](IShopRequestHandler& h, Outcome& o) {
         h.ClaimGemAdReward([&o](const RewardedAdResponseModel& r) {
           ++o.calls;
           o.ad = r;
         });
       },
       [](ShopFixture& f, const Outcome& o) {
         EXPECT_TRUE(o.ad);
         EXPECT_EQ(f.Account().gems, 302);
       }},
      {"gift",
       "POST",
       routes::kGiveGift,
       false,
       {},
       [](IShopRequestHandler& h, Outcome& o) {
         // The receiver is the second account of the fixture.
         h.SendGift(40, std::nullopt, 1002, [&o] { ++o.calls; });
       },
       [](ShopFixture& f, const Outcome&) {
         // The sender pays from the gift coins, 500 - 40 = 460, and not from the ordinary coins.
         EXPECT_EQ(f.Account().giftCoins, 460);
         // The loop does not reset the receiver's balance, so a gift delivered by more than one of
         // the four sends would leave more than 1040 here.
         EXPECT_EQ(f.state->Account(f.friendId)->coins, 1040);
       }},
      {"limited offer",
       "POST",
       routes::kBuyLimitedOffer,
       false,
       {},
       [](IShopRequestHandler& h, Outcome& o) {
         h.PurchaseLimitedTimeOffer(701, [&o](int32_t id) {
           ++o.calls;
           o.id = id;
         });
       },
       [](ShopFixture& f, const Outcome& o) {
         EXPECT_EQ(o.id, 701);
         // The offer swaps gems for coins: 300 - 20 = 280 gems and 5000 + 1500 = 6500 coins.
         EXPECT_EQ(f.Account().gems, 280);
         EXPECT_EQ(f.Account().coins, 6500);
       }},
  };
  return cases;
}

// Takes each row through four sends: refused, server failure, no reply, and the try-again of the
// third. The first three must leave the success callback alone, and only the fourth may run it.
TEST_F(ShopRequestsTest, EachRequestIsRefusedFailsAndSucceedsOnTryAgain) {
  // The gift row names 1002 as its receiver because the static table cannot read the fixture. This
  // stops the test early if the fixture's friend gets another id.
  ASSERT_EQ(friendId, 1002);
  for (const RequestCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // The rows share one account, so each starts from the same balances. Without this the avatar's
    // 800 coins would be missing from the sums of the rows after it.
    state->Update(accountId, [](standin::WorldAccount& a) {
      a.coins = 5000, a.gems = 300, a.giftCoins = 500, a.giftGems = 50;
    });
    if (c.arrange) c.arrange(*this);
    // Taken after the row's arrangement and before its first send, so the final count concerns
    // only this row's requests.
    const size_t sent = Count(c.method, c.route);

    // Refused: the server's text (or the unexpected-error text) with a close button.
    world->Script(c.route, {Reply::Envelope(standin::kShopRefused, "نمی‌شود")});
    Outcome refused;
    c.call(handler, refused);
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(refused.calls, 0);
    // Must stop the test here, since back() on an empty list is undefined behaviour.
    ASSERT_FALSE(errors.shown.empty());
    EXPECT_EQ(errors.shown.back().message,
              c.hasModel ? std::string(Names::UnexpectedError()) : std::string("نمی‌شود"));
    EXPECT_EQ(errors.shown.back().type, ErrorType::Close);

    // A server failure: its class's popup, which offers no way to send it again.
    world->Script(c.route, {Reply::Status(500)});
    Outcome failed;
    c.call(handler, failed);
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(failed.calls, 0);
    EXPECT_EQ(errors.shown.back().failure, HttpErrorCode::ServerError);
    EXPECT_FALSE(errors.OffersTryAgain(errors.shown.back()));

    // No reply before the time-out: try again, and it succeeds.
    world->Script(c.route, {Reply::Dropped()});
    Outcome retried;
    c.call(handler, retried);
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(retried.calls, 0);
    // These two are ASSERTs because the next step calls onTryAgain, which throws if the popup was
    // given none.
    ASSERT_EQ(errors.shown.back().failure, HttpErrorCode::ConnectionError);
    ASSERT_TRUE(errors.OffersTryAgain(errors.shown.back()));
    // Repeats the lost request with the callbacks it was first given, which is why the result
    // lands in the same outcome. Nothing is scripted for this send, so the shop world gives its
    // own answer.
    errors.shown.back().onTryAgain();
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(retried.calls, 1);
    // Refused, failed, dropped and tried again make four. A handler that resent a request by
    // itself would raise the count.
    EXPECT_EQ(Count(c.method, c.route), sent + 4);
    c.succeeded(*this, retried);
  }
}

// Compares the bodies as exact strings, so the order of the keys and their capital letters count:
// purchases write shopItemId, while a gift writes UserId and Gems.
TEST_F(ShopRequestsTest, TheBodiesAreAsTheWireSays) {
  Outcome o;
  handler.ClaimDailyReward([&o] { ++o.calls; });
  handler.ClaimCoinAdReward([&o](const RewardedAdResponseModel&) { ++o.calls; });
  handler.PurchaseEmoji({21}, [&o](int32_t) { ++o.calls; });
  handler.PurchaseLimitedTimeOffer(701, [&o](int32_t) { ++o.calls; });
  // A gift without coins leaves the key for coins out of the body altogether rather than sending
  // null or zero.
  handler.SendGift(std::nullopt, 7, friendId, [&o] { ++o.calls; });
  // All five calls are made before any reply is handled, so this also shows that different
  // requests do not block one another.
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(o.calls, 5);
  // A request with nothing to say still posts the JSON literal null and not an empty body.
  EXPECT_EQ(Requests("POST", routes::kClaimDailyReward).at(0).body, "null");
  EXPECT_EQ(Requests("POST", routes::kCoinAd).at(0).body, "null");
  EXPECT_EQ(Requests("POST", routes::kBuyEmoji).at(0).body, R"({"shopItemId":21})");
  EXPECT_EQ(Requests("POST", routes::kBuyLimitedOffer).at(0).body, R"({"shopItemId":701})");
  EXPECT_EQ(Requests("POST", routes::kGiveGift).at(0).body,
            R"({"UserId":)" + std::to_string(friendId) + R"(,"Gems":7})");
  // Emojis are kept as a number and not as a list of ids: the 12 already held plus the 10 from row
  // 21.
  EXPECT_EQ(world->Inventory(accountId)["Emojis"], 12 + 10);
}

TEST_F(ShopRequestsTest, APurchaseHandsBackTheIdItSentWhateverTheReplyCarries) {
  // Code 0 makes this a success, but one that names item 999. The callback must still receive 688,
  // so the id has to come from the request and not from the reply.
  world->Script(routes::kBuyEmote, {Reply::Envelope(0, "", {{"shopItemId", 999}})});
  Outcome o;
  handler.PurchaseEmote({688}, [&o](int32_t id) { o.id = id; });
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(o.id, 688);
}

TEST_F(ShopRequestsTest, AStartUpCatalogueAlwaysOffersAWayOn) {
  // In each row exactly one of type and failure is set. A popup is either opened with an explicit
  // type, or with a failure class and no type. The same status 500 gives TryAgain while the
  // start-up waits for the catalogue, and ServerError later on.
  const struct {
    const char* name;
    Reply reply;
    bool awaited;
    std::optional<ErrorType> type;
    std::optional<HttpErrorCode> failure;
  } cases[] = {
      {"a refusal asks for a reload",
       Reply::Envelope(2, "not found"),
       true,
       ErrorType::Restart,
       {}},
      {"a server error can be tried again", Reply::Status(500), true, ErrorType::TryAgain, {}},
      {"an unknown status can be tried again", Reply::Status(404), true, ErrorType::TryAgain, {}},
      {"no reply can be tried again", Reply::Dropped(), true, {}, HttpErrorCode::ConnectionError},
      {"later, a refusal closes", Reply::Envelope(2, "not found"), false, ErrorType::Close, {}},
      {"later, a server error closes", Reply::Status(500), false, {}, HttpErrorCode::ServerError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The popup of the row before would otherwise break the check for exactly one.
    errors.shown.clear();
    world->Script(routes::kShopItems, {c.reply});
    Outcome o;
    handler.RequestAllShopItems([&o](const GetAllShopsResponseModel&) { ++o.calls; }, c.awaited);
    ASSERT_TRUE(RunCalls());
    ASSERT_EQ(errors.shown.size(), 1u);
    const auto& shown = errors.shown.back();
    EXPECT_EQ(shown.type, c.type);
    EXPECT_EQ(shown.failure, c.failure);
    // True for replies that arrive whole with status 200, which here are the refusals. Their text,
    // "not found", must not reach the player.
    if (c.reply.status == 200 && c.reply.fault == Reply::Fault::None) {
      EXPECT_EQ(shown.message, Names::UnexpectedError());  // never the server's message
    }
    EXPECT_EQ(o.calls, 0);
    // Where a try-again is offered it has to work: the script held a single reply, so the second
    // request gets the real catalogue and the callback runs once.
    if (!errors.OffersTryAgain(shown)) continue;
    shown.onTryAgain();
    ASSERT_TRUE(RunCalls());
    EXPECT_EQ(o.calls, 1);
  }
}

TEST_F(ShopRequestsTest, APurchaseWhoseReplyWasLostIsNeverSentBlind) {
  struct Case {
    const char* name;
    const char* route;
    // The last value says whether the server carried out the purchase before its reply was lost.
    // It is all that separates the first two rows, and the client cannot see it.
    ShopScript script;
    std::function<void(IShopRequestHandler&, Outcome&)> call;
    int coinsAfter;  // charged once either way
    size_t posts;    // sent again only when the server had not taken it
  };
  auto avatar = [](IShopRequestHandler& h, Outcome& o) {
    h.PurchaseAvatar({304}, [&o](int32_t id) {
      ++o.calls;
      o.id = id;
    });
  };
  auto offer = [](IShopRequestHandler& h, Outcome& o) {
    h.PurchaseLimitedTimeOffer(702, [&o](int32_t id) {
      ++o.calls;
      o.id = id;
    });
  };
  const Case cases[] = {
      {"taken, then no reply until the time-out",
       routes::kBuyAvatar,
       {Reply::Dropped(), 1, true},
       avatar,
       4400,
       1},
      {"not taken", routes::kBuyAvatar, {Reply::Dropped(), 1, false}, avatar, 4400, 2},
      {"an offer taken", routes::kBuyLimitedOffer, {Reply::Dropped(), 1, true}, offer, 2000, 1},
  };
  // The charge is the same whichever way the reply was lost: avatar 304 costs 600, so 5000 becomes
  // 4400 after one post or two. Offer 702 costs 3000 and leaves 2000.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state->Update(accountId, [](standin::WorldAccount& a) { a.coins = 5000; });
    // Row one leaves avatar 304 sold, and row two buys it again, so the shop must start over. The
    // coins live in the shared state and are reset separately above.
    world = standin::RegisterShopWorld(server, state);  // a fresh shop on the same routes
    server.ClearRequests();
    errors.shown.clear();
    world->Script(c.route, c.script);
    Outcome o;
    c.call(handler, o);
    ASSERT_TRUE(RunCalls());
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown.back().failure, HttpErrorCode::ConnectionError);
    // The try-again reads the catalogue before anything else. If the item is already bought, it
    // reports success without a second post; if not, it posts again.
    errors.shown.back().onTryAgain();
    ASSERT_TRUE(RunCalls());
    // The callback runs even where no second post was sent, so the caller learns of a purchase
    // that only the catalogue confirmed.
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(Count("GET", routes::kShopItems), 1u);  // it asked first
    EXPECT_EQ(Count("POST", c.route), c.posts);
    EXPECT_EQ(Account().coins, c.coinsAfter);
    EXPECT_EQ(errors.shown.size(), 1u);
  }
}

TEST_F(ShopRequestsTest, ALostPurchaseOfARowThatLeftTheCatalogueSaysSo) {
  world->Script(routes::kBuyAvatar, {Reply::Dropped()});
  Outcome o;
  handler.PurchaseAvatar({301}, [&o](int32_t) { ++o.calls; });
  ASSERT_TRUE(RunCalls());
  // Must happen between the lost reply and the try-again. The catalogue then no longer lists the
  // row, so it cannot tell whether the avatar was bought, and the handler reports the missing item
  // instead of posting again.
  world->Rotate();  // the avatar is off sale now
  errors.shown.back().onTryAgain();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(o.calls, 0);
  EXPECT_EQ(errors.shown.back().message, Names::ShopItemNotFound());
  EXPECT_EQ(errors.shown.back().type, ErrorType::Close);
  EXPECT_EQ(Count("POST", routes::kBuyAvatar), 1u);
}

TEST_F(ShopRequestsTest, ALostEmojiPurchaseOffersTheRestartInsteadOfASecondSend) {
  world->Script(routes::kBuyEmoji, {Reply::Dropped(), 1, true});
  Outcome o;
  handler.PurchaseEmoji({21}, [&o](int32_t) { ++o.calls; });
  ASSERT_TRUE(RunCalls());
  ASSERT_EQ(errors.shown.size(), 1u);
  EXPECT_EQ(errors.shown.back().failure, HttpErrorCode::ConnectionError);
  // An empty std::function converts to false. Avatars and offers get a try-again after a lost
  // reply, but an emoji purchase does not.
  EXPECT_FALSE(errors.shown.back().onTryAgain);  // the popup shows its restart
  EXPECT_EQ(Count("POST", routes::kBuyEmoji), 1u);
  // The server took the 300 coins once, although no reply told the client so.
  EXPECT_EQ(Account().coins, 4700);
}

TEST_F(ShopRequestsTest, ADoubleTapSendsOnePurchase) {
  Outcome o;
  auto buy = [&] { handler.PurchaseAvatar({301}, [&o](int32_t) { ++o.calls; }); };
  buy();
  // Comes before any reply to the first tap has been handled. The second call is dropped together
  // with its callback, so one purchase is sent and one success is reported.
  buy();
  ASSERT_TRUE(RunCalls());
  EXPECT_EQ(o.calls, 1);
  EXPECT_EQ(Count("POST", routes::kBuyAvatar), 1u);
}

}  // namespace
}  // namespace brimble::testing
