#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "foundation/model/group_enums.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "social/groups/badge.h"

namespace brimble {

// One colour swatch of the badge editor; its picture carries a button.
struct BadgeColor {
  eng::Handle<eng::ui::Image> colorHolder;
  BadgeColors color = BadgeColors::Red;
};

// The badge editor: the leader picks the badge's colour and icon (the frame stays). It opens
// on the badge its owner is editing (SetDefaultBadge), or on the stored group badge, and hands
// the edited badge to OnBadgeSubmitted; it stores nothing itself, since the group's badge
// changes only once the server has taken the edit.
class BadgeEditing : public PopupBehaviour {
 public:
  // Makes a node under `parent`: an icon button (a CustomButton whose first child picture shows
  // the icon), or the selection tick.
  using Prefab = std::function<eng::GameObject*(eng::GameObject& parent)>;

  std::shared_ptr<const BadgeSprites> badgeSprites;
  std::vector<BadgeColor> colorHolders;
  Prefab iconPrefab;
  eng::Handle<eng::GameObject> iconParent;
  eng::Handle<Badge> badge;  // the preview
  eng::Handle<CustomButton> submitButton;
  Prefab tickPrefab;

  std::function<void(const BadgeModel&)> OnBadgeSubmitted;

  // Draws `model` in the preview; the editor opens on it from now on.
  void SetDefaultBadge(const BadgeModel& model);
  void ChangeColor(const BadgeColor* swatch);
  void ChangeIcon(eng::ui::Image* button, int32_t id);
  void Submit();

  bool initialized() const { return initialized_; }
  eng::GameObject* colorTick() const { return colorTick_.get(); }
  eng::GameObject* iconTick() const { return iconTick_.get(); }
  // The icon buttons' pictures with their icon ids, in the sprites' order.
  const std::vector<std::pair<eng::Handle<eng::ui::Image>, int32_t>>& icons() const {
    return icons_;
  }

 protected:
  void OnShown() override;

 private:
  void Build();
  void SetDefaults();
  BadgeModel* Preview();  // the preview's model; null without a preview

  bool initialized_ = false;
  std::optional<BadgeModel> startBadge_;
  eng::Handle<eng::GameObject> colorTick_;
  eng::Handle<eng::GameObject> iconTick_;
  std::vector<std::pair<eng::Handle<eng::ui::Image>, int32_t>> icons_;
  eng::TaskHandle defaultsTask_;
};

}  // namespace brimble
