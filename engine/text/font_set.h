#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/text_engine.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace eng::text {

// A coverage bitmap of one glyph, borrowed from the font until its next Rasterize.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int pitch = 0;
  int left = 0;  // from the pen to the bitmap's left edge
  int top = 0;   // from the baseline up to the bitmap's top edge
  const uint8_t* pixels = nullptr;
};

// One font file: FreeType draws its glyphs, HarfBuzz shapes with it in font units.
class Font {
 public:
  static std::unique_ptr<Font> Open(FT_LibraryRec_* library, const std::string& path);
  Font() = default;
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Has(char32_t cp) const;
  hb_font_t* hb() const { return hb_; }
  int unitsPerEm() const { return unitsPerEm_; }
  int ascender() const { return ascender_; }    // font units above the baseline
  int descender() const { return descender_; }  // font units below the baseline, positive
  // False when FreeType cannot draw the glyph; an empty bitmap (a space) is a success.
  bool Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out);

 private:
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* hb_ = nullptr;
  int unitsPerEm_ = 1000;
  int ascender_ = 0;
  int descender_ = 0;
  int pixelSize_ = 0;
};

// The fonts of a text engine in fallback order, each with a regular and a bold cut. Faces are
// numbered; a face number is what shaped runs and glyph keys carry.
class FontSet {
 public:
  // Null when FreeType cannot start or a file cannot be opened.
  static std::unique_ptr<FontSet> Open(const std::vector<FontFiles>& files);
  FontSet() = default;
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  Font& face(int index) const { return *faces_[index]; }
  // The face for `cp`: the one at `preferredFace`'s place in the chain if it has the character,
  // else the first in the chain that has it, else the first font.
  int Pick(char32_t cp, bool bold, int preferredFace) const;
  int Primary(bool bold) const { return chain_[0][bold ? 1 : 0]; }

 private:
  FT_LibraryRec_* library_ = nullptr;
  std::vector<std::unique_ptr<Font>> faces_;
  std::vector<std::array<int, 2>> chain_;  // regular and bold face of each font
  std::vector<int> placeOf_;               // chain index of each face
};

}  // namespace eng::text
