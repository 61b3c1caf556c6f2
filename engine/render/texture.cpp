/*
 * Loads images into RGBA pixel arrays, derives grey and tinted copies of them, and cuts sprites
 * from them. The version counter ties this together: the derived copies remember the version they
 * were made from, and are remade or dropped when it has moved on. Code that writes pixels must
 * therefore mark the change, or the copies stay as they were.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

namespace eng::render {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), pixels_(std::move(rgba)) {
  // Makes the array match the size whatever was passed: missing bytes become 0 (transparent black)
  // and surplus ones are cut off.
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

Texture::Texture(int width, int height) : Texture(width, height, {}) {}

namespace {

// Takes ownership of `loaded` and frees it on success and failure alike. A null surface is the
// loader's failure, reported through `error` if given.
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, std::string* error) {
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one at a time because a surface's pitch may be larger than width * 4, while
    // the pixel array has no padding.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    std::copy(row, row + rgba->w * 4, pixels.begin() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path, std::string* error) {
  return FromSurface(IMG_Load(path.c_str()), error);
}

std::shared_ptr<Texture> Texture::LoadMemory(const void* data, size_t size, std::string* error) {
  // SDL takes the size as an int, so anything larger is refused before the cast.
  if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
    if (error) *error = "no image data";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  return FromSurface(IMG_Load_RW(rw, 1), error);
}

const Texture& Texture::Grey() const {
  if (!grey_ || greyOf_ != version_) {
    std::vector<uint8_t> out(pixels_.size());
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
      // Rec. 601 luma, the usual weights for a greyed-out picture.
      int l = (pixels_[i] * 299 + pixels_[i + 1] * 587 + pixels_[i + 2] * 114) / 1000;
      out[i] = out[i + 1] = out[i + 2] = static_cast<uint8_t>(l);
      out[i + 3] = pixels_[i + 3];
    }
    if (!grey_) {
      grey_ = std::make_unique<Texture>(width_, height_, std::move(out));
    } else {
      // The existing copy is refilled, not replaced, so references handed out earlier stay valid;
      // its own version moves on to announce the new pixels.
      grey_->pixels_ = std::move(out);
      grey_->MarkChanged();
    }
    greyOf_ = version_;
  }
  return *grey_;
}

std::shared_ptr<Texture> Texture::Tinted(ui::Color32 tint) const {
  const uint32_t key = static_cast<uint32_t>(tint.r) << 16 | static_cast<uint32_t>(tint.g) << 8 |
                       static_cast<uint32_t>(tint.b);
  // Copies nobody holds and copies of older pixels are dropped first, so a match below is current.
  // Holders of an older copy keep it unchanged.
  std::erase_if(tinted_,
                [this](const TintedCopy& t) { return t.copy.expired() || t.of != version_; });
  for (const TintedCopy& t : tinted_)
    if (t.tint == key) return t.copy.lock();
  std::vector<uint8_t> px(pixels_);
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    // A white texel becomes exactly the tint; 200 under a tint of 128 becomes 25600 / 255 = 100,
    // rounded down.
    px[i] = static_cast<uint8_t>(px[i] * tint.r / 255);
    px[i + 1] = static_cast<uint8_t>(px[i + 1] * tint.g / 255);
    px[i + 2] = static_cast<uint8_t>(px[i + 2] * tint.b / 255);
  }
  auto copy = std::make_shared<Texture>(width_, height_, std::move(px));
  tinted_.push_back({key, version_, copy});
  return copy;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, ui::Insets border) {
  if (!texture) return nullptr;
  PixelRect rect{0, 0, texture->width(), texture->height()};
  return Create(std::move(texture), rect, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, PixelRect rect,
                                       ui::Insets border) {
  if (!texture) return nullptr;
  auto s = std::make_shared<Sprite>();
  // Keep the cut inside the texture.
  rect.x = std::clamp(rect.x, 0, texture->width());
  rect.y = std::clamp(rect.y, 0, texture->height());
  // Uses the x already clamped: in a texture 64 wide, x = 50 with width 30 is cut to 14.
  rect.width = std::clamp(rect.width, 0, texture->width() - rect.x);
  rect.height = std::clamp(rect.height, 0, texture->height() - rect.y);
  s->texture = std::move(texture);
  s->rect = rect;
  s->border = border;
  return s;
}

// Replaces a sprite of the same name; a null sprite removes the name.
void SpriteRegistry::Register(const std::string& name, std::shared_ptr<Sprite> sprite) {
  if (sprite)
    sprites_[name] = std::move(sprite);
  else
    sprites_.erase(name);
}

std::shared_ptr<Sprite> SpriteRegistry::Find(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

void Texture::MarkRowsChanged(int first, int count) {
  if (rowsSince_ == version_) {  // counting starts from the version before this change
    firstRow_ = first;
    rowCount_ = count;
  } else {
    // One range spans all changes so far: rows 10 to 19 and then 40 to 44 give first row 10 and a
    // count of 35, untouched rows between included.
    const int end = std::max(firstRow_ + rowCount_, first + count);
    firstRow_ = std::min(firstRow_, first);
    rowCount_ = end - firstRow_;
  }
  ++version_;
  // Once most rows have changed, counting starts afresh, so that later uploads stay small.
  if (rowCount_ * 2 > height_) rowsSince_ = version_;
}

}  // namespace eng::render
