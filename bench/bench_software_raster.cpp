// Software rasterisers side by side on what a match frame mostly is at 1080 x 2520: a full
// screen background, then card faces drawn as rotated, alpha-edged textured quads fanned out in
// four hands. SDL's software renderer (what the offscreen and GPU-less window backends use)
// against pixman, nearest and bilinear, drawing the same scene into an ARGB8888 target.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Both rasterisers get their input from the same helpers: the fan layout, the card and background
// pixels, and the corner positions. Each benchmark prepares its images once, then repaints the
// background and all the cards in every iteration, so an iteration starts from the same picture.
// SDL is given the rotated corners as two triangles, while pixman is given a bounding box and a
// transform from the target back into the card. After the loop each reports its covered pixels, so
// a speed gain that comes from drawing less shows up.
constexpr int kWidth = 1080, kHeight = 2520;
constexpr int kCardW = 220, kCardH = 320;

// The position is the card's centre, and positive degrees turn it clockwise on screen because y
// grows downwards. Scene also uses the type for the centre and direction of a whole fan.
struct Card {
  float x, y, degrees;
};

// Four fans of eight cards: the local hand big at the bottom, the others at the top and sides.
std::vector<Card> Scene() {
  std::vector<Card> cards;
  const Card centres[] = {{540, 2250, 0}, {540, 260, 180}, {120, 1260, 90}, {960, 1260, -90}};
  for (const Card& c : centres)
    for (int i = 0; i < 8; ++i) {
      // Eight cards, six degrees apart and symmetric about the fan's direction: -21 for i = 0 up
      // to +21 for i = 7.
      const float spread = (i - 3.5f) * 6.0f;
      const float rad = (c.degrees + spread) * 3.14159265f / 180;
      // Only the local fan, the one at 0 degrees, gets the full radii; the others get half. Its
      // last card, at 21 degrees, lands at about x = 540 + 260 * 0.358 = 633 and y = 2250 - 30 *
      // 0.934 = 2222.
      cards.push_back({c.x + 260 * std::sin(rad) * (c.degrees == 0 ? 1.f : 0.5f),
                       c.y - 30 * std::cos(rad) * (c.degrees == 0 ? 1.f : 0.5f),
                       c.degrees + spread});
    }
  return cards;
}

// A card face: a coloured panel with soft rounded corners, premultiplied ARGB.
std::vector<uint32_t> CardPixels() {
  std::vector<uint32_t> px(kCardW * kCardH);
  const float r = 24;
  for (int y = 0; y < kCardH; ++y)
    for (int x = 0; x < kCardW; ++x) {
      // dx and dy measure how far the pixel lies outside the rectangle inset by r, and are zero
      // inside it. Their combined length gives the rounded corner: at pixel (0, 0) both are 24,
      // the length is about 33.9 and alpha clamps to 0. Halfway along the left edge only dx is 24,
      // so alpha is 0.5.
      const float dx = std::max(0.f, std::max(r - x, x - (kCardW - 1 - r)));
      const float dy = std::max(0.f, std::max(r - y, y - (kCardH - 1 - r)));
      const float a = std::clamp(r + 0.5f - std::hypot(dx, dy), 0.f, 1.f);
      const auto A = static_cast<uint32_t>(a * 255);
      // Each channel is scaled by A so that it never exceeds the alpha. With x = 110 and A = 127,
      // red is 127 before scaling and 63 after.
      const uint32_t R = (x * 255 / kCardW) * A / 255, G = (y * 255 / kCardH) * A / 255,
                     B = 160 * A / 255;
      px[y * kCardW + x] = A << 24 | R << 16 | G << 8 | B;
    }
  return px;
}

std::vector<uint32_t> BackgroundPixels() {
  std::vector<uint32_t> px(kWidth * kHeight);
  // Both gradients fit their byte without spilling into the next channel: y / 10 reaches 251 and x
  // / 5 reaches 215.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) px[y * kWidth + x] = 0xff000000u | (y / 10) << 8 | x / 5;
  return px;
}

// How many pixels the cards changed: both rasterisers must cover about the same.
double Covered(const uint32_t* target, const std::vector<uint32_t>& back) {
  double n = 0;
  // The target's alpha is forced to opaque so that only colour differences count. Rows must be
  // packed without padding, as the target is indexed like the background.
  for (size_t i = 0; i < back.size(); ++i) n += (target[i] | 0xff000000u) != back[i];
  return n;
}

// The card's four corners on screen.
void Corners(const Card& c, float out[4][2]) {
  const float rad = c.degrees * 3.14159265f / 180, cs = std::cos(rad), sn = std::sin(rad);
  // Clockwise from the top left, the same order as the uv table in BM_SdlSoftware; changing one
  // alone would twist the texture.
  const float local[4][2] = {{-kCardW / 2.f, -kCardH / 2.f},
                             {kCardW / 2.f, -kCardH / 2.f},
                             {kCardW / 2.f, kCardH / 2.f},
                             {-kCardW / 2.f, kCardH / 2.f}};
  for (int i = 0; i < 4; ++i) {
    out[i][0] = c.x + local[i][0] * cs - local[i][1] * sn;
    out[i][1] = c.y + local[i][0] * sn + local[i][1] * cs;
  }
}

