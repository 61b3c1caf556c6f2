#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/geometry.h"

namespace eng::render {

// An image in memory: RGBA, 8 bits a channel, straight alpha, rows top first. Backends upload
// it on first use and again whenever `version` changes.
class Texture : public Trackable {
 public:
  Texture(int width, int height, std::vector<uint8_t> rgba);
  Texture(int width, int height);  // transparent

  // PNG, JPEG or WebP. Null with `error` set when the file is missing or not an image.
  static std::shared_ptr<Texture> LoadFile(const std::string& path, std::string* error = nullptr);
  static std::shared_ptr<Texture> LoadMemory(const void* data, size_t size,
                                             std::string* error = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // For writing pixels; call MarkChanged afterwards.
  std::vector<uint8_t>& mutablePixels() { return pixels_; }
  void MarkChanged() {
    ++version_;
    rowsSince_ = version_;
  }
  // Only rows [first, first + count) changed: a backend that holds the version the changed
  // rows are counted from uploads those alone (a glyph page gains a glyph at a time).
  void MarkRowsChanged(int first, int count);
  uint32_t version() const { return version_; }
  // Rows changed since version rowsSince(); all of them when that is the current version.
  uint32_t rowsSince() const { return rowsSince_; }
  int firstChangedRow() const { return firstRow_; }
  int changedRowCount() const { return rowCount_; }
  // Every texel is white and only its alpha varies (a glyph page): a backend may tint it as a
  // mask for a colour instead of multiplying its texels.
  bool white() const { return white_; }
  void SetWhite(bool white) { white_ = white; }
  // A desaturated copy, made on first use and kept up to date with this texture.
  const Texture& Grey() const;
  // A copy with each colour channel multiplied by `tint`'s (alpha kept). Made once a tint and
  // shared while anything holds it: a theme's shape is tinted hundreds of times alike, and each
  // distinct copy costs its memory and an upload.
  std::shared_ptr<Texture> Tinted(ui::Color32 tint) const;

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  uint32_t version_ = 1;
  uint32_t rowsSince_ = 1;
  int firstRow_ = 0, rowCount_ = 0;
  bool white_ = false;
  mutable std::unique_ptr<Texture> grey_;
  mutable uint32_t greyOf_ = 0;
  struct TintedCopy {
    uint32_t tint;
    uint32_t of;  // the version it was made from
    std::weak_ptr<Texture> copy;
  };
  mutable std::vector<TintedCopy> tinted_;
};

// A part of a texture in pixels, origin at the texture's top-left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// A picture cut from a texture, with 9-slice borders (left, bottom, right, top, in pixels).
struct Sprite {
  std::shared_ptr<Texture> texture;
  PixelRect rect;
  ui::Insets border;
  float pixelsPerUnit = 100;

  // The whole texture, or the part `rect`.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, ui::Insets border = {});
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, PixelRect rect,
                                        ui::Insets border = {});
  ui::Vec2 size() const {
    return {static_cast<float>(rect.width), static_cast<float>(rect.height)};
  }
  bool hasBorder() const {
    return border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0;
  }
};

// Sprites by name, for inline icons in text (<sprite name=Coin>) and shared pictures.
class SpriteRegistry {
 public:
  void Register(const std::string& name, std::shared_ptr<Sprite> sprite);
  void Remove(const std::string& name) { sprites_.erase(name); }
  std::shared_ptr<Sprite> Find(const std::string& name) const;

 private:
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace eng::render
