#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/model/card_type.h"
#include "foundation/model/currency.h"
#include "foundation/model/game_enums.h"
#include "foundation/model/group_enums.h"

namespace brimble {

// The Persian texts that code sets at run time, and the formatters that build texts from them.
// Every text is exact: blanks at either end, zero-width non-joiners and line breaks belong to it,
// since callers append or prepend to them. Rows live in names_*.cpp by topic.
class Names {
 public:
  Names() = delete;

  // Transport, start-up and hub errors.
  static std::string_view ConnectionError();
  static std::string_view HttpError400();
  static std::string_view HttpError500();
  static std::string_view InvalidRefreshToken();  // begins with a blank
  static std::string_view HttpUnknownError();     // ends with a blank; callers append the code
  static std::string_view ServerError();
  static std::string_view UnexpectedError();
  static std::string_view SignalConnectError();
  static std::string_view SignalDisconnectedError();
  static std::string_view DownloadSizeInfo();  // the size follows its line break
  static std::string_view CantLoadAddressableAssets();

  // The match.
  static std::string_view MatchNotFound();
  static std::string_view NotYourTurn();
  static std::string_view MustPlayDefuse();
  static std::string_view CantPlayDefuse();
  static std::string_view CantPlayEmptyCopy();
  static std::string_view CantCopyCopyCard();
  static std::string_view CantCopyDefuse();
  static std::string_view CardHasNoValidTarget();
  static std::string_view ConfirmCardPurchase();
  static std::string_view NotEnoughEmojiToken();
  static std::string_view Inventory();
  static std::string_view Disrespect();
  static std::string_view Cheating();
  static std::string_view InappropriateUsername();
  static std::string_view SuccessfullyReported();
  static std::string_view RequestSent();
  static std::string_view MicrophonePermissionDenied();
  static std::string_view VoiceServerUnavailable();
  static std::string_view Mute();
  static std::string_view UnMute();

  // Currencies.
  static std::string_view NotEnoughGems();
  static std::string_view NotEnoughCoins();
  static std::string_view NotEnoughGiftGems();
  static std::string_view NotEnoughGiftCoins();
  static std::string_view MoreGem();
  static std::string_view MoreCoin();
  static std::string_view GemIcon();
  static std::string_view CoinIcon();

  // Errors, notices and confirmations of the account, shop and social screens.
  static std::string_view CantSearchRightNow();
  static std::string_view EmailCodeSent();
  static std::string_view InvalidEmail();
  static std::string_view InvalidCode();
  static std::string_view CopiedSuccessfully();
  static std::string_view ShortNameError();
  static std::string_view UnexpectedErrorTryAgainLater();
  static std::string_view AttemptResettedSuccessfully();
  static std::string_view MustEnterGroupName();
  static std::string_view GroupCreated();
  static std::string_view YouWereKicked();
  static std::string_view GroupRequestAccepted();
  static std::string_view MessageAlreadyDeleted();
  static std::string_view ReportConfirmationMessage();
  static std::string_view DailyRewardNotificationPrompt();
  static std::string_view NotificationPermissionRequestWasDenied();
  static std::string_view UserClosedAd();
  static std::string_view ErrorLoadingAd();
  static std::string_view ErrorLoading();
  static std::string_view RemoveFriendConfirmation();
  static std::string_view FriendAdded();
  static std::string_view ChatDeletedSuccessfully();
  static std::string_view DeleteChatConfirmationMessage();
  static std::string_view NoValueIsGiven();
  static std::string_view GiftSentSuccessfully();
  static std::string_view ShopItemNotFound();
  static std::string_view ConfirmLimitedOfferPurchase();
  static std::string_view InvalidPhoneNumber();
  static std::string_view PasswordIsTooShort();
  static std::string_view PasswordsDontMatch();
  static std::string_view PhoneNumberSubmittedSuccessfully();
  static std::string_view PasswordChangedSuccessfully();

  // Labels.
  static std::string_view LimitedOffer();
  static std::string_view Selected();
  static std::string_view Select();
  static std::string_view Free();
  static std::string_view Kick();
  static std::string_view Promote();
  static std::string_view Demote();
  static std::string_view Profile();
  static std::string_view Confirm();
  static std::string_view EditingGroupTitle();
  static std::string_view CreatingGroupTitle();
  static std::string_view Report();
  static std::string_view WatchVideoText();
  static std::string_view IsPurchased();
  static std::string_view DailyReward();
  static std::string_view Day();
  static std::string_view GiftCoupon();
  static std::string_view Receive();
  static std::string_view SendMessage();
  static std::string_view RemoveFriend();
  static std::string_view DeleteChat();
  static std::string_view SearchingForPlayers();
  static std::string_view WaitingForTeammate();
  static std::string_view SpecialSticker();
  static std::string_view EmojiInventory();
  static std::string_view Resend();
  static std::string_view SubmittingEmailReward();        // ends with a blank
  static std::string_view SubmittingPhoneNumberReward();  // ends with a blank
  static std::string_view Active();
  static std::string_view InActive();
  static std::string_view SearchingPlayersText();  // follows the searching count
  // The menu's pages, by the bottom bar's index, and the ranked start button.
  static std::string_view ShopPageTitle();
  static std::string_view FriendsPageTitle();
  static std::string_view TablesPageTitle();
  static std::string_view GroupsPageTitle();
  static std::string_view EventPageTitle();
  static std::string_view RankedGame();

