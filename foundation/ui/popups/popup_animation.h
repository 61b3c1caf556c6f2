#pragma once
#include <string>

#include "platform/lottie/lottie_image.h"

namespace brimble {

// The vector animation a popup shows. The kit's LottieAnimationController takes its place here;
// the popups reach it only through PlayNewAnimation.
using PopupAnimation = platform::lottie::LottieImage;

// Replaces what `animation` shows by `json` and plays it from its first frame, opaque.
void PlayNewAnimation(PopupAnimation& animation, std::string json);

}  // namespace brimble
