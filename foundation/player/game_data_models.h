/*
 * Plain data models for the account, exchanged as JSON. Each BRIMBLE_JSON list repeats the fields
 * of the struct above it, so a field added to one belongs in the other as well. Defaults describe
 * an account about which nothing is known yet.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/date_time.h"
#include "platform/json/fields.h"

namespace brimble {

// The account's group in an A/B test.
enum class AbTestGroup : int32_t { A = 0, B = 1 };

struct AccountModel {
  // Weekly quests ready to be claimed; the size of this list is the number shown on the quest
  // badge.
  std::vector<int32_t> ClaimableQuestIds;
  int32_t Avatar = 0;
  std::vector<int32_t> AvatarInventory;
  int32_t Coins = 0;
  int32_t GiftCoins = 0;
  std::string DisplayName;  // empty for a player who never chose one
  int32_t Experience = 0;
  // Experience is divided by this to fill the bar; at 0 the bar is left as it is.
  int32_t ExperienceCapacity = 0;
  int32_t Gems = 0;
  int32_t GiftGems = 0;
  // While false, each application of the data opens the terms popup.
  bool IsRulesAccepted = false;
  int32_t Level = 0;
  int32_t NewInboxMessageCount = 0;
  // The token the server holds, compared with the locally stored one to decide whether to post an
  // update.
  std::string NotificationToken;
  bool Rate = false;
  int32_t Score = 0;
  int32_t StickerCount = 0;
  int64_t Id = 0;
  std::string UniqueCode;
  std::optional<int32_t> LevelUpCoinReward;  // a reward waiting to be claimed
  std::optional<int32_t> CrownId;
  bool HasGroup = false;
  std::string Email;
  std::string Gmail;
  std::string PhoneNumber;
  bool HasPassword = false;
};
BRIMBLE_JSON(AccountModel, ClaimableQuestIds, Avatar, AvatarInventory, Coins, GiftCoins,
             DisplayName, Experience, ExperienceCapacity, Gems, GiftGems, IsRulesAccepted, Level,
             NewInboxMessageCount, NotificationToken, Rate, Score, StickerCount, Id, UniqueCode,
             LevelUpCoinReward, CrownId, HasGroup, Email, Gmail, PhoneNumber, HasPassword)

struct SettingsModel {
  int32_t BuyingRenameCoin = 0;  // 0: free
  std::optional<int32_t> RegisterEmailCoinReward;
  std::optional<int32_t> RegisterEmailGemReward;
  std::optional<int32_t> RegisterMobileCoinReward;
  std::optional<int32_t> RegisterMobileGemReward;
  // The lowest level admitted to the event: 5 admits level 5 and gates level 4.
  int32_t EventRequiredLevel = 0;
  int32_t CreatingGroupGemCost = 0;
};
BRIMBLE_JSON(SettingsModel, BuyingRenameCoin, RegisterEmailCoinReward, RegisterEmailGemReward,
             RegisterMobileCoinReward, RegisterMobileGemReward, EventRequiredLevel,
             CreatingGroupGemCost)

struct AbTestGroupModel {
  AbTestGroup Shop = AbTestGroup::A;
  // Handed to analytics as its integer value, so A is sent as 0 and B as 1.
  AbTestGroup Art = AbTestGroup::A;
};
BRIMBLE_JSON(AbTestGroupModel, Shop, Art)

// The player's account data as the server sends it; also what local state keeps under
// "Game Data".
struct GameDataResponseModel {
  AccountModel AccountDetails;
  SettingsModel Settings;
  // Inside this struct the name means this field; the enum of the same name has to be written
  // brimble::AbTestGroup here.
  AbTestGroupModel AbTestGroup;
  // When true, the menu loads scene 1 after a short delay instead of finishing its start-up.
  bool HasActiveMatch = false;
  // If unset for a player who meets the required level, the menu fetches the data once more.
  std::optional<platform::DateTime> ActiveEventStartDate;
  std::optional<platform::DateTime> ActiveEventEndDate;
  int32_t UnseenChatCount = 0;
  int32_t FriendshipRequestCount = 0;
};
BRIMBLE_JSON(GameDataResponseModel, AccountDetails, Settings, AbTestGroup, HasActiveMatch,
             ActiveEventStartDate, ActiveEventEndDate, UnseenChatCount, FriendshipRequestCount)

// Body of the push-token update.
struct SetNotificationModel {
  std::string Token;
};
BRIMBLE_JSON(SetNotificationModel, Token)

}  // namespace brimble
