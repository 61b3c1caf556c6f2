/*
 * Opens a chain of fonts, with FreeType for bitmaps and HarfBuzz for shaping, and picks a face for
 * each character. Faces lie in one flat list; chain_ leads from a font's place and cut to a face,
 * and placeOf_ leads back from a face to its place. Faces depend on the FreeType library, which is
 * opened before them and closed after them.
 */
#include "engine/text/font_set.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

namespace eng::text {

std::unique_ptr<Font> Font::Open(FT_LibraryRec_* library, const std::string& path) {
  auto font = std::make_unique<Font>();
  if (FT_New_Face(library, path.c_str(), 0, &font->face_) != 0) {
    // Keeps the destructor from releasing a face that was never opened.
    font->face_ = nullptr;
    return nullptr;
  }
  if (!FT_IS_SCALABLE(font->face_)) return nullptr;
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!blob) return nullptr;
  hb_face_t* face = hb_face_create(blob, 0);
  // HarfBuzz counts references: the face holds the blob and the font holds the face, so the local
  // references can go at once.
  hb_blob_destroy(blob);
  font->hb_ = hb_font_create(face);  // scale stays at units per em: shaping in font units
  hb_face_destroy(face);
  font->unitsPerEm_ = font->face_->units_per_EM > 0 ? font->face_->units_per_EM : 1000;
  font->ascender_ = font->face_->ascender;
  // FreeType gives the descender as negative below the baseline, so -200 is stored as 200.
  font->descender_ = -font->face_->descender;
  return font;
}

Font::~Font() {
  if (hb_) hb_font_destroy(hb_);
  if (face_) FT_Done_Face(face_);
}

bool Font::Has(char32_t cp) const {
  return FT_Get_Char_Index(face_, cp) != 0;
}

bool Font::Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) {
  // The size is state of the face and is set only on a change. It is remembered after success, so
  // a failed size is tried again.
  if (pixelSize != pixelSize_) {
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    pixelSize_ = pixelSize;
  }
  // Light hinting moves outlines only vertically, so HarfBuzz's unhinted advances still hold.
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return false;
  }
  const FT_GlyphSlot slot = face_->glyph;
  // A blank glyph such as a space has no pixels, so its pixel mode does not matter.
  if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && slot->bitmap.width > 0) return false;
  out.width = static_cast<int>(slot->bitmap.width);
  out.height = static_cast<int>(slot->bitmap.rows);
  out.pitch = slot->bitmap.pitch;
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  // The pixels are not copied: they belong to the face's glyph slot, and the next glyph loaded
  // from this font replaces them.
  out.pixels = slot->bitmap.buffer;
  return true;
}

std::unique_ptr<FontSet> FontSet::Open(const std::vector<FontFiles>& files) {
  if (files.empty()) return nullptr;
  auto set = std::make_unique<FontSet>();
  if (FT_Init_FreeType(&set->library_) != 0) {
    set->library_ = nullptr;
    return nullptr;
  }
  for (const FontFiles& f : files) {
    std::array<int, 2> pair{};
    for (int cut = 0; cut < 2; ++cut) {
      const std::string& path = cut == 1 && !f.bold.empty() ? f.bold : f.regular;
      // Without a bold file both cuts share the regular face. A font with both files followed by
      // one without gives chain_ {0,1}, {2,2} and placeOf_ 0, 0, 1.
      if (cut == 1 && f.bold.empty()) {
        pair[1] = pair[0];
        continue;
      }
      auto font = Font::Open(set->library_, path);
      if (!font) return nullptr;
      pair[cut] = static_cast<int>(set->faces_.size());
      set->faces_.push_back(std::move(font));
      set->placeOf_.push_back(static_cast<int>(set->chain_.size()));
    }
    set->chain_.push_back(pair);
  }
  return set;
}

FontSet::~FontSet() {
  faces_.clear();  // faces go before the library that made them
  if (library_) FT_Done_FreeType(library_);
}

int FontSet::Pick(char32_t cp, bool bold, int preferredFace) const {
  const int cut = bold ? 1 : 0;
  if (preferredFace >= 0) {
    // Keeps the preferred font but takes the cut asked for: in a font with faces 0 and 1,
    // preferring 0 with bold tries 1.
    const int face = chain_[placeOf_[preferredFace]][cut];
    if (faces_[face]->Has(cp)) return face;
  }
  for (const auto& pair : chain_) {
    if (faces_[pair[cut]]->Has(cp)) return pair[cut];
  }
  // No face has the character, yet a usable index is still returned, from the preferred font or
  // else the first.
  return preferredFace >= 0 ? chain_[placeOf_[preferredFace]][cut] : chain_[0][cut];
}

}  // namespace eng::text
