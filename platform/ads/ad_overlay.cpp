/*
 * Puts one ad on a canvas of its own and runs it from opening to close. Open builds the nodes and
 * draws the first countdown, Update then burns down remaining_ each frame until the reward falls
 * due, and Close, reached from the button or from a caller, ends it. rewarded_ and closed_ are set
 * once and never cleared, so each callback fires at most once. The callbacks are plain members
 * that the caller sets after Open returns.
 */
#include "platform/ads/ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace platform::ads {
namespace {

using eng::GameObject;
using eng::ui::Color;
using eng::ui::RectTransform;
using eng::ui::Vec2;

GameObject* Place(GameObject& parent, const char* name, Vec2 at, Vec2 size) {
  GameObject* node = eng::ui::CreateUiObject(parent, name);
  RectTransform* rect = RectTransform::Of(*node);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return node;
}

eng::ui::Text* Words(GameObject& parent, float size, Color color) {
  auto* text = parent.AddComponent<eng::ui::Text>();
  text->SetFontSize(size);
  text->SetColor(color);
  text->SetBold(true);
  text->SetAlignment(eng::text::HAlign::Center);
  text->SetRaycastTarget(false);
  return text;
}

}  // namespace

AdOverlay* AdOverlay::Open(eng::Engine& engine, const Creative& creative, std::string skipLabel,
                           std::string closeLabel) {
  eng::Engine::ConstructionScope building(engine);
  GameObject* root = engine.CreateObject("RewardedAd");
  RectTransform::Of(*root);
  auto* canvas = root->AddComponent<eng::ui::Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  // The dark ground takes every tap, so nothing under the ad can be pressed while it plays.
  GameObject* ground = eng::ui::CreateUiObject(*root, "Ground");
  RectTransform::Of(*ground)->Stretch();
  ground->AddComponent<eng::ui::Image>()->SetColor({0.02f, 0.02f, 0.05f, 0.97f});

  auto* overlay = root->AddComponent<AdOverlay>();
  // A zero or negative length becomes 0. The reward then falls due in the first Update, not in
  // here, so the caller still has time to set onRewarded.
  overlay->remaining_ = creative.seconds > 0 ? creative.seconds : 0;
  overlay->skipLabel_ = std::move(skipLabel);
  overlay->closeLabel_ = std::move(closeLabel);

  GameObject* pictureNode = Place(*root, "Creative", {0, 120}, {960, 960});
  overlay->picture = pictureNode->AddComponent<eng::ui::RawImage>();
  overlay->picture->SetColor({1, 1, 1, 0.15f});  // a faint frame until the picture arrives
  overlay->picture->SetRaycastTarget(false);
  overlay->title = Words(*Place(*root, "Title", {0, -520}, {960, 140}), 54, Color::White());
  overlay->title->SetText(creative.title);
  overlay->title->SetWrap(true);

  GameObject* timer = Place(*root, "Countdown", {-400, 1080}, {170, 170});
  timer->AddComponent<eng::ui::Image>()->SetColor({1, 1, 1, 0.18f});
  timer->GetComponent<eng::ui::Image>()->SetRaycastTarget(false);
  overlay->countdown = Words(*Place(*timer, "Seconds", {0, 0}, {170, 170}), 72, Color::White());

  GameObject* close = Place(*root, "Close", {360, 1080}, {300, 150});
  close->AddComponent<eng::ui::Image>()->SetColor({0.85f, 0.2f, 0.25f, 1});
  overlay->closeButton = close->AddComponent<eng::ui::Button>();
  overlay->closeText = Words(*Place(*close, "Label", {0, 0}, {300, 150}), 50, Color::White());
  // The listener holds a handle, so a tap arriving after the overlay has gone does nothing.
  eng::Handle<AdOverlay> self(overlay);
  overlay->closeButton->onClick().AddListener([self] {
    if (self) self->Close();
  });
  overlay->ShowRemaining();
  return overlay;
}

void AdOverlay::SetPicture(std::shared_ptr<eng::render::Texture> texture) {
  if (!picture || !texture) return;
  picture->SetTexture(std::move(texture));
  picture->SetColor(Color::White());
}

void AdOverlay::ShowRemaining() {
  if (closeText) closeText->SetText(rewarded_ ? closeLabel_ : skipLabel_);
  if (!countdown) return;
  // The digits sit on a child of the "Countdown" node, so switching off the parent hides the plate
  // along with them.
  countdown->gameObject().parent()->SetActive(!rewarded_);
  // Rounding up makes 4.2 seconds read as 5, and 0.3 as 1.
  countdown->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
}

void AdOverlay::Update() {
  if (rewarded_ || closed_) return;
  remaining_ -= engine().clock().unscaledDeltaTime();
  if (remaining_ <= 0) {
    remaining_ = 0;
    // Set before ShowRemaining, which picks the button's label from it, and before the callback,
    // which may call Close.
    rewarded_ = true;
    ShowRemaining();
    if (onRewarded) onRewarded();
    return;
  }
  ShowRemaining();
}

void AdOverlay::Close() {
  if (closed_) return;
  closed_ = true;
  // The handler moves to a local so that it outlives the clearing of the members, and it runs
  // last. With closed_ already set, a handler that calls Close again returns at once.
  std::function<void()> closed = std::move(onClosed);
  onRewarded = nullptr;
  onClosed = nullptr;
  gameObject().Destroy();
  if (closed) closed();
}

}  // namespace platform::ads
