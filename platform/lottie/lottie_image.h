#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/image.h"

namespace rlottie {
class Animation;
}

namespace platform::lottie {

// The end of the line that refuses JSON that is not an animation.
inline constexpr std::string_view kLottieNotAnAnimation = "\": the JSON is not an animation";

// A Lottie animation drawn into a UI image. It holds the animation's JSON, builds the
// animation from it on demand, and renders the frame that is due into its texture at the size
// the image covers on screen. Its colour tints the animation and its alpha fades it.
class LottieImage : public eng::ui::RawImage {
 public:
  LottieImage();
  ~LottieImage() override;

  // The animation to show next; the built one stays until it is disposed or rebuilt.
  void SetJson(std::string json);
  const std::string& json() const { return json_; }
  // Builds the animation from the JSON now. False (and logged) when the JSON is not an
  // animation; building again after a failure tries again.
  bool Build();
  bool isBuilt() const { return animation_ != nullptr; }
  // Drops the built animation and its pixels.
  void Dispose();

  // Plays from the first frame (building first when needed).
  void Play();
  // Stops on the frame that shows.
  void Stop();
  bool isPlaying() const { return playing_; }
  // Shows the first frame now, without playing.
  void ShowFirstFrame();
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  int frameCount() const;
  double frameRate() const;
  int currentFrame() const { return frame_; }

  void Update() override;
  void OnDisable() override { playing_ = false; }
  void PopulateMesh(eng::ui::MeshBuilder& mesh, const eng::ui::Rect& rect,
                    const eng::ui::DrawContext& context) override;

 private:
  void RenderFrame(int frame);
  void PixelSize(int* w, int* h) const;

  std::string json_;
  std::unique_ptr<rlottie::Animation> animation_;
  bool playing_ = false;
  bool loop_ = true;
  double clock_ = 0;  // seconds into the animation
  int frame_ = 0;
  int renderedFrame_ = -1;
  int renderedW_ = 0, renderedH_ = 0;
  std::unique_ptr<uint32_t[]> buffer_;
};

// The contents of an animation file, or nothing when it cannot be read.
std::optional<std::string> ReadAnimationFile(const std::string& path);

}  // namespace platform::lottie