  // The settings popup of the menu.
  static std::string_view SettingsTitle();
  static std::string_view MusicSetting();
  static std::string_view SoundsSetting();

  // The groups page and its feed (names_groups.cpp).
  static std::string_view NoGroupMessage();
  static std::string_view SearchGroups();
  static std::string_view CreateGroup();
  static std::string_view GroupUnavailable();
  static std::string_view GroupTryAgain();
  static std::string_view GroupOnline();  // follows the online count
  static std::string_view AcceptJoinRequest();
  static std::string_view RejectJoinRequest();
  static std::string_view WriteGroupMessage();  // the chat input's placeholder
  static std::string_view SendGroupMessage();
  static std::string_view GroupBadgeTitle();

  // The group popups: details, create and edit, search, member options
  // (names_group_popups.cpp).
  static std::string_view EditGroup();
  static std::string_view LeaveGroup();
  static std::string_view LeaveGroupConfirmation();
  static std::string_view CopyGroupCode();
  static std::string_view GroupMembersLabel();
  static std::string_view GroupJoiningLabel();
  static std::string_view GroupRequiredScoreLabel();
  static std::string_view GroupCodeLabel();
  static std::string_view JoinRequestHint();  // the join request's placeholder
  static std::string_view SendJoinRequest();
  static std::string_view GroupNameHint();
  static std::string_view GroupDescriptionHint();
  static std::string_view GroupMinScoreLabel();
  static std::string_view ChangeGroupBadge();
  static std::string_view SaveGroup();
  static std::string_view ConfirmCreatingGroup();
  static std::string_view GroupNameTooLong();
  static std::string_view GroupDescriptionTooLong();
  static std::string_view GroupFilters();
  static std::string_view GroupScoreRangeLabel();
  static std::string_view GroupMembersRangeLabel();
  static std::string_view OnlyGroupsICanJoin();
  static std::string_view SearchGroupButton();
  static std::string_view ResetGroupFilters();
  static std::string_view NoGroupFound();
  static std::string_view DeleteGroupMessage();
  static std::string_view GroupMemberLevel();
  static std::string_view GroupMemberScore();

  // The shop page's section titles and labels.
  static std::string_view ShopCoinsTitle();
  static std::string_view ShopGemsTitle();
  static std::string_view ShopAvatarsTitle();
  static std::string_view ShopEmotesTitle();
  static std::string_view ShopEmojisTitle();
  static std::string_view ShopGiftsTitle();
  static std::string_view ShopStarterPacksTitle();
  static std::string_view ShopSpecialOffersTitle();
  static std::string_view ShopLimitedOffersTitle();
  static std::string_view ShopDetails();
  static std::string_view ShopOfferEnded();
  static std::string_view ShopRotationLabel();  // before the time to the next rotation

  // The event page, its panels and the event leaderboard (names_events.cpp).
  static std::string_view EventTimeLeftLabel();
  static std::string_view EventEnded();
  static std::string_view NoEventRunning();
  static std::string_view EventStart();
  static std::string_view EventContinue();
  static std::string_view EventDeck();
  static std::string_view EventHistory();
  static std::string_view EventHelp();
  static std::string_view EventHelpText();
  static std::string_view EventScoreLabel();
  static std::string_view EventLossesLabel();
  static std::string_view EventPrizesLabel();
  static std::string_view EventLeaderboardTitle();
  static std::string_view EventTopUsersButton();
  static std::string_view EventLastEventTitle();
  static std::string_view EventResetQuestion();
  static std::string_view EventResetPay();
  static std::string EventPlaceLabel(int32_t place);  // "place N" on the help panel
  // The friends page: tabs, empty lists, search, request answers and the chat window.
  static std::string_view ChatsTab();
  static std::string_view FriendsTab();
  static std::string_view RequestsTab();
  static std::string_view NoChatsYet();
  static std::string_view NoFriendsYet();
  static std::string_view NoFriendRequests();
  static std::string_view SearchPlayers();
  static std::string_view SearchPlayerHint();  // in the empty name field
  static std::string_view AddFriend();
  static std::string_view AcceptRequest();
  static std::string_view RejectRequest();
  static std::string_view WriteMessageHint();  // on the bar that opens the chat box
  static std::string_view SendChatMessage();
  static std::string_view MyFriendCode();  // ends with a blank; the player's code follows
  static std::string_view Back();
  static std::string_view CopyCode();

