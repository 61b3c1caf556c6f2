#pragma once
#include <string>
#include <vector>

namespace brimble {

// One emote animation of the shared list: its Lottie JSON and its emote id.
struct LottieAnimationModel {
  std::string Json;
  int Id = 0;
};

// The shared list of every emote animation.
struct LottieAnimations {
  std::vector<LottieAnimationModel> models;

  // The JSON of the first model with `id`, or null when the list has none.
  const std::string* GetAnimationJson(int id) const;
};

}  // namespace brimble
