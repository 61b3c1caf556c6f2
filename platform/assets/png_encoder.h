#pragma once
#include <optional>
#include <string>

namespace eng::render {
class Texture;
}

namespace platform::assets {

// The texture as a PNG file (8-bit RGBA, deflated). Nothing for an empty texture or when
// compression fails.
std::optional<std::string> EncodePng(const eng::render::Texture& texture);

}  // namespace platform::assets
