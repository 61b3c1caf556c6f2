#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

// How a picture burns away: seconds, the colour of the glowing edge, how fine the noise that
// shapes the burnt holes is (cycles per pixel) and how wide the edge is (share of the range).
struct BurnPreset {
  float duration = 1;
  Color edgeColor{1, 0.55f, 0.1f, 1};
  float noiseScale = 0.04f;
  float edgeWidth = 0.1f;
};

// Something an effect tweener drives from 0 to 1.
class ProgressEffect {
 public:
  virtual ~ProgressEffect() = default;
  virtual void SetProgress(float progress) = 0;
};

// Dissolves the picture of the graphic on its node: at progress 0 it is whole, at 1 gone, and
// in between noise-shaped holes grow with a glowing rim. The picture is remade only when the
// progress or the source changes; removed or disabled, the graphic draws as before.
class BurnEffect : public Component, public TextureFilter, public ProgressEffect {
 public:
  BurnPreset preset;

  float progress() const { return progress_; }
  void SetProgress(float progress) override;
  // A copy of this effect on `other`'s graphic, at the same progress (a second icon that burns
  // with the first).
  BurnEffect* Replicate(GameObject& other) const;

  const render::Texture& Filter(const render::Texture& source) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MakeNoise(int width, int height);

  float progress_ = 0;
  Handle<Graphic> graphic_;
  std::unique_ptr<render::Texture> out_;
  const render::Texture* source_ = nullptr;
  uint32_t sourceVersion_ = 0;
  float madeAt_ = -1;
  std::vector<float> noise_;
  int noiseWidth_ = 0, noiseHeight_ = 0;
  float noiseScale_ = 0;
};

// Plays the progress effects on its node from 0 to 1 over `duration`, `loops` times (below 0:
// for ever), then runs `onComplete`. It stops when disabled.
class EffectTweener : public Component {
 public:
  float duration = 1;
  int loops = 1;
  std::function<void()> onComplete;

  void Play();
  bool playing() const { return playing_; }
  void Update() override;
  void OnDisable() override { playing_ = false; }

 private:
  void Drive(float progress);
  float elapsed_ = 0;
  int loopsDone_ = 0;
  bool playing_ = false;
};

}  // namespace eng::ui