  // The team match: its start, the teammate choice, the invitation banner and popups.
  static std::string_view TeamGame();
  static std::string_view QuickMatch();
  static std::string_view ChooseTeammate();
  static std::string_view ChooseTeammateTitle();
  static std::string_view TeamInviteTitle();
  static std::string_view AcceptTeamInvite();
  static std::string_view RejectTeamInvite();
  static std::string_view CancelTeamInvite();
  static std::string_view FriendOnline();
  static std::string_view FriendInGame();

  // The account popup, the phone-number and code popup and the browser sign-in.
  static std::string_view AccountButton();
  static std::string_view AccountTitle();
  static std::string_view MobileNumberLabel();
  static std::string_view GoogleAccountLabel();
  static std::string_view SubmitPhoneNumber();
  static std::string_view ChangePassword();
  static std::string_view SubmitGoogleAccount();
  static std::string_view ChangeAccount();
  static std::string_view EnterPhoneNumberTitle();
  static std::string_view EnterCodeTitle();
  static std::string_view NewPasswordTitle();
  static std::string_view LoginWithPhoneTitle();
  static std::string_view SelectLoginMethodTitle();
  static std::string_view PhoneNumberHint();
  static std::string_view SmsCodeHint();
  static std::string_view PasswordHint();
  static std::string_view RepeatPasswordHint();
  static std::string_view OldPasswordHint();
  static std::string_view NewPasswordHint();
  static std::string_view RepeatNewPasswordHint();
  static std::string_view SendCode();
  static std::string_view SubmitCode();
  static std::string_view EditPhoneNumber();
  static std::string_view SavePassword();
  static std::string_view SignIn();
  static std::string_view ForgotPassword();
  static std::string_view LoginWithPhoneNumber();
  static std::string_view LoginWithGoogle();
  static std::string_view PhoneNumberOfAnotherAccount();
  static std::string_view GoogleAccountOfAnotherAccount();
  static std::string_view SignInToThatAccount();
  static std::string_view LinkNotSafe();
  static std::string_view LinkNotOpened();

  // The leagues, the leaderboard and the menu's shortcuts to them (names_rankings.cpp).
  static std::string_view LeagueTitle();
  static std::string_view LeagueTabName(LeagueTab tab);  // empty when unknown
  static std::string_view LeaguePrizesTitle();
  static std::string_view LeagueEndsIn();
  static std::string_view LeaderboardTitle();
  static std::string_view TopUsersTab();
  static std::string_view NearbyUsersTab();
  static std::string_view RankScoreCaption();
  static std::string_view RankLevelCaption();
  static std::string_view Hour();
  static std::string_view Minute();
  static std::string_view Second();

  // The news inbox, the rating prompt, the settings and the terms popup (names_prompts.cpp).
  static std::string_view NewsTitle();
  static std::string_view NewsLink();
  static std::string_view RateTitle();
  static std::string_view RateSubmit();
  static std::string_view RateLowReasonTitle();
  static std::string_view RateLowReasonHint();
  static std::string_view RateSendReason();
  static std::string_view VoiceChatSetting();
  static std::string_view DailyRewardReminder();
  static std::string_view TermsTitle();
  static std::string_view TermsText();
  static std::string_view AcceptTerms();

  // The profile, the send-gift popup, the avatar panel and the rename popup
  // (names_profile.cpp).
  static std::string_view ProfileLevelLabel();
  static std::string_view ProfileWinsLabel();
  static std::string_view ProfileScoreLabel();
  static std::string_view ProfileRankLabel();
  static std::string_view ProfileBestLeagueLabel();
  static std::string_view ProfileBestEventLabel();
  static std::string_view ProfileIdLabel();
  static std::string_view ProfileMedalsLabel();
  static std::string_view ProfileGroupLabel();
  static std::string_view CopyId();
  static std::string_view SendGift();
  static std::string_view ChangeAvatar();
  static std::string_view ChangeNameButton();
  static std::string_view GiftCoinsHint();
  static std::string_view GiftGemsHint();
  static std::string_view GiftAmountInvalid();
  static std::string_view AvatarsTitle();
  static std::string_view MyAvatarsTab();
  static std::string_view AvatarShopTab();
  static std::string_view BuyAvatarQuestion();
  static std::string_view Buy();
  static std::string_view Cancel();
  static std::string_view NoAvatarsToShow();
  static std::string_view ChooseNameTitle();
  static std::string_view ChangeNameTitle();
  static std::string_view NameHint();
  static std::string_view NameHasSymbols();
  static std::string_view RenamePriceLabel();
  static std::string_view SubmitName();
  static std::string_view Support();
  static std::string_view FirstGameHint();

