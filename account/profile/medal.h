#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brimble {

// The medal pictures by picture id.
struct MedalSprites {
  struct Entry {
    int32_t Id = 0;
    std::shared_ptr<eng::render::Sprite> Sprite;
  };
  std::vector<Entry> Medals;

  // The picture of the first entry with `id`; null when there is none.
  std::shared_ptr<eng::render::Sprite> GetMedalSprite(int32_t id) const;
};

// One slot of the profile's medal row: the picture, and a count badge unless the count is 1.
class Medal : public eng::Component {
 public:
  eng::Handle<eng::ui::Image> icon;
  eng::Handle<eng::GameObject> countHolder;
  eng::Handle<eng::ui::Text> count;
  eng::Handle<eng::ui::Button> button;

  void SetSprite(std::shared_ptr<eng::render::Sprite> picture);
  void SetCount(int32_t value);
  void SetNativeSize();
  eng::ui::Button* Button() const { return button.get(); }
};

}  // namespace brimble
