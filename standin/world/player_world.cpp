// The player's data in the default world and the level-up reward to claim. Both need a live
// access token; without one they answer ResultCode::InvalidToken, as the real servers do.
#include <string>

#include "foundation/net/result_codes.h"
#include "foundation/player/game_data_models.h"
#include "standin/server.h"
#include "standin/world/account_wire.h"
#include "standin/world/default_world.h"
#include "standin/world/profile_world.h"

namespace standin {
namespace {

using account_wire::NotSignedIn;
using brimble::ResultCode;

brimble::GameDataResponseModel GameDataOf(const WorldAccount& a, const WorldOptions& options,
                                          const EventGate& events, const SocialCounts& social) {
  brimble::GameDataResponseModel data;
  brimble::AccountModel& d = data.AccountDetails;
  d.Id = a.id;
  d.DisplayName = a.displayName;
  d.Avatar = a.avatar;
  d.AvatarInventory = {a.avatar};
  d.CrownId = a.crownId;
  d.Level = a.level;
  d.Experience = a.experience;
  d.ExperienceCapacity = a.experienceCapacity;
  d.Coins = a.coins;
  d.Gems = a.gems;
  d.GiftCoins = a.giftCoins;
  d.GiftGems = a.giftGems;
  d.Score = a.score;
  d.UniqueCode = "BR" + std::to_string(a.id);
  d.LevelUpCoinReward = a.levelUpCoinReward;
  d.Email = a.email;
  d.Gmail = a.gmail;
  d.PhoneNumber = a.phoneNumber;
  d.HasPassword = !a.passwordHash.empty();
  d.IsRulesAccepted = true;
  data.Settings.EventRequiredLevel = events.requiredLevel;
  auto date = [](int64_t utc) { return platform::DateTime(utc, platform::DateTimeKind::Utc); };
  if (events.startUtc) data.ActiveEventStartDate = date(*events.startUtc);
  if (events.endUtc) data.ActiveEventEndDate = date(*events.endUtc);
  data.Settings.BuyingRenameCoin = kRenamePrice;
  data.Settings.CreatingGroupGemCost = 50;
  data.Settings.RegisterMobileCoinReward = options.mobileCoinReward;
  data.Settings.RegisterEmailGemReward = options.googleGemReward;
  data.HasActiveMatch = a.hasActiveMatch;
  data.FriendshipRequestCount = social.friendshipRequests;
  data.UnseenChatCount = social.unseenChats;
  d.HasGroup = a.groupId.has_value();
  return data;
}

}  // namespace

void RegisterPlayerWorld(Server& server, std::shared_ptr<WorldState> state,
                         std::function<EventGate()> events) {
  const std::string api = state->options().apiVersion;

  server.Route("GET", api + routes::kGameData, [state, events](const Request& request) {
    std::optional<WorldSession> session = state->Authorized(request);
    if (!session) return NotSignedIn();
    std::optional<WorldAccount> account = state->Account(session->accountId);
    if (!account) return NotSignedIn();
    // Without an events world, events open at a level no account reaches, so the client waits
    // for no event date.
    return ModelReply(GameDataOf(*account, state->options(), events ? events() : EventGate{},
                                 state->SocialCountsOf(account->id)));
  });

  server.Route("POST", api + routes::kClaimLevelup, [state](const Request& request) {
    std::optional<WorldSession> session = state->Authorized(request);
    if (!session) return NotSignedIn();
    bool claimed = false;
    state->Update(session->accountId, [&claimed](WorldAccount& a) {
      if (!a.levelUpCoinReward) return;
      a.coins += *a.levelUpCoinReward;
      a.levelUpCoinReward.reset();
      claimed = true;
    });
    if (!claimed)
      return Reply::Envelope(static_cast<int>(ResultCode::NotFound), "nothing to claim");
    return Reply::Envelope(0);
  });
}

}  // namespace standin
