/*
 * Draws the shop's pack pictures and emote stills in code and reads the emote animations from
 * asset files. A picture is a stack of Canvas::Fill calls, where a later shape covers an earlier
 * one, and Take ends it by handing the pixels to a sprite. Shapes are functions that return a
 * signed distance, so Fill needs to know nothing else about them.
 */
#include "app/shop_art.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "app/assets.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "platform/lottie/lottie_image.h"

namespace brimble {
namespace {

struct Rgb {
  float r, g, b;
};

// Shapes drawn with one pixel of soft edge from a signed distance (negative inside), in unit
// coordinates with (0, 0) at the centre, y down and the edges at +-1.
class Canvas {
 public:
  explicit Canvas(int size) : size_(size), rgba_(static_cast<size_t>(size) * size * 4, 0) {}

  template <class Distance>
  void Fill(Rgb c, Distance distance) {
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) {
        const float u = (x + 0.5f) / size_ * 2 - 1, v = (y + 0.5f) / size_ * 2 - 1;
        // Turns the distance into coverage. At size 256 one unit is 128 pixels, so a point on the
        // edge gets 0.5, half a pixel inside gets 1 and half a pixel outside gets 0.
        const float a = std::clamp(0.5f - distance(u, v) * size_ / 2, 0.0f, 1.0f);
        if (a <= 0) continue;
        uint8_t* p = &rgba_[(static_cast<size_t>(y) * size_ + x) * 4];
        // Colours are stored without being multiplied by alpha, hence the division by oa in mix:
        // half coverage on an empty pixel keeps the full colour with alpha 128. The skip above
        // keeps oa over zero.
        const float da = p[3] / 255.0f, oa = a + da * (1 - a);
        // Rounded to the nearest: every value here is positive.
        auto mix = [&](uint8_t d, float s) {
          return static_cast<uint8_t>((s * a + d / 255.0f * da * (1 - a)) / oa * 255 + 0.5f);
        };
        p[0] = mix(p[0], c.r), p[1] = mix(p[1], c.g), p[2] = mix(p[2], c.b);
        p[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
      }
  }

  // Moves the pixels out, so it ends the canvas: a later Fill would index an empty buffer.
  std::shared_ptr<eng::render::Sprite> Take() {
    return eng::render::Sprite::Create(
        std::make_shared<eng::render::Texture>(size_, size_, std::move(rgba_)));
  }