  // Lookups. Values outside the enumerations fall back as each says.
  static std::string_view GetCardInfo(CardType type);   // UnexpectedError when it has none
  static std::string_view GetRoleName(GroupRole role);  // empty when unknown
  // No value gives the "all" label; an unknown status gives UnexpectedError.
  static std::string_view GetJoiningStatusString(std::optional<GroupJoiningStatus> status);
  static std::string_view GetJoinText(GroupJoiningStatus status);  // UnexpectedError if unknown
  static std::string_view GetCurrentLeagueText(LeagueTab tab);     // empty for allTime
  static std::string_view GetPreviousLeagueText(LeagueTab tab);    // empty for allTime
  static std::optional<std::string_view> GetGiftIcon(GiftType type);
  // Coin and gem only: gift currencies have no icon and give no value.
  static std::optional<std::string_view> GetCurrencyName(Currency currency);

  // Captions of a table card (names_tables.cpp).
  static std::string_view TableEntryCaption();
  static std::string_view TablePrizeCaption();
  static std::string_view TableFirstPrizeCaption();
  static std::string_view TableSecondPrizeCaption();
  static std::string_view TableMultiplierCaption();
  static std::string_view TableOnlineCaption();

  // The match table's labels (names_match.cpp).
  static std::string_view PlaceBombTitle();
  static std::string_view PlaceBombHint();
  static std::string_view FavorGiveHint();
  static std::string_view FavorGiveRequest();
  static std::string_view FavorAskingTitle();
  static std::string_view ObservePickHint();
  static std::string_view YourTurnText();
  static std::string_view MatchExit();
  static std::string_view LeaveMatchQuestion();
  static std::string_view LeavePenaltyCaption();
  static std::string_view StayInMatch();
  static std::string_view SpecialDrawButton();
  static std::string_view CantDefuseButton();
  static std::string_view DefuseHint();
  // Another player hides a defused bomb (its dots run after it).
  static std::string_view PlacingBombHint();
  static std::string_view MuteVoiceOption();
  static std::string_view AddFriendOption();
  // The match's end and the table's talk (names_talk.cpp).
  static std::string_view ResultTitle();
  static std::string_view BackToMenu();
  static std::string_view WatchMatch();
  static std::string_view ReportTitle();
  static std::string_view ReportDescriptionHint();
  static std::string_view SendReport();
  static std::string_view ChatTab();
  static std::string_view TauntTab();
  static std::string_view EmojiTab();
  static std::string_view EmoteTab();
  static std::string_view FreeChatHint();
  // The text stickers by id (1 to 40); empty for an id without one.
  static std::string_view TextSticker(int32_t id);
  // Buying in the shop, the rewarded videos and the weekly quests (names_buy.cpp).
  static std::string_view ConfirmAvatarPurchase();
  static std::string_view ConfirmEmotePurchase();
  static std::string_view AdSkip();
  static std::string_view AdClose();
  static std::string_view WeeklyQuestsTitle();
  static std::string_view WeeklyQuestsButton();
  static std::string_view WeeklyQuestsTimeLeft();
  static std::string_view WeeklyChestTitle();
  static std::string_view WeeklyQuestClaimed();
  static std::string_view WeeklyHintTimer();
  static std::string_view WeeklyHintChest();
  static std::string_view WeeklyHintNext();
  static std::string_view WeeklyHintDone();
  static std::string_view WeeklyTaskHintText();
  static std::string_view WeeklyQuestsEmpty();

  // Formatters.
  static std::string KickConfirmationMessage(std::string_view username);
  static std::string PromoteConfirmationMessage(std::string_view username);
  static std::string DemoteConfirmationMessage(std::string_view username);
  static std::string GetConfirmationMessageForGroupOwnershipChange(std::string_view displayName);
  static std::string RoleUpgradedMessage(GroupRole newGroupRole, std::string_view name);
  static std::string RoleDowngradedMessage(GroupRole newGroupRole, std::string_view name);
  static std::string GetUserActionMessage(const GroupEventUserData& user, GroupEventType type);
  static std::string GroupMemberKicked(std::string_view kicker, std::string_view kicked);
  static std::string JoinResultMessage(GroupJoiningResult result, std::string_view user,
                                       std::string_view admin);
  static std::string RemainingSpecialDraw(int32_t count);
  static std::string ApplySize(std::string_view text, int32_t sizePercent);
  static std::string ApplyColor(std::string_view message, std::string_view colorCode);
  static std::string GetEventRequiredLevel(int32_t level);
  static std::string ShowConfirmBuyingEmojiAmount(int32_t amount);
  static std::string GetEntryText(int32_t entry);
  static std::string GetRewardText(int32_t reward);
  static std::string SubmitCodeForEnteredNumber(std::string_view text);
  static std::string RequiredLevelText(int32_t level);
};

}  // namespace brimble
