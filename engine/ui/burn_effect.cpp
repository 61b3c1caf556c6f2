/*
 * Burns a graphic away by comparing a fixed noise value per pixel with a threshold that rises with
 * progress. BurnEffect installs itself as the graphic's texture filter, and Filter rebuilds the
 * noise when size or scale changes, then repaints its own output texture. EffectTweener supplies
 * the motion: Update turns elapsed time into a progress value that Drive hands to the effects on
 * the same node.
 */
#include "engine/ui/burn_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng::ui {
namespace {

// Unsigned arithmetic wraps, so negative cells work too. The low 16 bits over 65535 give a
// repeatable value in 0..1, both ends included.
float Hash(int x, int y) {
  auto h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Slope is zero at 0 and 1, so neighbouring noise cells meet without a visible crease.
float Smooth(float t) {
  return t * t * (3 - 2 * t);
}

// Value noise in [0, 1].
float ValueNoise(float x, float y) {
  int x0 = static_cast<int>(std::floor(x));
  int y0 = static_cast<int>(std::floor(y));
  float fx = Smooth(x - static_cast<float>(x0));
  float fy = Smooth(y - static_cast<float>(y0));
  float a = Hash(x0, y0), b = Hash(x0 + 1, y0), c = Hash(x0, y0 + 1), d = Hash(x0 + 1, y0 + 1);
  float top = a + (b - a) * fx;
  float bottom = c + (d - c) * fx;
  return top + (bottom - top) * fy;
}

uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void BurnEffect::SetProgress(float progress) {
  progress_ = std::clamp(progress, 0.0f, 1.0f);
}

BurnEffect* BurnEffect::Replicate(GameObject& other) const {
  auto* copy = other.AddComponent<BurnEffect>();
  copy->preset = preset;
  copy->SetProgress(progress_);
  return copy;
}

void BurnEffect::OnEnable() {
  graphic_ = Handle<Graphic>(gameObject().GetComponent<Graphic>());
  if (Graphic* g = graphic_.get()) g->SetTextureFilter(this);
}

// The filter is removed only if it is still this one, so a filter set later by someone else
// survives.
void BurnEffect::OnDisable() {
  if (Graphic* g = graphic_.get(); g && g->textureFilter() == this) g->SetTextureFilter(nullptr);
  out_.reset();
  source_ = nullptr;
}

void BurnEffect::MakeNoise(int width, int height) {
  noiseWidth_ = width;
  noiseHeight_ = height;
  // The raw preset value is kept, not the floored one below, because Filter compares it with the
  // preset; otherwise a scale of 0 would rebuild the noise on each call.
  noiseScale_ = preset.noiseScale;
  noise_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  float s = std::max(preset.noiseScale, 0.0001f);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float fx = static_cast<float>(x) * s, fy = static_cast<float>(y) * s;
      // Two octaves: broad tongues of fire with ragged edges.
      float n = 0.7f * ValueNoise(fx, fy) + 0.3f * ValueNoise(fx * 3.1f + 17, fy * 3.1f + 5);
      noise_[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = n;
    }
}

const render::Texture& BurnEffect::Filter(const render::Texture& source) {
  const int w = source.width(), h = source.height();
  if (noiseWidth_ != w || noiseHeight_ != h || noiseScale_ != preset.noiseScale) MakeNoise(w, h);
  bool fresh = !out_ || out_->width() != w || out_->height() != h;
  if (!fresh && source_ == &source && sourceVersion_ == source.version() && madeAt_ == progress_)
    return *out_;
  if (fresh) out_ = std::make_unique<render::Texture>(w, h);
  source_ = &source;
  sourceVersion_ = source.version();
  madeAt_ = progress_;
  const float edge = std::max(preset.edgeWidth, 0.001f);
  // The extra edge lets the hole limit, threshold - edge, reach 1 at full progress. With edge 0.1
  // and progress 0.5 the threshold is 0.55: noise below 0.45 is gone, 0.45 to 0.55 is rim.
  const float threshold = progress_ * (1 + edge);
  const std::vector<uint8_t>& in = source.pixels();
  std::vector<uint8_t>& px = out_->mutablePixels();
  const Color e = preset.edgeColor;
  for (size_t i = 0; i < noise_.size(); ++i) {
    const float n = noise_[i];
    const size_t o = i * 4;
    if (n < threshold - edge) {
      px[o] = px[o + 1] = px[o + 2] = px[o + 3] = 0;
    } else if (n < threshold) {
      // The rim: the edge colour, hottest next to the hole.
      float k = 1 - (n - (threshold - edge)) / edge;
      px[o] = Byte(in[o] / 255.0f * (1 - k) + e.r * k);
      px[o + 1] = Byte(in[o + 1] / 255.0f * (1 - k) + e.g * k);
      px[o + 2] = Byte(in[o + 2] / 255.0f * (1 - k) + e.b * k);
      px[o + 3] = Byte(std::max(in[o + 3] / 255.0f, e.a * k));
    } else {
      px[o] = in[o];
      px[o + 1] = in[o + 1];
      px[o + 2] = in[o + 2];
      px[o + 3] = in[o + 3];
    }
  }
  out_->MarkChanged();
  return *out_;
}

void EffectTweener::Play() {
  elapsed_ = 0;
  loopsDone_ = 0;
  playing_ = true;
  Drive(0);
}

void EffectTweener::Drive(float progress) {
  for (const auto& c : gameObject().components())
    if (auto* effect = dynamic_cast<ProgressEffect*>(c.get())) effect->SetProgress(progress);
}

// A long frame can finish several loops: duration 1, elapsed 2.5 and 5 loops leaves two done and
// progress 0.5. A loops value of 0 still plays once.
void EffectTweener::Update() {
  if (!playing_) return;
  elapsed_ += time().deltaTime();
  float d = duration > 0 ? duration : 0.0001f;
  while (elapsed_ >= d) {
    ++loopsDone_;
    if (loops >= 0 && loopsDone_ >= std::max(loops, 1)) {
      Drive(1);
      // Cleared before the callback, so onComplete may call Play again.
      playing_ = false;
      if (onComplete) {
        // The callback may remove this component.
        std::function<void()> done = onComplete;
        done();
      }
      return;
    }
    elapsed_ -= d;
  }
  Drive(elapsed_ / d);
}

}  // namespace eng::ui
