/*
 * Prepares the image at once but starts playback through a single delayed task, which a newer Play
 * or SetFirstFrame cancels. StickerPlayed looks up the JSON, hands it to the image and has Play
 * rebuild it.
 */
#include "foundation/ui/lottie/lottie_animation_controller.h"

#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/extensions/ui_extensions.h"

namespace brimble {

void LottieAnimationController::SetNewJson(std::string json) {
  if (auto* image = AnimatedImage.get()) image->SetJson(std::move(json));
}

void LottieAnimationController::Play(bool changed) {
  auto* image = AnimatedImage.get();
  if (!image) return;
  image->SetColor(eng::ui::Color::White());
  if (changed) {
    if (image->isActiveAndEnabled()) image->Stop();
    image->Dispose();
  }
  if (!image->isBuilt()) image->Build();
  // One start for the latest request.
  StopTask(playTask_);
  playTask_ = UiExtensions::DelayTask(*this, [this] {
    // The image is looked up again because it may be gone or disabled by the time the task runs.
    if (auto* i = AnimatedImage.get(); i && i->isActiveAndEnabled()) i->Play();
  });
}

void LottieAnimationController::SetFirstFrame() {
  StopTask(playTask_);
  auto* image = AnimatedImage.get();
  if (!image) return;
  image->Stop();
  image->ShowFirstFrame();
}

const std::string* LottieAnimationController::FindJson(int id) const {
  for (const AnimationData& d : data)
    if (d.Id == id) return &d.Json;
  // The pointer refers into the list that matched, so it must be used before that list changes.
  return lottieAnimations ? lottieAnimations->GetAnimationJson(id) : nullptr;
}

void LottieAnimationController::StickerPlayed(int id) {
  // A fade still running would go on changing the colour that Play resets to white.
  if (fadeOutTween_) fadeOutTween_.Kill();
  fadeOutTween_ = {};
  const std::string* json = FindJson(id);
  if (!json) {
    eng::Log::Error(std::string(kStickerIdNotFound) + std::to_string(id));
    return;
  }
  SetNewJson(*json);
  Play(true);
}

void LottieAnimationController::FadeOut(float seconds) {
  auto* image = AnimatedImage.get();
  if (!image) return;
  if (fadeOutTween_) fadeOutTween_.Kill();
  fadeOutTween_ = eng::ui::DoFade(*image, 0, seconds);
}

}  // namespace brimble
