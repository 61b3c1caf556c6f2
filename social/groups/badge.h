#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "foundation/model/group_enums.h"

namespace brimble {

// The pictures of group badges by id (ids start at 1; 0 is no picture).
struct BadgeSprites {
  struct Record {
    int32_t Id = 0;
    std::shared_ptr<eng::render::Sprite> Sprite;
  };
  std::vector<Record> iconSprites;
  std::vector<Record> frameSprites;

  int IconCount() const { return static_cast<int>(iconSprites.size()); }
  const std::vector<Record>& IconSprites() const { return iconSprites; }
  // The picture of the first record with the id; none: logged, and no picture.
  std::shared_ptr<eng::render::Sprite> GetIconSprite(int32_t id) const;
  std::shared_ptr<eng::render::Sprite> GetFrameSprite(int32_t id) const;
};

// One entry of a badge widget's colour table.
struct ColorValues {
  eng::ui::Color color;
  BadgeColors type = BadgeColors::Red;
};

// A group's badge: an icon over a background of the badge's colour inside a frame. Whatever
// piece is missing (a zero id, a picture, a colour) is logged and left as it was; the rest is
// still drawn.
class Badge : public eng::Component {
 public:
  std::shared_ptr<const BadgeSprites> badgeSprites;
  eng::Handle<eng::ui::Image> frame;
  eng::Handle<eng::ui::Image> icon;
  eng::Handle<eng::ui::Image> background;
  std::vector<ColorValues> colorValues;

  // The badge last set; the badge editor changes it in place. None: "Badge is null".
  std::optional<brimble::BadgeModel> BadgeModel;

  void SetBadge(std::optional<brimble::BadgeModel> model);
  // The badge as JSON text; text that does not read sets none.
  void SetBadge(std::string_view json);
  // Draws BadgeModel again, after it was changed in place.
  void Redraw();
};

}  // namespace brimble
