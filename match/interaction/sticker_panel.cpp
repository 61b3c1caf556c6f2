/*
 * Makes sticker buttons react to taps and ownership, and runs the panel that lists them. A tap
 * passes the button's id to its PlaySticker callback, then hides the panel the button was given.
 * The panel switches between its two pages, finds stickers by id, and locks its opening buttons
 * through a timed task.
 */
#include "match/interaction/sticker_panel.h"

#include "engine/core/bind_alive.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "foundation/startup/singleton.h"

namespace brimble {

CustomButton* Sticker::button() {
  if (!button_) button_ = eng::Handle<CustomButton>(gameObject().GetComponent<CustomButton>());
  return button_.get();
}

void Sticker::Start() {
  if (CustomButton* b = button())
    b->onClick().AddListener(eng::BindAlive(this, [](Sticker* s) {
      if (s->PlaySticker) s->PlaySticker(s->id);
      if (eng::GameObject* p = s->panel.get()) p->SetActive(false);
    }));
  if (eng::ui::Text* t = textDuringSelection.get()) t->SetText(text);
  SetOwnedStatus(isOwned);
}

void Sticker::OnEnable() {
  SetOwnedStatus(isOwned);
}

// Changes only the look and the tap, not isOwned. OnEnable applies isOwned again, so a lasting
// change must also be written to that field.
void Sticker::SetOwnedStatus(bool owned) {
  if (eng::GameObject* lock = isLocked.get()) lock->SetActive(!owned);
  if (eng::ui::GreyEffect* grey = isLockedEffect.get()) grey->SetEnabled(!owned);
  if (CustomButton* b = button()) b->SetInteractable(owned);
}

void Sticker::SetAnimation(std::string json) {
  if (!lottieController)
    lottieController = eng::Handle<LottieAnimationController>(
        gameObject().GetComponentInChildren<LottieAnimationController>(true));
  if (LottieAnimationController* l = lottieController.get()) {
    l->SetNewJson(std::move(json));
    // A hidden button plays it when the emoji panel warms it up or opens.
    if (l->isActiveAndEnabled()) l->Play(true);
  }
}

void StickerPanel::Start() {
  if (CustomButton* t = chatTab.get())
    t->onClick().AddListener(eng::BindAlive(this, &StickerPanel::OpenChatTab));
  if (CustomButton* t = tauntTab.get())
    t->onClick().AddListener(eng::BindAlive(this, &StickerPanel::OpenTauntTab));
  // Set directly, since OpenChatTab would also play the tab sound.
  if (eng::GameObject* p = chatPanel.get()) p->SetActive(true);
  if (eng::GameObject* p = tauntPanel.get()) p->SetActive(false);
}

void StickerPanel::SetOpenersInteractable(bool on) {
  for (const auto* b : {&chooseStickerButton, &chooseEmojiButton, &freeChatButton})
    if (CustomButton* button = b->get()) button->SetInteractable(on);
}

void StickerPanel::DisableForSeconds(float seconds) {
  SetOpenersInteractable(false);
  // On the app-wide runner, so that a hidden panel still unlocks.
  eng::Component* runner = ExternalCoroutineStarter::InstanceOrNull();
  if (!runner) runner = this;
  // Stops the earlier wait so that it can't unlock too soon: a 3 second lock renewed after 2
  // seconds ends at 5, not at 3. The stored runner is only compared, as it may be gone by now; a
  // task is stopped only on the runner that started it.
  if (lockRunner_ == runner) runner->StopTask(lock_);
  lockRunner_ = runner;
  eng::Handle<StickerPanel> self(this);
  // The handle and the wait are parameters, not captures: the lambda is a temporary, and its
  // captures would be gone when the coroutine resumes.
  lock_ = runner->StartTask([](eng::Handle<StickerPanel> panel, float wait) -> eng::Task {
    co_await eng::Seconds{wait};
    if (StickerPanel* p = panel.get()) p->SetOpenersInteractable(true);
  }(self, seconds));
}

Sticker* StickerPanel::FindStickerView(int32_t id) const {
  // Empty handles are skipped, and the first sticker with the id wins.
  for (const auto& s : stickers)
    if (Sticker* sticker = s.get(); sticker && sticker->id == id) return sticker;
  return nullptr;
}

std::optional<StickerInfo> StickerPanel::FindSticker(int32_t id) const {
  Sticker* sticker = FindStickerView(id);
  if (!sticker) return std::nullopt;
  return StickerInfo{sticker->text, sticker->duration};
}

void StickerPanel::OpenChatTab() {
  if (eng::GameObject* p = chatPanel.get()) p->SetActive(true);
  if (eng::GameObject* p = tauntPanel.get()) p->SetActive(false);
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(AudioName::Tab);
}

void StickerPanel::OpenTauntTab() {
  if (eng::GameObject* p = chatPanel.get()) p->SetActive(false);
  if (eng::GameObject* p = tauntPanel.get()) p->SetActive(true);
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(AudioName::Tab);
}

}  // namespace brimble
