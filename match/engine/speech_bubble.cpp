/*
 * Shows a message in the bubble and hides it after a delay, with one hide task kept at a time.
 */
#include "match/engine/speech_bubble.h"

#include <string>

#include "engine/core/log.h"
#include "engine/text/text_engine.h"

namespace brimble {

void SpeechBubble::PlayMessageAnimation(std::string_view message, eng::ui::Vec3 position,
                                        float seconds) {
  eng::GameObject* node = bubble.get();
  if (!node) return;
  eng::ui::RectTransform::Of(*node)->SetPosition(position);
  // Other players typed it: tags in it show as typed.
  if (eng::ui::Text* t = text.get()) t->SetText(eng::text::EscapeRichText(std::string(message)));
  node->SetActive(true);
  // The earlier task must stop first: if a 3 second message is replaced after 2 seconds, its task
  // would hide the new one 1 second later.
  StopTask(hide_);
  hide_ = StartTask(HideLater(seconds));
}

void SpeechBubble::PlayStickerAnimation(int32_t stickerId, eng::ui::Vec3, float) {
  eng::Log::Info("animated sticker " + std::to_string(stickerId));
}

eng::Task SpeechBubble::HideLater(float seconds) {
  co_await eng::Seconds{seconds};
  if (eng::GameObject* node = bubble.get()) node->SetActive(false);
}

}  // namespace brimble
