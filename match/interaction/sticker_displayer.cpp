/*
 * Shows a text, chat message, emoji or emote in a bubble, one at a time. The Play methods check
 * their input and end in Show, which stops the task in progress and starts Run. Run waits a frame,
 * resets the panels, picks the one for the kind and builds a sequence of pop, hold and fade that
 * ends by deactivating the bubble. Text colours and panel scales are captured before an animation
 * changes them, so that replays start from the original look.
 */
#include "match/interaction/sticker_displayer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/text/text_engine.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/services/audio/audio_clip_manager.h"
#include "match/engine/player.h"

namespace brimble {

namespace {

eng::ui::RectTransform* RectOf(const eng::Handle<eng::GameObject>& node) {
  eng::GameObject* o = node.get();
  return o ? eng::ui::RectTransform::Of(*o) : nullptr;
}

}  // namespace

// Length is counted in code points, so a multi-byte character is never cut in half. Were the limit
// 10, a text of 12 would keep 9 and gain the ellipsis. Escaping comes last: done earlier, its
// extra characters would count towards the limit and the cut could split an escape.
std::string StickerDisplayer::BubbleText(std::string_view text) {
  std::u32string points = eng::text::DecodeUtf8(text);
  if (points.size() > kMaxCharacters) {
    points.resize(kMaxCharacters - 1);
    points.push_back(U'\u2026');
  }
  return eng::text::EscapeRichText(eng::text::EncodeUtf8(points));
}

void StickerDisplayer::Start() {
  CaptureColors();
}

// Runs from both Start and Show, because a message may arrive before Start. Only the first call
// reads the colours; a later one could catch a text halfway through its fade.
void StickerDisplayer::CaptureColors() {
  if (colorsCaptured_) return;
  colorsCaptured_ = true;
  if (eng::ui::Text* t = textDisplayer.get()) textColor_ = t->color();
  if (eng::ui::Text* t = freeChatTextDisplayer.get()) chatColor_ = t->color();
}

void StickerDisplayer::PlayStickerText(std::string_view text, eng::ui::Vec3, float duration) {
  if (text.empty()) {
    eng::Log::Error("Wrong data entry");
    return;
  }
  Show(Kind::Text, BubbleText(text), 0, duration);
}

// Id 85 still goes to the emoji panel; 86 is the first that goes to the sticker panel.
void StickerDisplayer::PlayStickerAnimation(int32_t id, eng::ui::Vec3, float duration) {
  if (id < Player::kMaxStickerId) {
    eng::Log::Error("Wrong data entry");
    return;
  }
  // Ids above the emoji range are emotes, shown large.
  Show(id > 85 ? Kind::Emote : Kind::Emoji, {}, id, duration);
}

void StickerDisplayer::PlayMessageAnimation(std::string_view text, eng::ui::Vec3, float duration) {
  if (text.empty()) {
    eng::Log::Error("Wrong data entry");
    return;
  }
  Show(Kind::Chat, BubbleText(text), 0, duration);
}

void StickerDisplayer::Show(Kind kind, std::string text, int32_t id, float duration) {
  CaptureColors();
  if (eng::GameObject* b = bubble.get()) b->SetActive(true);
  // Stops an earlier Run that is still waiting for its frame. A sequence that is already playing
  // is killed later, in Reset.
  StopTask(show_);
  show_ = StartTask(Run(kind, std::move(text), id, duration));
}

// Undoes what a sequence may have left half done. The kill comes first, so the old sequence can
// neither fade the restored colours nor switch off the bubble under the new message.
void StickerDisplayer::Reset() {
  if (sequence_) sequence_.Kill();
  for (const auto* panel : {&textPanel, &freeChatPanel, &emojiPanel, &stickerPanel})
    if (eng::GameObject* p = panel->get()) p->SetActive(false);
  for (const auto* image :
       {&textImageHolder, &freeChatHolder, &emojiImageHolder, &stickerImageHolder})
    if (eng::ui::Image* i = image->get()) i->SetColor(eng::ui::Color::White());
  if (eng::ui::Text* t = textDisplayer.get()) t->SetColor(textColor_);
  if (eng::ui::Text* t = freeChatTextDisplayer.get()) t->SetColor(chatColor_);
}

eng::Task StickerDisplayer::Run(Kind kind, std::string text, int32_t id, float duration) {
  // Taken once, before this method sets a panel's scale to zero. Reading it on each run could pick
  // up a size from the middle of a pop and make it permanent.
  if (scales_.empty())
    for (const auto* panel : {&textPanel, &emojiPanel, &stickerPanel, &freeChatPanel})
      if (eng::ui::RectTransform* r = RectOf(*panel)) scales_[&r->gameObject()] = r->localScale().x;
  co_await eng::NextFrame{};
  Reset();

  eng::Handle<eng::GameObject> panel;
  eng::Handle<eng::ui::Image> image;
  eng::ui::Text* words = nullptr;
  LottieAnimationController* lottie = nullptr;
  switch (kind) {
    case Kind::Text:
      panel = textPanel;
      image = textImageHolder;
      words = textDisplayer.get();
      break;
    case Kind::Chat:
      panel = freeChatPanel;
      image = freeChatHolder;
      words = freeChatTextDisplayer.get();
      break;
    case Kind::Emoji:
      panel = emojiPanel;
      image = emojiImageHolder;
      lottie = lottieAnimationController.get();
      break;
    case Kind::Emote:
      panel = stickerPanel;
      image = stickerImageHolder;
      lottie = stickerLottieController.get();
      break;
  }
  // From here on the kinds share one path; the text kinds leave lottie null and the animated ones
  // leave words null.
  eng::ui::RectTransform* rect = RectOf(panel);
  if (!rect) co_return;
  rect->gameObject().SetActive(true);
  if (words) words->SetText(std::move(text));
  if (lottie) lottie->StickerPlayed(id);
  float scale = scales_.count(&rect->gameObject()) ? scales_[&rect->gameObject()] : 1.0f;
  rect->SetLocalScale(0.0f);

  sequence_ = engine().tweens().CreateSequence();
  sequence_.Append(
      eng::ui::DoScale(*rect, scale, popAnimation.Duration).SetEase(popAnimation.Ease));
  sequence_.AppendInterval(duration);
  if (eng::ui::Image* i = image.get()) {
    sequence_.Append(eng::ui::DoFade(*i, 0, kFadeSeconds));
  } else {
    // Without an image an equal pause stands in for the fade, so the bubble does not close early
    // and the text fade below still has a step of the right length to join.
    sequence_.AppendInterval(kFadeSeconds);
  }
  if (words) sequence_.Join(eng::ui::DoFade(*words, 0, kFadeSeconds));
  if (lottie) {
    eng::Handle<LottieAnimationController> player(lottie);
    // The callback is placed by time, not appended. With a pop of 0.3 s and a duration of 2 s it
    // fires at 2.3 s, just as the image starts to fade.
    sequence_.InsertCallback(popAnimation.Duration + duration, [player] {
      if (LottieAnimationController* l = player.get()) l->FadeOut(kFadeSeconds);
    });
  }
  eng::Handle<eng::GameObject> root(bubble);
  // Appended last, so the bubble goes inactive only after the fade has finished.
  sequence_.AppendCallback([root] {
    if (eng::GameObject* b = root.get()) b->SetActive(false);
  });
  sequence_.SetTarget(rect).SetLink(AliveToken());
  if (AudioClipManager* audio = AudioClipManager::Instance()) audio->PlayAudio(AudioName::Pop);
}

}  // namespace brimble
