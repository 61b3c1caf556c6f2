/*
 * Turns stored Lottie JSON into pixels for a UI image. Playing or showing the first frame builds
 * the animation if there is none; while playing, each update advances the clock, derives the frame
 * due and renders it into the texture. Rendering is skipped while frame and pixel size both match
 * what was last drawn, so code that swaps or drops the animation must also reset the remembered
 * frame.
 */
#include "platform/lottie/lottie_image.h"

#include <rlottie.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/frame_clock.h"
#include "engine/core/log.h"

namespace platform::lottie {

namespace {
constexpr int kMaxSide = 1024;  // pixels; larger images are drawn scaled up
}

LottieImage::LottieImage() = default;
LottieImage::~LottieImage() = default;

void LottieImage::SetJson(std::string json) {
  json_ = std::move(json);
}

bool LottieImage::Build() {
  animation_.reset();
  // No frame has this number, so the new animation is drawn even when it starts at the frame the
  // old one showed.
  renderedFrame_ = -1;
  if (json_.empty()) {
    eng::Log::Error("lottie image \"" + gameObject().name() + "\" has no animation to build");
    return false;
  }
  // Each image parses its own copy (rlottie's shared model cache stays off).
  std::string key = std::to_string(std::hash<std::string>{}(json_));
  animation_ = rlottie::Animation::loadFromData(json_, key, "", false);
  if (!animation_ || animation_->totalFrame() == 0) {
    animation_.reset();
    eng::Log::Error("lottie image \"" + gameObject().name() + std::string(kLottieNotAnAnimation));
    return false;
  }
  return true;
}

void LottieImage::Dispose() {
  playing_ = false;
  animation_.reset();
  buffer_.reset();
  renderedFrame_ = -1;
  renderedW_ = renderedH_ = 0;
  SetTexture(nullptr);
}

int LottieImage::frameCount() const {
  return animation_ ? static_cast<int>(animation_->totalFrame()) : 0;
}

double LottieImage::frameRate() const {
  return animation_ ? animation_->frameRate() : 0;
}

void LottieImage::Play() {
  if (!animation_ && !Build()) return;
  clock_ = 0;
  frame_ = 0;
  // An inactive image still gets its first frame rendered, but does not start playing.
  playing_ = isActiveAndEnabled();
  RenderFrame(0);
}

void LottieImage::Stop() {
  playing_ = false;
}

void LottieImage::ShowFirstFrame() {
  if (!animation_ && !Build()) return;
  clock_ = 0;
  frame_ = 0;
  RenderFrame(0);
}

void LottieImage::Update() {
  RawImage::Update();
  SetNeedsUpdate(true);  // it follows its size on screen every frame, playing or not
  if (!animation_) return;
  if (playing_) {
    double rate = frameRate() > 0 ? frameRate() : 30;
    int count = frameCount();
    clock_ += time().deltaTime();
    int frame = static_cast<int>(std::floor(clock_ * rate));
    if (frame >= count) {
      if (loop_) {
        // At 30 frames a second with 60 frames, a clock of 2.05 s is frame 61; the remainder after
        // 2 s is 0.05 s, frame 1. Keeping the remainder avoids a jump in timing at the seam, and
        // the modulo guards against rounding up to 60.
        clock_ = std::fmod(clock_, count / rate);
        frame = static_cast<int>(std::floor(clock_ * rate)) % count;
      } else {
        frame = count - 1;
        playing_ = false;
      }
    }
    frame_ = frame;
  }
  RenderFrame(frame_);  // also follows a change of size on screen
}

void LottieImage::PopulateMesh(eng::ui::MeshBuilder& mesh, const eng::ui::Rect& rect,
                               const eng::ui::DrawContext& context) {
  if (texture()) RawImage::PopulateMesh(mesh, rect, context);  // nothing built: nothing drawn
}

// A mirrored image has a negative scale, hence the absolute values. Each side is clamped by
// itself: 1500 by 600 renders as 1024 by 600, and an empty rectangle as 1 by 1.
void LottieImage::PixelSize(int* w, int* h) const {
  eng::ui::Rect r = rectTransform().rect();
  eng::ui::Vec3 s = rectTransform().lossyScale();
  *w = std::clamp(static_cast<int>(std::lround(std::fabs(r.width * s.x))), 1, kMaxSide);
  *h = std::clamp(static_cast<int>(std::lround(std::fabs(r.height * s.y))), 1, kMaxSide);
}

void LottieImage::RenderFrame(int frame) {
  if (!animation_) return;
  int w, h;
  PixelSize(&w, &h);
  if (frame == renderedFrame_ && w == renderedW_ && h == renderedH_) return;
  auto count = static_cast<size_t>(w) * static_cast<size_t>(h);
  // Buffer and texture are replaced together, so both match the new size; the texture is also
  // missing after Dispose.
  if (w != renderedW_ || h != renderedH_ || !texture()) {
    buffer_ = std::make_unique<uint32_t[]>(count);
    SetTexture(std::make_shared<eng::render::Texture>(w, h));
    renderedW_ = w;
    renderedH_ = h;
  }
  std::fill(buffer_.get(), buffer_.get() + count, 0u);
  rlottie::Surface surface(buffer_.get(), static_cast<size_t>(w), static_cast<size_t>(h),
                           static_cast<size_t>(w) * 4);
  animation_->renderSync(static_cast<size_t>(frame), surface, true);
  // rlottie writes premultiplied 0xAARRGGBB words; textures hold straight RGBA bytes.
  std::vector<uint8_t>& px = texture()->mutablePixels();
  for (size_t i = 0; i < count; ++i) {
    uint32_t p = buffer_[i];
    uint32_t a = p >> 24;
    uint8_t* o = &px[i * 4];
    if (a == 0) {
      o[0] = o[1] = o[2] = o[3] = 0;
      continue;
    }
    // Undoes the premultiplication: a red of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Zero
    // alpha was handled above, and the cap keeps a colour larger than its alpha from wrapping.
    auto un = [a](uint32_t c) {
      return static_cast<uint8_t>(std::min<uint32_t>(255, c * 255 / a));
    };
    o[0] = un((p >> 16) & 0xFF);
    o[1] = un((p >> 8) & 0xFF);
    o[2] = un(p & 0xFF);
    o[3] = static_cast<uint8_t>(a);
  }
  texture()->MarkChanged();
  renderedFrame_ = frame;
}

std::optional<std::string> ReadAnimationFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace platform::lottie
