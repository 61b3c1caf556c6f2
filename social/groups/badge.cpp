/*
 * Draws a group badge from its model, finding pictures by id and the background colour by type.
 * Both forms of SetBadge store the model and then call Redraw, which treats frame, icon and
 * background separately, so one missing piece does not stop the others. A zero id leaves its image
 * untouched, while an id without a picture switches the image off.
 */
#include "social/groups/badge.h"

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "foundation/state/prefs_log_lines.h"
#include "platform/json/json.h"
#include "social/groups/badge_log_lines.h"

namespace brimble {
namespace {

// The first record with the id wins if there are duplicates. Only a missing record is logged; one
// that holds a null sprite returns it silently.
std::shared_ptr<eng::render::Sprite> Find(const std::vector<BadgeSprites::Record>& records,
                                          int32_t id, std::string_view missing) {
  for (const BadgeSprites::Record& r : records)
    if (r.Id == id) return r.Sprite;
  eng::Log::Info(missing);
  return nullptr;
}

// Without a picture the image draws nothing, rather than a plain box.
void Show(eng::ui::Image& image, std::shared_ptr<eng::render::Sprite> sprite) {
  image.SetEnabled(sprite != nullptr);
  image.SetSprite(std::move(sprite));
}

}  // namespace

std::shared_ptr<eng::render::Sprite> BadgeSprites::GetIconSprite(int32_t id) const {
  return Find(iconSprites, id, kBadgeBodySpriteNotFound);
}

std::shared_ptr<eng::render::Sprite> BadgeSprites::GetFrameSprite(int32_t id) const {
  return Find(frameSprites, id, kBadgeFrameSpriteNotFound);
}

void Badge::SetBadge(std::optional<brimble::BadgeModel> model) {
  BadgeModel = model;
  Redraw();
}

void Badge::SetBadge(std::string_view json) {
  std::string error;
  std::optional<brimble::BadgeModel> model =
      platform::json::FromJson<brimble::BadgeModel>(json, &error);
  if (!model) eng::Log::Info(std::string(kBadgeFormatInvalid) + error);
  // Unreadable text passes an empty model on, so the earlier BadgeModel is dropped.
  SetBadge(model);
}

void Badge::Redraw() {
  // Returns before touching an image, so whatever was drawn earlier stays on screen.
  if (!BadgeModel) {
    eng::Log::Info(kBadgeIsNull);
    return;
  }
  const brimble::BadgeModel& model = *BadgeModel;
  if (model.FrameId == 0) {
    eng::Log::Info(kBadgeFrameIdInvalid);
  } else if (eng::ui::Image* f = frame.get()) {
    Show(*f, badgeSprites ? badgeSprites->GetFrameSprite(model.FrameId) : nullptr);
  }
  if (model.IconId == 0) {
    eng::Log::Info(kBadgeBodyIdInvalid);
  } else if (eng::ui::Image* i = icon.get()) {
    Show(*i, badgeSprites ? badgeSprites->GetIconSprite(model.IconId) : nullptr);
  }
  for (const ColorValues& value : colorValues) {
    if (value.type != model.color) continue;
    if (eng::ui::Image* b = background.get()) b->SetColor(value.color);
    // Leaves at the first entry of the model's colour; the log line below is reached only when the
    // table has none.
    return;
  }
  eng::Log::Info(kBadgeColorMissing);
}

}  // namespace brimble
