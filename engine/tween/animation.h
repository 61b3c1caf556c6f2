#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"

namespace eng {

// The timing of one animation step as configuration gives it.
struct Animation {
  float duration = 0;  // seconds
  Ease ease;           // Unset: the tween manager's default
};

// Reads an ease given by name ("OutBack"; empty or "Unset" for the default). Nullopt when the
// name is unknown.
std::optional<Ease> ParseEase(std::string_view name);
// Reads a keyframed ease from keys of two numbers (time, value) or four (time, value, in
// tangent, out tangent). Nullopt without keys, for a key of another length, or for a number
// that is not finite (tangents may be infinite).
std::optional<Ease> ParseEase(const std::vector<std::vector<float>>& keys);

// Nullopt for a negative or non-finite duration or an unreadable ease.
std::optional<Animation> ParseAnimation(float duration, std::string_view easeName);
std::optional<Animation> ParseAnimation(float duration,
                                        const std::vector<std::vector<float>>& easeKeys);

}  // namespace eng
