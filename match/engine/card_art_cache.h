#pragma once
#include <map>
#include <memory>
#include <utility>

#include "engine/render/texture.h"
#include "engine/text/text_engine.h"
#include "foundation/model/card_type.h"
#include "match/engine/card_textures.h"

namespace brimble {

// Every card picture painted at most once while the cache lives. The app keeps one for the
// whole run, so a table built after the first (each match, the tutorial) shows the pictures
// earlier tables painted instead of painting them again.
class CardArtCache {
 public:
  // The picture of `type` in the classic or the new set, lettered by `text`. Pictures lettered
  // by another text engine are dropped first: they would show another engine's fonts.
  std::shared_ptr<eng::render::Texture> Get(CardType type, bool classic,
                                            eng::text::TextEngine* text);
  size_t painted() const { return pictures_.size(); }

 private:
  eng::text::TextEngine* text_ = nullptr;
  std::map<std::pair<CardType, bool>, std::shared_ptr<eng::render::Texture>> pictures_;
};

// A painter for a card table that takes its pictures from `cache`, which it keeps alive.
CardArtPainter CachedCardArtPainter(std::shared_ptr<CardArtCache> cache,
                                    eng::text::TextEngine* text);

}  // namespace brimble
