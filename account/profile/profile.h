#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/profile/medal.h"
#include "account/profile/profile_models.h"
#include "account/profile/send_gift_popup.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/net/api_result.h"
#include "foundation/ui/avatar/avatar_holder.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/popups/popup_behaviour.h"

namespace brimble {

class GameDataManager;
class Notice;

// What the profile reaches in the layers above it, wired by the app.
struct ProfileLinks {
  // Badge.SetBadge of the group line's badge widget.
  std::function<void(const BadgeModel& badge)> showGroupBadge;
  // GroupManager.PopupIsOpen and GroupManager.RequestGroupDetails.
  std::function<bool()> groupPopupIsOpen;
  std::function<void(int64_t groupId)> requestGroupDetails;
  // IShopRequestHandler.SendGift of the profile's own shop client; `onSuccess` runs for Ok.
  std::function<void(std::optional<int32_t> coins, std::optional<int32_t> gems, int64_t userId,
                     std::function<void()> onSuccess)>
      sendGift;
  // Puts a text on the system clipboard.
  std::function<void(const std::string& text)> copyToClipboard;
};

// The popup that shows one player's profile, the player's own or another's: avatar and crown,
// name, level, the public id (copyable), wins, the league score and rank, the best league and
// event scores, medals with their descriptions and the player's group, whose line opens the
// group's details. From another player's profile the player sends gift coins or gems; the
// player's own shows the way to the avatar panel and the rename popup.
class Profile : public PopupBehaviour {
 public:
  static constexpr float kScrollHeightWithMedals = 1800;
  static constexpr float kScrollHeightWithoutMedals = 1700;
  static constexpr double kCopyFeedbackSeconds = 1;
  static constexpr double kMedalBubbleDelaySeconds = 0.05;

  // Scene data.
  eng::Handle<eng::ui::Text> displayName, playerId, groupName, level, totalWins, score, rank,
      maxScoreRecord, maxEventScoreRecord, medalDescriptionText;
  eng::Handle<CustomButton> groupHolder;
  eng::Handle<AvatarHolder> avatar;
  std::string getProfileApi = "Users/GetProfile?userId=";
  // The scene's error popup; unset: the error access point's.
  std::function<ErrorSink*()> errorHandler;
  eng::Handle<eng::ui::VerticalLayoutGroup> profileLayoutGroup;
  eng::Handle<eng::ui::ContentSizeFitter> profileContentSizeFitter;
  eng::Handle<eng::ui::RectTransform> profilePanel;
  eng::Handle<eng::GameObject> medalPanel;
  eng::Handle<eng::ui::LayoutGroup> medalLayoutGroup;
  eng::Handle<eng::ui::ContentSizeFitter> medalContentSizeFitter;
  eng::Handle<eng::GameObject> medalPanelText;
  eng::Handle<eng::ui::ScrollRect> scrollRect;
  eng::Handle<eng::ui::RectTransform> medalDescription;  // the description bubble
  eng::ui::Vec2 medalDescriptionAnchoredOffset{0, 150};
  std::vector<eng::Handle<Medal>> medals;
  std::shared_ptr<const MedalSprites> medalSprites;
  eng::Handle<SendGiftPopup> sendGiftPopup;  // may be absent
  eng::Handle<CustomButton> sendGiftButton;  // may be absent; shown on other players' profiles
  // Shown on the player's own profile only (the ways to the avatar panel and the rename).
  std::vector<eng::Handle<eng::GameObject>> ownProfileOnly;
  eng::Handle<GameDataManager> gameDataManager;  // absent in the match
  eng::Handle<Notice> notice;                    // unset: the error access point's
  ProfileLinks links;

  // Opens the profile of `userId` (a decimal id) with `avatarId` shown until the reply comes.
  void OpenProfile(const std::string& userId, std::optional<int32_t> avatarId = std::nullopt);
  void OpenProfile(int64_t userId, std::optional<int32_t> avatarId = std::nullopt);
  void CloseProfile();
  // Refreshes of the player's own profile by the rename popup and the avatar panel.
  void UpdateName(const std::string& text);
  void UpdateAvatar(int32_t avatarId);
  void UpdateXP(const std::string& text);
  void CopyUserId();
  void SendGiftButtonClicked();
  void SendGift(std::optional<int32_t> coins, std::optional<int32_t> gems, int64_t userId);
  void OpenGroup(int64_t groupId);

  // The avatar widgets' tap action for this popup; a destroyed popup makes it do nothing.
  AvatarHolder::OpenProfileAction OpenAction();

  // The last profile applied; none before the first reply.
  const std::optional<GetProfileResponseModel>& Model() const { return model_; }
  // The user id asked for last, as text.
  const std::string& RequestedUserId() const { return requestedUserId_; }
  const std::string& playerUniqueId() const { return playerUniqueId_; }
  // Whether the popup shows (or is opening) the local player's own profile.
  bool ShowsOwnProfile() const;

  void Awake() override;

 protected:
  void OnHidden() override;

 private:
  ErrorSink* Errors() const;
  void SetDefaults(int32_t avatarId);
  void Request(const std::string& userId);
  void OnReply(const std::string& userId, const ApiResultModel<GetProfileResponseModel>& reply);
  void UpdateProfile(const GetProfileResponseModel& model);
  void UpdateMedals(std::vector<MedalModel> list);
  void ShowMedalDescription(Medal& medal, const std::string& text);
  void ShowOwnParts(bool own);
  void RevertLayout();
  eng::Task FixLayout();
  eng::Task CopyFeedback();

  std::optional<GetProfileResponseModel> model_;
  std::string requestedUserId_;
  std::string playerUniqueId_;
  eng::TaskHandle request_, copyFeedback_, layoutFreeze_, bubbleDelay_;
};

}  // namespace brimble