void BM_SdlSoftware(benchmark::State& state) {
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  std::vector<uint32_t> card = CardPixels(), back = BackgroundPixels();
  SDL_Texture* cardTex =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kCardW, kCardH);
  SDL_UpdateTexture(cardTex, nullptr, card.data(), kCardW * 4);
  SDL_SetTextureBlendMode(cardTex, SDL_BLENDMODE_BLEND);
  SDL_Texture* backTex =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  SDL_UpdateTexture(backTex, nullptr, back.data(), kWidth * 4);
  const std::vector<Card> scene = Scene();
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (auto _ : state) {
    // The background is opaque and fills the target, which wipes the cards of the previous
    // iteration.
    SDL_RenderCopy(r, backTex, nullptr, nullptr);
    for (const Card& c : scene) {
      float p[4][2];
      Corners(c, p);
      SDL_Vertex v[4];
      for (int i = 0; i < 4; ++i)
        v[i] = {{p[i][0], p[i][1]}, {255, 255, 255, 255}, {uv[i][0], uv[i][1]}};
      SDL_RenderGeometry(r, cardTex, v, 4, indices, 6);
    }
    // SDL may queue draw commands; flushing keeps the rasterising inside the timed iteration and
    // the pixels up to date for the count below.
    SDL_RenderFlush(r);
    benchmark::DoNotOptimize(target->pixels);
  }
  state.counters["covered"] = Covered(static_cast<const uint32_t*>(target->pixels), back);
  // Textures belong to the renderer and the renderer draws into the surface, so they are released
  // in that order.
  SDL_DestroyTexture(cardTex);
  SDL_DestroyTexture(backTex);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_SdlSoftware)->Unit(benchmark::kMillisecond);

void BM_Pixman(benchmark::State& state, pixman_filter_t filter) {
  std::vector<uint32_t> target(kWidth * kHeight), card = CardPixels(), back = BackgroundPixels();
  // The pixman images use the vectors' memory directly, so the vectors must neither be resized nor
  // go away before the images are released. Strides are in bytes, hence the 4.
  pixman_image_t* dst =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, target.data(), kWidth * 4);
  pixman_image_t* src =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, kCardW, kCardH, card.data(), kCardW * 4);
  pixman_image_t* bg =
      pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, back.data(), kWidth * 4);
  pixman_image_set_filter(src, filter, nullptr, 0);
  const std::vector<Card> scene = Scene();
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, bg, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    for (const Card& c : scene) {
      float p[4][2];
      Corners(c, p);
      float x0 = p[0][0], y0 = p[0][1], x1 = x0, y1 = y0;
      for (auto& q : p) {
        x0 = std::min(x0, q[0]), y0 = std::min(y0, q[1]);
        x1 = std::max(x1, q[0]), y1 = std::max(y1, q[1]);
      }
      // Rounds outwards so that partly covered edge pixels stay in the box. The local fan's last
      // card spans x from about 473.1 to 793.2, which gives bx = 473 and bw = 321.
      const int bx = static_cast<int>(std::floor(x0)), by = static_cast<int>(std::floor(y0));
      const int bw = static_cast<int>(std::ceil(x1)) - bx,
                bh = static_cast<int>(std::ceil(y1)) - by;
      // From a destination pixel inside the box back to the card's own pixels.
      const double rad = c.degrees * 3.14159265358979 / 180, cs = std::cos(rad), sn = std::sin(rad);
      // Pixman maps target pixels to source pixels, so this is the inverse of Corners, and each
      // call is applied after the ones before it: move the origin to the card's centre, turn back
      // by the angle (hence -sn), then shift to the card's top left. The target point at the
      // card's centre becomes (0, 0) and ends at (110, 160), the middle of the card. In another
      // order the card would turn about the wrong point.
      pixman_transform_t t;
      pixman_transform_init_identity(&t);
      pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(bx - c.x),
                                 pixman_double_to_fixed(by - c.y));
      pixman_transform_rotate(&t, nullptr, pixman_double_to_fixed(cs), pixman_double_to_fixed(-sn));
      pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(kCardW / 2.0),
                                 pixman_double_to_fixed(kCardH / 2.0));
      pixman_image_set_transform(src, &t);
      // The box is larger than the rotated card, but pixman reads transparent outside a source
      // that does not repeat, so its corners leave the target as it was.
      pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, bx, by, bw, bh);
    }
    benchmark::DoNotOptimize(target.data());
  }
  state.counters["covered"] = Covered(target.data(), back);
  pixman_image_unref(src);
  pixman_image_unref(bg);
  pixman_image_unref(dst);
}
BENCHMARK_CAPTURE(BM_Pixman, nearest, PIXMAN_FILTER_NEAREST)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pixman, bilinear, PIXMAN_FILTER_BILINEAR)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
