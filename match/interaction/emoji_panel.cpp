/*
 * Runs a two-tab popup that first has to warm up unseen. Start activates both pages, hides them
 * behind the mask and launches the warm-up, which steps through the animation players, settles on
 * the sticker tab, lifts the mask, reports ready and deactivates the panel. Initialize separately
 * marks which stickers are owned and reorders them.
 */
#include "match/interaction/emoji_panel.h"

#include <algorithm>

#include "engine/core/bind_alive.h"

namespace brimble {

namespace {

void Show(const eng::Handle<eng::GameObject>& node, bool on) {
  if (eng::GameObject* o = node.get()) o->SetActive(on);
}

}  // namespace

void EmojiPanel::Start() {
  Show(emojiTab, true);
  Show(stickerTab, true);
  if (eng::ui::CanvasGroup* m = mask.get()) {
    // The pages stay active during the warm-up, so the group is made transparent instead, and
    // raycasts are off so the unseen panel takes no taps.
    m->SetAlpha(0);
    m->SetBlocksRaycasts(false);
  }
  if (CustomButton* b = emojiTabTitle.get())
    b->onClick().AddListener(eng::BindAlive(this, &EmojiPanel::SelectTab, Tab::Emoji));
  if (CustomButton* b = stickerTabTitle.get())
    b->onClick().AddListener(eng::BindAlive(this, &EmojiPanel::SelectTab, Tab::Sticker));
  StartTask(WarmUp());
}

// Every animation player draws once while the panel is up, so that the first real opening
// does not stall on building them.
eng::Task EmojiPanel::WarmUp() {
  // One more player each frame, so that no frame builds them all.
  for (const auto& c : emojiControllers) {
    LottieAnimationController* controller = c.get();
    // An empty handle is skipped before the wait and costs no frame: five live players spread over
    // five frames.
    if (!controller) continue;
    controller->gameObject().SetActive(true);
    if (controller->AnimatedImage && !controller->AnimatedImage->json().empty())
      controller->Play(false);
    co_await eng::NextFrame{};
  }
  co_await eng::Seconds{1};
  SelectTab(Tab::Sticker);
  if (eng::ui::CanvasGroup* m = mask.get()) {
    m->SetAlpha(1);
    m->SetBlocksRaycasts(true);
  }
  ready_ = true;
  gameObject().SetActive(false);
}

// Both titles are reset before the chosen one is raised, so the result does not depend on which
// tab was open.
void EmojiPanel::SelectTab(Tab tab) {
  for (const auto* title : {&emojiTabTitle, &stickerTabTitle})
    if (CustomButton* b = title->get()) {
      if (auto* image = b->gameObject().GetComponent<eng::ui::Image>())
        image->SetSprite(deselectedSprite);
      eng::ui::RectTransform::Of(b->gameObject())->SetLocalScale(1.0f);
    }
  if (CustomButton* b = (tab == Tab::Emoji ? emojiTabTitle : stickerTabTitle).get()) {
    if (auto* image = b->gameObject().GetComponent<eng::ui::Image>())
      image->SetSprite(selectedSprite);
    eng::ui::RectTransform::Of(b->gameObject())->SetLocalScale(1.15f);
  }
  Show(emojiTab, tab == Tab::Emoji);
  Show(stickerTab, tab == Tab::Sticker);
}

void EmojiPanel::Initialize(const std::vector<int32_t>& emotes) {
  eng::GameObject* page = stickerTab.get();
  if (!page) return;
  std::vector<Sticker*> all = page->GetComponentsInChildren<Sticker>(true);
  // Locked stickers are moved to the end one by one, so they keep their order among themselves: A,
  // b, C, d with b and d locked becomes A, C, b, d.
  std::vector<Sticker*> locked;
  for (Sticker* s : all) {
    if (s->id > StickerCount::MaxEmojiCount + 1) {
      s->isOwned = std::find(emotes.begin(), emotes.end(), s->id) != emotes.end();
    } else {
      s->isOwned = true;
    }
    if (!s->isOwned) locked.push_back(s);
  }
  // Owned emotes first, in their order; the locked ones after them.
  for (Sticker* s : locked) s->gameObject().SetAsLastSibling();
}

}  // namespace brimble
