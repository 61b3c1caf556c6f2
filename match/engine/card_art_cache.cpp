/*
 * Looks pictures up by type and set and has PaintCardArt make those it does not hold yet. The
 * painter only forwards to Get, so several tables can share one cache.
 */
#include "match/engine/card_art_cache.h"

#include "match/engine/card_art.h"

namespace brimble {

std::shared_ptr<eng::render::Texture> CardArtCache::Get(CardType type, bool classic,
                                                        eng::text::TextEngine* text) {
  // Only the pointer is compared. Painters with different text engines on one cache would empty it
  // at every switch.
  if (text != text_) {
    pictures_.clear();
    text_ = text;
  }
  // The lookup adds an empty slot for a new key, and the reference lets the painted picture go
  // straight into it.
  std::shared_ptr<eng::render::Texture>& picture = pictures_[{type, classic}];
  if (!picture) picture = PaintCardArt(type, classic, text);
  return picture;
}

CardArtPainter CachedCardArtPainter(std::shared_ptr<CardArtCache> cache,
                                    eng::text::TextEngine* text) {
  return [cache = std::move(cache), text](CardType type, bool classic) {
    return cache->Get(type, classic, text);
  };
}

}  // namespace brimble
