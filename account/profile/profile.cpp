/*
 * Fills the profile popup in two steps: OpenProfile shows defaults at once and asks the server,
 * and OnReply hands the answer to UpdateProfile. requestedUserId_ ties replies and retries to the
 * latest opening, while model_ holds the applied profile and stays empty until then; gifts and the
 * group line read from it. The remaining methods refresh the player's own data, show medal
 * descriptions, copy the public id and pass gifts and group openings to the links.
 */
#include "account/profile/profile.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "engine/text/text_engine.h"
#include "foundation/net/request_handler_calls.h"
#include "foundation/net/url_escape.h"
#include "foundation/player/game_data_manager.h"
#include "foundation/player/wealth_manager.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/errors/error_displayer.h"
#include "foundation/ui/names.h"

namespace brimble {
namespace {

void Write(const eng::Handle<eng::ui::Text>& field, const std::string& text) {
  if (eng::ui::Text* t = field.get()) t->SetText(text);
}

void Write(const eng::Handle<eng::ui::Text>& field, int32_t value) {
  Write(field, std::to_string(value));
}

void Show(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

// Gives "0" when there are no preferences, so the result is never empty.
std::string OwnPlayerId() {
  PlayerPrefsManager* prefs = AppServices::Current().prefs;
  return std::to_string(prefs ? prefs->GetPlayerId() : 0);
}

template <class C>
void Enable(const eng::Handle<C>& component, bool enabled) {
  if (C* c = component.get()) c->SetEnabled(enabled);
}

}  // namespace

ErrorSink* Profile::Errors() const {
  return errorHandler ? errorHandler() : ErrorDisplayer::CurrentErrorSink();
}

void Profile::Awake() {
  if (CustomButton* b = sendGiftButton.get())
    b->onClick().AddListener(eng::BindAlive(this, &Profile::SendGiftButtonClicked));
  if (CustomButton* b = groupHolder.get()) {
    // model_ is read at tap time, so this one listener serves whichever profile is loaded.
    b->onClick().AddListener(eng::BindAlive(this, [](Profile* p) {
      if (p->model_ && p->model_->Group) p->OpenGroup(p->model_->Group->Id);
    }));
  }
}

AvatarHolder::OpenProfileAction Profile::OpenAction() {
  return eng::BindAlive(this,
                        [](Profile* p, const std::string& userId, std::optional<int32_t> avatarId) {
                          p->OpenProfile(userId, avatarId);
                        });
}

// Compares ids as text, so the form must match exactly: 007 would not equal 7. It is false before
// the first opening, while the requested id is empty.
bool Profile::ShowsOwnProfile() const {
  return !requestedUserId_.empty() && requestedUserId_ == OwnPlayerId();
}

void Profile::OpenProfile(int64_t userId, std::optional<int32_t> avatarId) {
  OpenProfile(std::to_string(userId), avatarId);
}

void Profile::OpenProfile(const std::string& userId, std::optional<int32_t> avatarId) {
  // Must come first: ShowsOwnProfile, used by the analytics choice and by SetDefaults, compares
  // this id.
  requestedUserId_ = userId;
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::InstanceOrNull()) {
    if (ShowsOwnProfile()) {
      analytics->SelfProfileChecked();
    } else {
      analytics->ProfileChecked(userId);
    }
  }
  gameObject().SetActive(true);
  // The last profile belongs to the last opening only: a gift from a profile that has not
  // loaded must never go to the one shown before.
  model_.reset();
  SetDefaults(avatarId.value_or(0));
  Request(userId);
}

void Profile::CloseProfile() {
  gameObject().SetActive(false);
}

// Clears what the last profile left behind and locks the gift button until UpdateProfile unlocks
// it. Whether the own parts show is decided from the requested id for now, and again from the
// reply's user id.
void Profile::SetDefaults(int32_t avatarId) {
  RevertLayout();
  UpdateMedals({});
  Write(level, "1");
  Write(displayName, "");
  Write(playerId, "");
  playerUniqueId_.clear();
  for (auto* field : {&totalWins, &maxScoreRecord, &maxEventScoreRecord, &score})
    Write(*field, "0");
  Write(rank, "-");
  if (CustomButton* line = groupHolder.get()) line->gameObject().SetActive(false);
  if (AvatarHolder* a = avatar.get()) a->SetAvatar(avatarId, std::nullopt);
  ShowOwnParts(ShowsOwnProfile());
  if (CustomButton* gift = sendGiftButton.get()) gift->SetInteractable(false);
}

void Profile::ShowOwnParts(bool own) {
  for (const auto& part : ownProfileOnly) Show(part, own);
  if (CustomButton* gift = sendGiftButton.get()) gift->gameObject().SetActive(!own);
}

void Profile::Request(const std::string& userId) {
  // Keeps one request at a time; the handle is overwritten below, so an older task could not be
  // stopped later.
  if (request_.IsRunning()) StopTask(request_);
  RequestHandler* rest = RequestHandler::InstanceOrNull();
  if (!rest) {
    eng::Log::Error("profile: no REST client to ask for a profile");
    return;
  }
  auto reply = eng::BindAlive(this, &Profile::OnReply, userId);
  auto fail =
      eng::BindAlive(this, [userId](Profile* p, const std::string& text, HttpErrorCode code) {
        RaiseError(
            p->Errors(), text, code,
            eng::BindAlive(p,
                           [userId](Profile* again) {
                             // The error may be answered long after it appeared: the retry goes
                             // out only if the same player is still wanted and the popup is still
                             // active.
                             if (again->requestedUserId_ == userId && again->isActiveAndEnabled())
                               again->Request(userId);
                           }),
            eng::BindAlive(p, &Profile::CloseProfile));
      });
  // The id is outside text: it goes into the route as one escaped segment.
  request_ = StartTask(rest->GetHttpRequest<GetProfileResponseModel>(
      getProfileApi + EscapeUrlSegment(userId), {}, std::move(reply), std::move(fail), {}));
}

void Profile::OnReply(const std::string& userId,
                      const ApiResultModel<GetProfileResponseModel>& reply) {
  // Drops a late answer: if 12 was opened and then 15, a reply for 12 must not overwrite the
  // profile of 15.
  if (userId != requestedUserId_) return;
  if (reply.Code != ResultCode::Ok) {
    RaiseError(Errors(), Names::UnexpectedError(), ErrorType::Restart);
    return;
  }
  UpdateProfile(reply.Model);
}

void Profile::UpdateProfile(const GetProfileResponseModel& profile) {
  model_ = profile;
  // Passed by value, so the sorting inside leaves the order in model_ alone.
  UpdateMedals(profile.Medals);
  Write(level, profile.Level);
  if (AvatarHolder* a = avatar.get()) a->SetAvatar(profile.AvatarId, profile.CrownId);
  // Names are typed by players: tags in them show as typed.
  Write(displayName, eng::text::EscapeRichText(profile.DisplayName));
  if (profile.Group) {
    Write(groupName, eng::text::EscapeRichText(profile.Group->Title));
    if (links.showGroupBadge) links.showGroupBadge(profile.Group->Badge);
  }
  if (CustomButton* line = groupHolder.get())
    line->gameObject().SetActive(profile.Group.has_value());
  Write(playerId, profile.UniqueCode);
  // Kept apart from the text field, which CopyFeedback overwrites for a moment.
  playerUniqueId_ = profile.UniqueCode;
  const bool own = std::to_string(profile.UserId) == OwnPlayerId();
  if (own) {
    if (PlayerPrefsManager* prefs = AppServices::Current().prefs)
      prefs->SetPlayerUniqueCode(profile.UniqueCode);
  }
  Write(totalWins, profile.Wins);
  Write(maxScoreRecord, profile.MaxLeagueScoreRecord);
  Write(maxEventScoreRecord, profile.MaxEventScoreRecord);
  Write(score, profile.Score ? std::to_string(*profile.Score) : "0");
  Write(rank, profile.Rank ? std::to_string(*profile.Rank) : "-");
  ShowOwnParts(own);
  if (CustomButton* gift = sendGiftButton.get()) gift->SetInteractable(true);
  // Restarts the layout pass, since two running at once would switch the same components on and
  // off against each other.
  if (isActiveAndEnabled()) {
    if (layoutFreeze_.IsRunning()) StopTask(layoutFreeze_);
    layoutFreeze_ = StartTask(FixLayout());
  }
  // Runs after UpdateMedals has set the pictures, as the native size comes from the sprite.
  for (const auto& slot : medals)
    if (Medal* m = slot.get()) m->SetNativeSize();
}

void Profile::UpdateMedals(std::vector<MedalModel> list) {
  // The slots are all hidden first; otherwise a player with two medals would still show the third
  // one of the player before.
  for (const auto& slot : medals)
    if (Medal* m = slot.get()) m->gameObject().SetActive(false);
  Show(medalPanel, !list.empty());
  if (eng::ui::ScrollRect* scroll = scrollRect.get()) {
    eng::ui::RectTransform* view = eng::ui::RectTransform::Of(scroll->gameObject());
    view->SetSizeWithCurrentAnchors(eng::ui::Axis::Vertical, list.empty()
                                                                 ? kScrollHeightWithoutMedals
                                                                 : kScrollHeightWithMedals);
  }
  if (eng::ui::RectTransform* panel = profilePanel.get()) panel->SetAnchoredPosition({0, 0});
  // Medals with the same picture id keep their received order. With three slots, ids 7, 2, 9, 4
  // become 2, 4, 7, 9 and the last is left out.
  std::stable_sort(list.begin(), list.end(), [](const MedalModel& a, const MedalModel& b) {
    return a.PictureId < b.PictureId;
  });
  // More medals than slots: the lowest picture ids are shown.
  const size_t shown = std::min(list.size(), medals.size());
  for (size_t i = 0; i < shown; ++i) {
    Medal* slot = medals[i].get();
    if (!slot) continue;
    const MedalModel& medal = list[i];
    slot->SetSprite(medalSprites ? medalSprites->GetMedalSprite(medal.PictureId) : nullptr);
    slot->SetCount(medal.Count);
    slot->gameObject().SetActive(true);
    // Moving each filled slot to the end in turn puts the siblings in sorted order.
    slot->gameObject().SetAsLastSibling();
    if (eng::ui::Button* b = slot->Button()) {
      // Slots are reused, so the listener with the former medal's text has to go before the new
      // one is added.
      b->onClick().RemoveAllListeners();
      eng::Handle<Medal> tapped(slot);
      b->onClick().AddListener(eng::BindAlive(this, [tapped, text = medal.Description](Profile* p) {
        if (Medal* m = tapped.get()) p->ShowMedalDescription(*m, text);
      }));
    }
  }
}

void Profile::ShowMedalDescription(Medal& medal, const std::string& text) {
  eng::ui::RectTransform* bubble = medalDescription.get();
  if (!bubble) return;
  // Hidden while its text and place change, then shown by the delayed task, so the bubble does not
  // jump over from the last medal in view.
  bubble->gameObject().SetActive(false);
  Write(medalDescriptionText, text);
  bubble->SetPosition(eng::ui::RectTransform::Of(medal.gameObject())->position());
  bubble->SetAnchoredPosition(bubble->anchoredPosition() + medalDescriptionAnchoredOffset);
  if (bubbleDelay_.IsRunning()) StopTask(bubbleDelay_);
  eng::Handle<eng::ui::RectTransform> shown(bubble);
  bubbleDelay_ = StartTask([](eng::Handle<eng::ui::RectTransform> target) -> eng::Task {
    eng::Seconds delay{kMedalBubbleDelaySeconds};
    co_await delay;
    if (eng::ui::RectTransform* b = target.get()) b->gameObject().SetActive(true);
  }(shown));
}

void Profile::RevertLayout() {
  Enable(profileContentSizeFitter, true);
  Enable(profileLayoutGroup, true);
  Enable(medalLayoutGroup, false);
  Enable(medalContentSizeFitter, false);
}

// Lets the layout groups arrange the panel once, then switches them and the fitters off so the
// result stays put. Scrolling and the medal text are off meanwhile and return at the end.
// RevertLayout must turn the profile's group and fitter on again for the next player.
eng::Task Profile::FixLayout() {
  Enable(scrollRect, false);
  Show(medalPanelText, false);
  Enable(medalLayoutGroup, true);
  Enable(medalContentSizeFitter, true);
  Enable(profileContentSizeFitter, true);
  Enable(profileLayoutGroup, true);
  // The nested layouts settle over two frames.
  eng::NextFrame first;
  co_await first;
  eng::NextFrame second;
  co_await second;
  if (eng::ui::RectTransform* panel = profilePanel.get()) panel->SetAnchoredPosition({0, 0});
  Enable(medalLayoutGroup, false);
  Enable(medalContentSizeFitter, false);
  Enable(profileContentSizeFitter, false);
  Enable(profileLayoutGroup, false);
  Enable(scrollRect, true);
  Show(medalPanelText, true);
}

void Profile::UpdateName(const std::string& text) {
  if (!ShowsOwnProfile()) return;
  // The model keeps the raw name, which the gift popup receives; only the text field gets the
  // escaped form. Before the reply there is no model and only the field changes.
  if (model_) model_->DisplayName = text;
  Write(displayName, eng::text::EscapeRichText(text));
}

void Profile::UpdateAvatar(int32_t avatarId) {
  if (!ShowsOwnProfile()) return;
  if (model_) model_->AvatarId = avatarId;
  if (AvatarHolder* a = avatar.get()) a->UpdateAvatar(avatarId);
}

void Profile::UpdateXP(const std::string& text) {
  Write(level, text);
}

void Profile::CopyUserId() {
  // A repeated tap restarts the one second of feedback instead of letting the first timer end it
  // early.
  if (copyFeedback_.IsRunning()) StopTask(copyFeedback_);
  copyFeedback_ = {};
  if (playerUniqueId_.empty()) return;
  if (links.copyToClipboard) links.copyToClipboard(playerUniqueId_);
  copyFeedback_ = StartTask(CopyFeedback());
}

eng::Task Profile::CopyFeedback() {
  Write(playerId, std::string(Names::CopiedSuccessfully()));
  eng::Seconds wait{kCopyFeedbackSeconds};
  co_await wait;
  // Read after the wait, so an id that changed meanwhile shows in its new form.
  Write(playerId, playerUniqueId_);
}

void Profile::SendGiftButtonClicked() {
  SendGiftPopup* popup = sendGiftPopup.get();
  if (!popup || !model_) return;
  int32_t giftCoins = 0, giftGems = 0;
  if (WealthManager* wealth = WealthManager::InstanceOrNull()) {
    giftCoins = wealth->GiftCoins();
    giftGems = wealth->GiftGems();
  } else if (GameDataManager* data = gameDataManager.get()) {
    giftCoins = data->GameData.AccountDetails.GiftCoins;
    giftGems = data->GameData.AccountDetails.GiftGems;
  }
  popup->Setup(model_->DisplayName, model_->AvatarId, model_->CrownId, model_->UserId, giftCoins,
               giftGems, eng::BindAlive(this, &Profile::SendGift),
               eng::BindAlive(this, &Profile::CloseProfile));
}

void Profile::SendGift(std::optional<int32_t> coins, std::optional<int32_t> gems, int64_t userId) {
  if (!links.sendGift) {
    eng::Log::Error("profile: no shop client to send a gift");
    return;
  }
  eng::Handle<Notice> shownNotice = notice;
  eng::Handle<GameDataManager> data = gameDataManager;
  // Captures handles and amounts but not this, so the success can still be announced and booked if
  // the popup is gone by then.
  links.sendGift(coins, gems, userId, [shownNotice, data, coins, gems] {
    Notice* n = shownNotice.get();
    if (!n)
      if (ErrorDisplayer* access = ErrorDisplayer::InstanceOrNull()) n = access->Notice();
    if (n) n->Announcement(Names::GiftSentSuccessfully(), {});
    if (GameDataManager* d = data.get()) {
      // Only the amounts given are taken off: 50 coins and no gems lowers the gift coins alone.
      if (coins) d->RemoveAssets(AssetType::GiftCoin, *coins);
      if (gems) d->RemoveAssets(AssetType::GiftGem, *gems);
    }
  });
}

void Profile::OpenGroup(int64_t groupId) {
  if (links.groupPopupIsOpen && links.groupPopupIsOpen()) return;
  if (links.requestGroupDetails) links.requestGroupDetails(groupId);
}

void Profile::OnHidden() {
  PopupBehaviour::OnHidden();
  if (eng::ui::RectTransform* bubble = medalDescription.get())
    bubble->gameObject().SetActive(false);
  if (eng::ui::RectTransform* panel = profilePanel.get()) panel->SetAnchoredPosition({0, 0});
}

}  // namespace brimble
