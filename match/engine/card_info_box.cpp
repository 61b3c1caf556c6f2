/*
 * Fills the card tooltip, places it and fades it in and out. ChangeCardInfo collects the graphics
 * that Fade works on, so it has to run before the first fade; until then Fade does nothing.
 * MoveToPosition and Disappear stop the kept tweens first, so a fade-out under way can't hide a
 * box that is being shown again.
 */
#include "match/engine/card_info_box.h"

#include <string>

#include "engine/ui/ui_tweens.h"
#include "foundation/ui/names.h"

namespace brimble {

void CardInfoBox::ChangeCardInfo(CardType type) {
  if (!group_) group_.emplace(readArtGroup);
  bool classic = group_->Classic();
  if (!built_) {
    if (!Image) Image = gameObject().GetComponent<eng::ui::Image>();
    colorHolders_ = {eng::Handle<eng::ui::Graphic>(Image.get()),
                     eng::Handle<eng::ui::Graphic>(CardInfo.get()),
                     eng::Handle<eng::ui::Graphic>(CardInfoMirror.get())};
    built_ = true;
  }
  if (eng::ui::Text* text = CardInfo.get()) text->SetText(std::string(Names::GetCardInfo(type)));
  // The first entry of the type decides; without one the box keeps its last colour.
  for (const CardColorMatch& match : CardColors) {
    if (match.Type != type) continue;
    if (eng::ui::Image* image = Image.get())
      image->SetColor(classic ? match.Color : match.NewColor);
    break;
  }
}

void CardInfoBox::StopAllAnimations() {
  for (eng::Tween& t : activeTweens_) t.Kill();
  activeTweens_.clear();
}

void CardInfoBox::MoveToPosition(float x, float y, float duration) {
  gameObject().SetActive(true);
  StopAllAnimations();
  Appear();
  eng::ui::RectTransform& rect = *eng::ui::RectTransform::Of(gameObject());
  if (duration <= 0) {
    rect.SetPosition({x, y, 0});
    return;
  }
  activeTweens_.push_back(eng::ui::DoMove(rect, {x, y, 0}, duration));
}

void CardInfoBox::ShowAbove(const eng::ui::RectTransform& card) {
  const eng::ui::Vec3 at = card.position();
  // The card's height in world units, whatever the canvas's scale.
  MoveToPosition(at.x, at.y + 1.1f * card.rect().height * card.lossyScale().y, 0);
  eng::ui::RectTransform& box = *eng::ui::RectTransform::Of(gameObject());
  const eng::GameObject* parent = gameObject().parent();
  const auto* area = parent ? parent->GetComponent<eng::ui::RectTransform>() : nullptr;
  if (!area) return;
  const eng::ui::Rect room = area->WorldRect();
  const eng::ui::Rect self = box.WorldRect();
  // The box was placed with no duration, so its world rectangle is already final here. A box from
  // 8 to 11 in a room from 0 to 10 gets dx = -1. One wider than the room isn't moved sideways, as
  // no shift could fit it.
  float dx = 0, dy = 0;
  if (self.width <= room.width) {
    if (self.xMin() < room.xMin()) dx = room.xMin() - self.xMin();
    if (self.xMax() > room.xMax()) dx = room.xMax() - self.xMax();
  }
  // Only the top is checked, since the box sits above its card.
  if (self.yMax() > room.yMax()) dy = room.yMax() - self.yMax();
  if (dx != 0 || dy != 0) box.SetPosition(box.position() + eng::ui::Vec3{dx, dy, 0});
}

void CardInfoBox::StyleDescription(eng::ui::Text& text) {
  text.SetWrap(true);
  text.SetAlignment(eng::text::HAlign::Center);
  text.SetAutoSize(true, 20, text.style().fontSize);
  text.SetOverflow(eng::text::Overflow::Ellipsis);
}

void CardInfoBox::Appear() {
  isVisible_ = true;
  gameObject().SetActive(true);
  Fade(1, 0.5f, {});
}

void CardInfoBox::Disappear() {
  isVisible_ = false;
  StopAllAnimations();
  eng::Handle<eng::GameObject> box(&gameObject());
  Fade(0, 0.5f, [box] {
    if (eng::GameObject* o = box.get()) o->SetActive(false);
  });
}

// Each graphic's tween carries onComplete, so it can run up to three times and must bear that.
void CardInfoBox::Fade(float alpha, float duration, std::function<void()> onComplete) {
  if (!built_) return;
  for (auto& holder : colorHolders_) {
    eng::ui::Graphic* g = holder.get();
    if (!g) continue;
    eng::Tween t = eng::ui::DoFade(*g, alpha, duration);
    if (onComplete) t.OnComplete(onComplete);
    activeTweens_.push_back(t);
  }
}

}  // namespace brimble
