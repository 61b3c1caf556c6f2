/*
 * Paints the microphone picture and assembles the object that carries it, with the click, toggle
 * and greying components on that one object.
 */
#include "match/interaction/voice_views.h"

#include "engine/ui/button.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "match/engine/card_art_canvas.h"
#include "match/engine/view_parts.h"
#include "match/interaction/voice_button.h"

namespace brimble {

using eng::ui::Color;
using view_parts::Node;

namespace {

// Serves as both the texture's side and the node's side, so the picture is not stretched.
constexpr int kSize = 132;

std::shared_ptr<eng::render::Texture> PaintMicrophone(Color disc, Color mark) {
  CardArtCanvas c(kSize, kSize);
  float s = kSize;
  c.FillCircle(s / 2, s / 2, s / 2, disc);
  // The corner radius is half the width, 0.11 of 0.22, which rounds the ends into a capsule from
  // 0.39 to 0.61 of the side.
  c.FillRoundedRect(s * 0.39f, s * 0.18f, s * 0.22f, s * 0.4f, s * 0.11f, mark);
  c.FillRing(s / 2, s * 0.44f, s * 0.21f, s * 0.165f, mark);
  // The ring's upper half hides under a disc-coloured cap, leaving the cradle.
  c.FillRoundedRect(s * 0.26f, s * 0.2f, s * 0.1f, s * 0.24f, 0, disc);
  // The caps cover 0.26 to 0.39 and 0.61 to 0.74, stopping at the capsule's edges. They must come
  // after the ring and before the stem and foot.
  c.FillRoundedRect(s * 0.64f, s * 0.2f, s * 0.1f, s * 0.24f, 0, disc);
  c.FillRoundedRect(s * 0.36f, s * 0.2f, s * 0.03f, s * 0.24f, 0, disc);
  c.FillRoundedRect(s * 0.61f, s * 0.2f, s * 0.03f, s * 0.24f, 0, disc);
  c.FillRoundedRect(s * 0.475f, s * 0.64f, s * 0.05f, s * 0.12f, 0, mark);
  c.FillRoundedRect(s * 0.36f, s * 0.75f, s * 0.28f, s * 0.05f, s * 0.025f, mark);
  return c.ToTexture();
}

}  // namespace

VoiceButton* BuildVoiceButton(eng::GameObject& canvas, const eng::ui::GalleryStyle& style) {
  eng::GameObject* o = Node(canvas, "VoiceButton", {0, 0}, {kSize, kSize});
  auto* rect = eng::ui::RectTransform::Of(*o);
  rect->SetAnchors({1, 1}, {1, 1});
  rect->SetAnchoredPosition({-110, -80});
  auto* image = o->AddComponent<eng::ui::RawImage>();
  image->SetTexture(PaintMicrophone(style.primary, style.text));
  image->SetRaycastTarget(true);
  // VoiceButton::Start finds this Button on its own object, because the button handle is left
  // unset here.
  o->AddComponent<eng::ui::Button>();
  auto* button = o->AddComponent<VoiceButton>();
  button->GreyingEffect = o->AddComponent<eng::ui::GreyEffect>();
  return button;
}

}  // namespace brimble