 private:
  int size_;
  std::vector<uint8_t> rgba_;
};

// The plain square root: std::hypot's care for overflow costs several times as much, and these
// are unit coordinates.
float Length(float x, float y) {
  return std::sqrt(x * x + y * y);
}

// Outside, the distance to the nearest edge or corner; inside, the negative gap to the nearest
// edge. With half sizes of 0.5 around the centre, (0.8, 0.9) gives 0.5 and the centre gives -0.5.
auto Box(float cx, float cy, float hw, float hh) {
  return [=](float u, float v) {
    const float dx = std::fabs(u - cx) - hw, dy = std::fabs(v - cy) - hh;
    return Length(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
  };
}

auto Circle(float cx, float cy, float r) {
  return [=](float u, float v) { return Length(u - cx, v - cy) - r; };
}

// A gift chest in the pack's colours.
std::shared_ptr<eng::render::Sprite> Chest(Rgb body, Rgb ribbon) {
  Canvas c(256);
  const Rgb dark{body.r * 0.7f, body.g * 0.7f, body.b * 0.7f};
  c.Fill(dark, Box(0, 0.3f, 0.78f, 0.5f));
  c.Fill(body, Box(0, 0.32f, 0.72f, 0.44f));
  c.Fill(dark, Box(0, -0.3f, 0.86f, 0.18f));
  c.Fill(body, Box(0, -0.31f, 0.8f, 0.13f));
  c.Fill(ribbon, Box(0, 0.1f, 0.12f, 0.72f));
  c.Fill(ribbon, Circle(-0.2f, -0.62f, 0.18f));
  c.Fill(ribbon, Circle(0.2f, -0.62f, 0.18f));
  c.Fill(Rgb{1, 1, 1}, Circle(-0.45f, 0.2f, 0.06f));
  return c.Take();
}

// The hue wraps at whole numbers and the channels stay between 0.25 and 0.95. For 0.31, h * 6 is
// 1.86 and x is 0.14, so the second row gives about (0.35, 0.95, 0.25), a green.
Rgb Hue(float h) {
  h -= std::floor(h);
  const float x = 1 - std::fabs(std::fmod(h * 6, 2.0f) - 1);
  const Rgb table[6] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
  // A tiny negative hue can round up to exactly 1 above; the remainder brings index 6 back to 0.
  const Rgb p = table[static_cast<int>(h * 6) % 6];
  return {0.25f + p.r * 0.7f, 0.25f + p.g * 0.7f, 0.25f + p.b * 0.7f};
}

}  // namespace

std::shared_ptr<const LottieAnimations> LoadEmoteAnimations() {
  auto animations = std::make_shared<LottieAnimations>();
  std::vector<std::string> files;
  for (const char* name : {"lottie/bounce.json", "lottie/pulse.json", "lottie/spin.json"}) {
    if (auto json = platform::lottie::ReadAnimationFile(AssetPath(name))) {
      files.push_back(std::move(*json));
    } else {
      eng::Log::Error(std::string("cannot read the emote animation ") + name);
    }
  }
  // With no file read, the remainder below would divide by zero.
  if (files.empty()) return animations;
  // With all three files 87 gets bounce, 88 pulse, 89 spin and 90 bounce again. A file that could
  // not be read shifts this assignment.
  for (int id = kFirstShopEmote; id <= kLastShopEmote; ++id)
    animations->models.push_back({files[static_cast<size_t>(id) % files.size()], id});
  return animations;
}

std::shared_ptr<const StarterpackSpriteHolder> DrawStarterPackPictures() {
  // Each chest on a thread of its own: the menu's build waits for them.
  const std::pair<Rgb, Rgb> colours[] = {{{0.55f, 0.55f, 0.6f}, {0.75f, 0.75f, 0.78f}},
                                         {{0.85f, 0.25f, 0.3f}, {0.98f, 0.8f, 0.25f}},
                                         {{0.25f, 0.45f, 0.9f}, {0.98f, 0.8f, 0.25f}},
                                         {{0.2f, 0.65f, 0.4f}, {0.98f, 0.8f, 0.25f}}};
  std::vector<std::future<std::shared_ptr<eng::render::Sprite>>> chests;
  for (const auto& [body, ribbon] : colours)
    chests.push_back(
        std::async(std::launch::async, [body, ribbon] { return Chest(body, ribbon); }));
  auto holder = std::make_shared<StarterpackSpriteHolder>();
  // Waits in index order, so the picture ids follow the colour table whichever thread finishes
  // first.
  for (size_t i = 0; i < chests.size(); ++i)
    holder->StarterPackSprites.push_back({static_cast<int32_t>(i), chests[i].get()});
  return holder;
}

std::shared_ptr<const SpriteHolder> DrawEmoteStills() {
  auto holder = std::make_shared<SpriteHolder>();
  for (int id = kFirstShopEmote; id <= kLastShopEmote; ++id) {
    Canvas c(160);
    c.Fill(Hue(id * 0.13f), Circle(0, 0, 0.9f));
    c.Fill(Rgb{0.15f, 0.1f, 0.1f}, Circle(-0.3f, -0.2f, 0.12f));
    c.Fill(Rgb{0.15f, 0.1f, 0.1f}, Circle(0.3f, -0.2f, 0.12f));
    // The mouth is a ring of radius 0.45, cut by max to the part where v is above 0.15. As y runs
    // down, that is the lower arc, a smile.
    c.Fill(Rgb{0.15f, 0.1f, 0.1f}, [](float u, float v) {
      return std::max(std::fabs(Length(u, v - 0.05f) - 0.45f) - 0.07f, 0.15f - v);
    });
    holder->icons.push_back({id, c.Take()});
  }
  return holder;
}

}  // namespace brimble
