/*
 * Runs the badge editor: the first showing builds the buttons and ticks, and later ones only reset
 * the choice. The edit lives in the preview badge's model, which ChangeColor and ChangeIcon alter
 * in place and redraw. Submit reads that model back, keeps it as the next starting badge and hands
 * it to OnBadgeSubmitted. Until SetDefaultBadge or Submit has set a starting badge, the stored
 * group badge serves.
 */
#include "social/groups/badge_editing.h"

#include "engine/core/bind_alive.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "foundation/startup/app_services.h"
#include "foundation/state/player_prefs_manager.h"
#include "foundation/ui/extensions/ui_extensions.h"
#include "social/groups/badge_log_lines.h"

namespace brimble {
namespace {

// Puts the tick on the chosen swatch or icon at its corner.
void MoveTick(eng::GameObject* tick, eng::GameObject& under, eng::ui::Vec2 at) {
  if (!tick) return;
  tick->SetActive(true);
  auto* rect = eng::ui::RectTransform::Of(*tick);
  // A single tick moves from button to button. Scale and position are relative to the parent, so
  // they are set after the move; going last among the siblings draws it over them.
  rect->SetParent(&under, false);
  rect->SetLocalScale({1, 1, 1});
  rect->SetAnchoredPosition(at);
  rect->SetAsLastSibling();
}

}  // namespace

void BadgeEditing::OnShown() {
  PopupBehaviour::OnShown();
  // Each showing starts again from the starting badge, so choices left without Submit are dropped.
  if (initialized_) {
    SetDefaults();
    return;
  }
  Build();
  // The icon buttons made now are laid out by the end of this frame.
  defaultsTask_ = UiExtensions::DelayTask(*this, [this] { SetDefaults(); });
}

void BadgeEditing::Build() {
  if (!colorTick_ && tickPrefab) colorTick_ = tickPrefab(gameObject());
  if (!iconTick_ && tickPrefab) iconTick_ = tickPrefab(gameObject());
  for (size_t i = 0; i < colorHolders.size(); ++i) {
    eng::ui::Image* swatch = colorHolders[i].colorHolder.get();
    auto* button = swatch ? swatch->gameObject().GetComponent<CustomButton>() : nullptr;
    if (!button) continue;
    UiExtensions::AddListener(button->onClick(),
                              eng::BindAlive(this,
                                             [i](BadgeEditing* self) {
                                               // The listener holds an index, not a pointer,
                                               // because colorHolders is public and may be refilled
                                               // or shortened after the build.
                                               if (i < self->colorHolders.size())
                                                 self->ChangeColor(&self->colorHolders[i]);
                                             }),
                              true);
  }
  eng::GameObject* parent = iconParent.get();
  if (badgeSprites && parent && iconPrefab) {
    for (const BadgeSprites::Record& record : badgeSprites->IconSprites()) {
      eng::GameObject* node = iconPrefab(*parent);
      if (!node) continue;
      // The button's own picture is its background; the icon is the first picture under it.
      eng::ui::Image* picture = nullptr;
      for (const auto& child : node->children()) {
        if ((picture = child->GetComponentInChildren<eng::ui::Image>(true))) break;
      }
      auto* button = node->GetComponent<CustomButton>();
      if (!picture || !button) continue;
      picture->SetSprite(record.Sprite);
      eng::Handle<eng::ui::Image> pictureHandle(picture);
      const int32_t id = record.Id;
      UiExtensions::AddListener(button->onClick(),
                                eng::BindAlive(this,
                                               [pictureHandle, id](BadgeEditing* self) {
                                                 self->ChangeIcon(pictureHandle.get(), id);
                                               }),
                                true);
      // SetDefaults looks here for the button of the starting icon, by id.
      icons_.emplace_back(picture, id);
    }
  }
  if (CustomButton* submit = submitButton.get()) {
    UiExtensions::AddListener(submit->onClick(), eng::BindAlive(this, &BadgeEditing::Submit), true);
  }
  initialized_ = true;
}

void BadgeEditing::SetDefaults() {
  const BadgeModel start = startBadge_ ? *startBadge_ : Prefs().GetGroupBadge();
  // The whole badge is set first because the steps below change only colour and icon: the frame id
  // has to come from here. They also move the ticks.
  if (Badge* preview = badge.get()) preview->SetBadge(start);
  const BadgeColor* swatch = nullptr;
  for (const BadgeColor& c : colorHolders) {
    if (c.color == start.color) {
      swatch = &c;
      break;
    }
  }
  // A colour without a swatch passes null: ChangeColor logs it and returns, the preview keeps the
  // starting colour and the tick does not move.
  ChangeColor(swatch);
  eng::ui::Image* picture = nullptr;
  for (const auto& [image, id] : icons_) {
    if (id == start.IconId) {
      picture = image.get();
      break;
    }
  }
  ChangeIcon(picture, start.IconId);
}

BadgeModel* BadgeEditing::Preview() {
  Badge* preview = badge.get();
  if (!preview) return nullptr;
  // A preview without a badge gets a default one, so that a choice has a model to change. The
  // pointer leads into the preview itself: writes through it are the edit, and it should be used
  // at once, not stored.
  if (!preview->BadgeModel) preview->BadgeModel = BadgeModel{};
  return &*preview->BadgeModel;
}

void BadgeEditing::SetDefaultBadge(const BadgeModel& model) {
  startBadge_ = model;
  if (Badge* preview = badge.get()) preview->SetBadge(model);
}

void BadgeEditing::ChangeColor(const BadgeColor* swatch) {
  if (!swatch || !swatch->colorHolder) {
    eng::Log::Info(kBadgeEditorPartMissing);
    return;
  }
  if (BadgeModel* model = Preview()) {
    model->color = swatch->color;
    // The model was written directly, so nothing is drawn until Redraw is called.
    badge->Redraw();
  }
  MoveTick(colorTick_.get(), swatch->colorHolder->gameObject(), {35, -35});
}

void BadgeEditing::ChangeIcon(eng::ui::Image* button, int32_t id) {
  if (!button) {
    eng::Log::Info(kBadgeEditorPartMissing);
    return;
  }
  if (BadgeModel* model = Preview()) {
    model->IconId = id;
    badge->Redraw();
  }
  MoveTick(iconTick_.get(), button->gameObject(), {30, -30});
}

void BadgeEditing::Submit() {
  const BadgeModel* model = Preview();
  // Without a preview there is no edit to read, and the stored badge is submitted unchanged.
  const BadgeModel edited = model ? *model : Prefs().GetGroupBadge();
  // Set before the callback runs, so a SetDefaultBadge call made inside it takes precedence.
  startBadge_ = edited;
  // Calls a local copy, so the callback may replace or clear OnBadgeSubmitted without destroying
  // the function being run.
  if (auto submitted = OnBadgeSubmitted) submitted(edited);
  gameObject().SetActive(false);
}

}  // namespace brimble
