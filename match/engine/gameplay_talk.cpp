// The driver's table dressing and talk: backgrounds by table type, stickers, emoji and chat
// lines over the game hub, in-match gifts and the burned avatars of dead seats.
#include <map>
#include <random>
#include <string>

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "foundation/services/analytics/game_analytics_manager.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/chat/chat_box.h"
#include "foundation/ui/error_sink.h"
#include "foundation/ui/lottie/lottie_animation_controller.h"
#include "foundation/ui/names.h"
#include "match/engine/gameplay_manager.h"
#include "match/engine/player.h"
#include "match/interaction/emoji_panel.h"
#include "match/interaction/gifting_controller.h"
#include "match/interaction/sticker_panel.h"

namespace brimble {

namespace {

// How long the sticker panel is locked after a sticker or a chat message; both ways of talking use
// the same pause.
constexpr float kSendLockSeconds = 3;

// Accepts null, so callers can pass links that the scene may have left empty.
void Show(eng::GameObject* node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

// Sets up the table before the inventory is known: the reply may come later, and its callback then
// stores the model and refreshes the emoji count. The callbacks are bound with BindAlive because
// they can fire after the manager has gone.
void GameplayManager::StartTableTalk() {
  if (links.requestInventory) {
    links.requestInventory(
        eng::BindAlive(this, [](GameplayManager* self, const brimble::InventoryModel& model) {
          self->inventory_ = model;
          self->ShowEmojiCount();
        }));
  }
  if (tableType_ == TableType::Bot) Show(stickerButton.get(), false);
  // A working copy for this match. GetBurnedAvatar removes pictures from it and leaves the
  // configured list whole.
  burnedAvatarsPool_ = burnedAvatars;
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->StopAllAudios();
  AssignStickerReferences();
  StartTask(AssignStickerTextures());
  SetBackground(tableType_);
  if (ChatBox* chat = freeChat.get()) {
    chat->OnSubmitMessage = eng::BindAlive(this, &GameplayManager::SendMessageSignal);
  }
  if (GiftingController* gifting = giftingController.get()) {
    gifting->SendGift.AddListener(
        eng::BindAlive(this, [](GameplayManager* self, int64_t receiverId, GiftType type) {
          // This only sends the gift; GiftSent is what puts a gift on the table.
          if (self->client_) self->client_->SendGift(receiverId, type);
        }));
  }
}

void GameplayManager::ShowEmojiCount() {
  eng::ui::Text* count = emojiCount.get();
  // Until the inventory has arrived there is no number to show, and the text is left alone.
  if (!count || !inventory_) return;
  count->SetText(std::string(Names::Inventory()) + " " +
                 Names::ApplyColor(std::to_string(inventory_->Emojis), "yellow"));
}

void GameplayManager::SetBackground(TableType type) {
  eng::ui::Image* basic = basicBackground.get();
  eng::ui::Image* royal = royalBackground.get();
  eng::ui::Image* event = eventBackground.get();
  // All backgrounds are switched off first, so the method can be called again with another type
  // without leaving two on.
  for (eng::ui::Image* image : {basic, royal, event})
    if (image) image->gameObject().SetActive(false);
  Show(proBackground.get(), false);
  // shown is the image to switch on, and picture is the one whose sprite the dragging copy takes.
  // They are separate because the two can differ. An unlisted type sets neither, so no background
  // is on and the copy keeps its sprite.
  eng::ui::Image* shown = nullptr;
  eng::ui::Image* picture = nullptr;
  switch (type) {
    case TableType::Beginner:
    case TableType::Bot:
    case TableType::BeginnerTeam:
      shown = picture = basic;
      break;
    case TableType::Pro:
    case TableType::ProTeam:
      // The pro background is composed: the dragging copy shows the basic picture.
      Show(proBackground.get(), true);
      picture = basic;
      break;
    case TableType::Royal:
    case TableType::RoyalTeam:
      shown = picture = royal;
      break;
    case TableType::Event:
      shown = picture = event;
      break;
    default:
      break;
  }
  if (shown) shown->gameObject().SetActive(true);
  if (eng::ui::Image* copy = backgroundImageForDragging.get(); copy && picture)
    copy->SetSprite(picture->sprite());
  Show(openEmojiPanelButton.get(), true);
  // Only the Beginner type hides the chat button; Bot and BeginnerTeam share its background but
  // keep the button.
  Show(openFreeChatButton.get(), type != TableType::Beginner);
}

void GameplayManager::AssignStickerReferences() {
  StickerPanel* panel = stickerPanel.get();
  if (!panel) return;
  // The callback is stored in the stickers themselves, so it holds a handle and looks the panel up
  // on each tap instead of keeping a raw pointer.
  eng::Handle<StickerPanel> panelHandle(panel);
  auto play = eng::BindAlive(this, [panelHandle](GameplayManager* self, int32_t id) {
    self->SendSticker(id);
    if (StickerPanel* p = panelHandle.get()) p->DisableForSeconds(kSendLockSeconds);
    if (auto* analytics = GameAnalyticsManager::InstanceOrNull()) analytics->StickerPlayed(id);
  });
  for (const auto& s : panel->stickers)
    if (Sticker* sticker = s.get()) sticker->PlaySticker = play;
}

// Gives each animated sticker its data, one per frame, to spread the work out. Stickers that are
// skipped or have no data cost no frame.
eng::Task GameplayManager::AssignStickerTextures() {
  StickerPanel* panel = stickerPanel.get();
  if (!panel) co_return;
  // The map points at strings inside lottieAnimations, so that list must not change while this
  // task runs. If an id occurs twice, emplace keeps the first entry.
  std::map<int, const std::string*> byId;
  for (const AnimationData& a : lottieAnimations) byId.emplace(a.Id, &a.Json);
  for (const auto& c : lottieAnimationControllers)
    if (LottieAnimationController* controller = c.get()) controller->data = lottieAnimations;
  // The list is copied because the loop waits between stickers, and the panel or its list may
  // change during those waits. Each handle is resolved just before use for the same reason.
  std::vector<eng::Handle<Sticker>> stickers = panel->stickers;
  for (const auto& s : stickers) {
    Sticker* sticker = s.get();
    if (!sticker || sticker->id <= StickerCount::MaxStickerId) continue;
    const std::string* json = nullptr;
    if (auto it = byId.find(sticker->id); it != byId.end()) json = it->second;
    // The second source is asked only for ids that the first does not have. An id missing from
    // both is logged, and the loop goes on with the next sticker.
    if (!json && lottieAnimations2) json = lottieAnimations2->GetAnimationJson(sticker->id);
    if (!json) {
      eng::Log::Error(std::string(kStickerIdNotFound) + std::to_string(sticker->id));
      continue;
    }
    sticker->SetAnimation(*json);
    co_await eng::NextFrame{};
  }
}

void GameplayManager::SendSticker(int32_t stickerId) {
  // The lower bound is exclusive and the upper one inclusive. If the limits were 20 and 50, ids 21
  // to 50 would each use a token, while 20 would be sent without one.
  bool emoji = stickerId > StickerCount::MaxStickerId && stickerId <= StickerCount::MaxEmojiCount;
  if (emoji) {
    // An inventory that has not arrived is treated like an empty one: the emoji is refused and
    // nothing is sent.
    if (!inventory_ || inventory_->Emojis <= 0) {
      RaiseError(Errors(), Names::NotEnoughEmojiToken(), ErrorType::Close);
      if (PlayerPrefsManager* prefs = AppServices::Current().prefs)
        prefs->SetReminderToBuyEmojiToken();
      return;
    }
    // The local count goes down at once, without waiting for the server, so the next tap is
    // checked against the new number.
    --inventory_->Emojis;
    ShowEmojiCount();
  }
  if (client_) client_->SendSticker(stickerId);
}

void GameplayManager::SendMessageSignal(const std::string& message) {
  if (client_) client_->SendMessage(message);
  if (StickerPanel* panel = stickerPanel.get()) panel->DisableForSeconds(kSendLockSeconds);
}

void GameplayManager::GiftSent(int64_t senderId, int64_t receiverId, GiftType giftType) {
  if (GiftingController* gifting = giftingController.get()) {
    gifting->GiftSent(senderId, receiverId, giftType);
  } else {
    eng::Log::Info("gift " + std::to_string(static_cast<int>(giftType)) + " from " +
                   std::to_string(senderId) + " to " + std::to_string(receiverId));
  }
}

void GameplayManager::GiftRefused() {
  if (GiftingController* gifting = giftingController.get()) gifting->GiftRefused();
}

// Must be called after the inventory has arrived, because inventory_ is read here without a test.
// The ready flags are set even if a panel is missing; they say that the step was done, not that
// the panel exists.
void GameplayManager::InitializeTalk(const UserGameModel& first) {
  if (EmojiPanel* panel = emojiPanel.get()) panel->Initialize(inventory_->Emotes);
  emojiPanelReady_ = true;
  if (GiftingController* gifting = giftingController.get())
    gifting->Initialize(Seats(), first.Game.Gifts, inventory_->GiftCoupons, first.Game.Players);
  giftingReady_ = true;
}

// Draws without putting back, so each entry of the list is handed out at most once per fill of the
// pool. When the pool is used up the result is null, and the caller must cope with that.
std::shared_ptr<eng::render::Texture> GameplayManager::GetBurnedAvatar() {
  if (burnedAvatarsPool_.empty()) return nullptr;
  // Both bounds are inclusive, so five pictures give 0 to 4. The test for an empty pool has to
  // come first, since size() - 1 would wrap around at zero.
  std::uniform_int_distribution<size_t> pick(0, burnedAvatarsPool_.size() - 1);
  size_t at = pick(burnedRandom_);
  std::shared_ptr<eng::render::Texture> picture = burnedAvatarsPool_[at];
  burnedAvatarsPool_.erase(burnedAvatarsPool_.begin() + static_cast<long>(at));
  return picture;
}

}  // namespace brimble
