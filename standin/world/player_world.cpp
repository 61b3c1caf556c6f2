// The player's data in the default world and the level-up reward to claim. Both need a live
// access token; without one they answer InvalidToken, as the real servers do.
#include <string>

#include "platform/json/iso_date_time.h"
#include "standin/server.h"
#include "standin/world/account_wire.h"
#include "standin/world/default_world.h"
#include "standin/world/profile_world.h"

namespace standin {
namespace {

using json = nlohmann::ordered_json;
using namespace account_wire;

// An absent value becomes JSON null, so its key is still written and the set of members does not
// change.
json Optional(const std::optional<int32_t>& value) {
  return value ? json(*value) : json();
}

// An absent date is null as well; a present one is marked as UTC before it is formatted.
json Date(const std::optional<int64_t>& utc) {
  if (!utc) return nullptr;
  return platform::FormatIso8601(platform::DateTime(*utc, platform::DateTimeKind::Utc));
}

// {"AccountDetails", "Settings", "AbTestGroup", ...}, every member written, in the wire's order.
json GameDataOf(const WorldAccount& a, const WorldOptions& options, const EventGate& events,
                const SocialCounts& social, const std::vector<int32_t>& claimableQuests) {
  // The json alias is ordered_json, so members go out in the order they are listed here; moving a
  // line changes the wire. The avatar in use is the whole AvatarInventory, the UniqueCode of
  // account 12 is "BR12", and of the password only whether a hash exists is told.
  json account = {{"ClaimableQuestIds", claimableQuests},
                  {"Avatar", a.avatar},
                  {"AvatarInventory", json::array({a.avatar})},
                  {"Coins", a.coins},
                  {"GiftCoins", a.giftCoins},
                  {"DisplayName", a.displayName},
                  {"Experience", a.experience},
                  {"ExperienceCapacity", a.experienceCapacity},
                  {"Gems", a.gems},
                  {"GiftGems", a.giftGems},
                  {"IsRulesAccepted", a.rulesAccepted},
                  {"Level", a.level},
                  {"NewInboxMessageCount", 0},
                  {"NotificationToken", ""},
                  {"Rate", a.askRating},
                  {"Score", a.score},
                  {"StickerCount", 0},
                  {"Id", a.id},
                  {"UniqueCode", "BR" + std::to_string(a.id)},
                  {"LevelUpCoinReward", Optional(a.levelUpCoinReward)},
                  {"CrownId", Optional(a.crownId)},
                  {"HasGroup", a.groupId.has_value()},
                  {"Email", a.email},
                  {"Gmail", a.gmail},
                  {"PhoneNumber", a.phoneNumber},
                  {"HasPassword", !a.passwordHash.empty()}};
  // A reward given as nullptr is sent as null rather than left out. The Google and mobile rewards
  // come from the options, and the mobile one is the same amount that binding a number pays.
  json settings = {{"BuyingRenameCoin", kRenamePrice},
                   {"RegisterEmailCoinReward", nullptr},
                   {"RegisterEmailGemReward", options.googleGemReward},
                   {"RegisterMobileCoinReward", options.mobileCoinReward},
                   {"RegisterMobileGemReward", nullptr},
                   {"EventRequiredLevel", events.requiredLevel},
                   {"CreatingGroupGemCost", 50}};
  // Both objects are moved in, so account and settings must not be used after this.
  return {{"AccountDetails", std::move(account)},
          {"Settings", std::move(settings)},
          {"AbTestGroup", {{"Shop", 0}, {"Art", 0}}},
          {"HasActiveMatch", a.hasActiveMatch},
          {"ActiveEventStartDate", Date(events.startUtc)},
          {"ActiveEventEndDate", Date(events.endUtc)},
          {"UnseenChatCount", social.unseenChats},
          {"FriendshipRequestCount", social.friendshipRequests}};
}

}  // namespace

// The events function may be empty. Otherwise it is copied into the handler and called for each
// request, so a change in the event dates shows in the next reply.
void RegisterPlayerWorld(Server& server, std::shared_ptr<WorldState> state,
                         std::function<EventGate()> events) {
  const std::string api = state->options().apiVersion;

  server.Route("GET", api + routes::kGameData, [state, events](const Request& request) {
    std::optional<WorldSession> session = state->Authorized(request);
    if (!session) return NotSignedIn();
    std::optional<WorldAccount> account = state->Account(session->accountId);
    // A session whose account cannot be found gets the same answer as no session.
    if (!account) return NotSignedIn();
    // Without an events world, events open at a level no account reaches, so the client waits
    // for no event date.
    return Reply::Envelope(
        kOk, "",
        GameDataOf(*account, state->options(), events ? events() : EventGate{},
                   state->SocialCountsOf(account->id), state->ClaimableQuests(account->id)));
  });

  server.Route("POST", api + routes::kClaimLevelup, [state](const Request& request) {
    std::optional<WorldSession> session = state->Authorized(request);
    if (!session) return NotSignedIn();
    bool claimed = false;
    // The coins are added and the reward cleared in the same callback, so a repeated claim finds
    // nothing. With 200 coins and a reward of 50, the first claim leaves 250 and the second is
    // refused with the coins still at 250.
    state->Update(session->accountId, [&claimed](WorldAccount& a) {
      if (!a.levelUpCoinReward) return;
      a.coins += *a.levelUpCoinReward;
      a.levelUpCoinReward.reset();
      claimed = true;
    });
    // The flag, not the result of Update, decides the reply, because an account that exists but
    // has no reward waiting must be refused too.
    if (!claimed) return Refuse(kNotFound, "nothing to claim");
    return Reply::Envelope(kOk);
  });
}

}  // namespace standin
