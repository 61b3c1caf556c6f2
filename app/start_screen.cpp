/*
 * Builds the screen shown while the game starts: a drifting pattern, an emblem, a loading label,
 * the load bar, the version label and a hidden panel for changing the server. BuildStartScreen
 * adds them back to front, since later children are drawn above earlier ones, and returns the
 * components that other code drives. The load bar comes before StartUp, which gets a pointer to
 * it. The server switch comes last, because it takes the emblem, the label and the bar's track as
 * its three hit objects.
 */
#include "app/start_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/app_version.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tree.h"
#include "foundation/startup/version_displayer.h"
#include "foundation/ui/buttons/moving_background.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::RectTransform;

// Persian for "Loading", which is why its label is set to run right to left.
constexpr std::string_view kLoadingLabel = "در حال بارگذاری";
constexpr int kTile = 256;  // pixels of one copy of the background's pattern

// One copy of the start screen's pattern: white diamonds and dots on nothing, edges softened,
// placed so that copies side by side join up.
std::shared_ptr<eng::render::Texture> PatternTile() {
  std::vector<uint8_t> rgba(static_cast<size_t>(kTile) * kTile * 4, 0);
  struct Mark {
    float x, y, r;
    bool diamond;
  };
  // The marks stand 128 pixels apart in each row and column and stay clear of the border, so the
  // grid runs on over the seam: after x = 192 comes 64 + 256 = 320. A mark reaching over the
  // border would be cut off there.
  const Mark marks[] = {
      {64, 64, 30, true}, {192, 192, 30, true}, {192, 64, 10, false}, {64, 192, 10, false}};
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      float cover = 0;
      for (const Mark& m : marks) {
        const float dx = std::fabs(x + 0.5f - m.x), dy = std::fabs(y + 0.5f - m.y);
        // The weight on dy flattens the diamond: with r = 30 it is 60 pixels wide and about 43
        // high.
        const float d = m.diamond ? dx + dy * 1.4f : std::sqrt(dx * dx + dy * dy);
        // One pixel of soft edge: a distance equal to r gives 0.5. The mark that covers the pixel
        // most wins.
        cover = std::max(cover, std::clamp(m.r - d + 0.5f, 0.0f, 1.0f));
      }
      uint8_t* p = &rgba[(static_cast<size_t>(y) * kTile + x) * 4];
      // White also where nothing is drawn, so sampling between pixels changes only the alpha and
      // brings in no dark fringe.
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(cover * 255);
    }
  return std::make_shared<eng::render::Texture>(kTile, kTile, std::move(rgba));
}

// The pattern drifting slowly across the whole background.
void AddMovingPattern(GameObject& background) {
  GameObject* node = Filler(background, "Pattern");
  auto* pattern = node->AddComponent<eng::ui::RawImage>();
  pattern->SetTexture(PatternTile());
  // Needed because the window below is larger than one tile: 1080 / 256 is about 4.2 copies across
  // and 2520 / 256 about 9.8 down.
  pattern->SetWrap(true);
  pattern->SetColor({1, 1, 1, 0.05f});
  pattern->SetRaycastTarget(false);
  // The reference canvas is 1080 x 2520: the window holds as many copies as fit.
  pattern->SetUvRect({0, 0, 1080.0f / kTile, 2520.0f / kTile});
  auto* moving = node->AddComponent<MovingBackground>();
  moving->backgroundMaterial = pattern;
  moving->scrollDirection = {1, 1};
  moving->scrollSpeed = 0.12f;
}

LoadBar* BuildLoadBar(GameObject& parent, const Theme& theme, const PopupStyle& style) {
  GameObject* root = Node(parent, "LoadBar", {0, -700}, {820, 200});
  GameObject* track = Node(*root, "Slider", {0, -40}, {820, 56});
  Paint(*track, theme.surface, theme.pill)->SetRaycastTarget(false);
  auto* slider = track->AddComponent<eng::ui::Slider>();
  GameObject* fillArea = eng::ui::CreateUiObject(*track, "Fill Area");
  RectTransform::Of(*fillArea)->Stretch();
  GameObject* fill = eng::ui::CreateUiObject(*fillArea, "Fill");
  RectTransform::Of(*fill)->Stretch();
  Paint(*fill, theme.gold, theme.pill)->SetRaycastTarget(false);
  slider->SetFillRect(RectTransform::Of(*fill));
  slider->SetDirection(eng::ui::Slider::Direction::RightToLeft);
  slider->SetRange(0, 100);
  slider->SetWholeNumbers(true);
  slider->SetValueWithoutNotify(0);
  // The bar only shows progress; the player must not be able to drag it.
  slider->SetInteractable(false);
  GameObject* label = Node(*root, "Percent", {0, 50}, {820, 80});
  eng::ui::Text* text = Label(*label, "Text", "0%", 44, style.text);
  auto* bar = root->AddComponent<LoadBar>();
  bar->slider = slider;
  bar->text = text;
  return bar;
}

// The version label in the lower corner: the version, then the commit the build was made from.
void BuildVersionLabel(GameObject& root, const PopupStyle& style) {
  GameObject* node = Node(root, "Version", {-380, -1180}, {280, 110});
  // Both labels start empty; the strings go to the displayer below.
  Label(*Node(*node, "Version", {0, 20}, {280, 56}), "Text", "", 34, style.textMuted);
  Label(*Node(*node, "Commit", {0, -30}, {280, 44}), "Text", "", 24, style.textMuted);
  auto* displayer = node->AddComponent<VersionDisplayer>();
  displayer->version = kAppVersion;
  displayer->commit = kAppCommit;
}

// The hidden address panel of the developer server switch, over the whole start-up screen.
BuildChanger* BuildServerSwitch(GameObject& root, const Theme& theme, const PopupStyle& style,
                                eng::ui::Graphic& first, eng::ui::Graphic& second,
                                eng::ui::Graphic& third) {
  GameObject* panel = Filler(root, "ServerSwitch");
  Paint(*panel, {0, 0, 0, 0.7f}, nullptr);
  GameObject* box = Node(*panel, "Box", {0, 0}, {960, 560});
  Paint(*box, theme.surface, theme.panel);
  Label(*Node(*box, "Title", {0, 190}, {880, 80}), "Text", BuildChanger::kTitle, 44, style.text)
      ->SetBold(true);
  GameObject* field = Node(*box, "Address", {0, 40}, {880, 120});
  Paint(*field, theme.surfaceRaised, theme.button);
  auto* input = field->AddComponent<eng::ui::InputField>();
  eng::ui::Text* typed = Label(*field, "Text", "", 36, style.text);
  // Keeps a long address on one line.
  typed->SetWrap(false);
  input->SetTextComponent(typed);
  input->SetPlaceholder(Label(*field, "Placeholder", "https://", 36, style.textMuted));
  input->SetCaretColor(style.text);
  GameObject* submit = Node(*box, "Submit", {0, -160}, {480, 140});
  Paint(*submit, theme.primary, theme.pill);
  auto* button = submit->AddComponent<CustomButton>();
  Label(*submit, "Label", BuildChanger::kApply, 48, theme.onPrimary)->SetBold(true);

  // Sits on the root and not on the panel, so hiding the panel does not deactivate it.
  auto* changer = root.AddComponent<BuildChanger>();
  changer->firstObjectToHit = &first;
  changer->secondObjectToHit = &second;
  changer->thirdObjectToHit = &third;
  // ipInput is the whole panel, while input is the text field inside it.
  changer->ipInput = panel;
  changer->input = input;
  changer->submitButton = button;
  panel->SetActive(false);
  return changer;
}

}  // namespace

StartScreen BuildStartScreen(GameObject& canvas, const Theme& theme, const PopupStyle& style) {
  GameObject* root = Filler(canvas, "StartUp");
  GameObject* background = Filler(*root, "Background");
  eng::ui::Image* image = Paint(*background, theme.background, nullptr);
  // Added before the emblem and the title, so it is drawn behind them.
  AddMovingPattern(*background);
  GameObject* emblem = Node(*background, "Emblem", {0, 250}, {360, 360});
  eng::ui::Image* emblemImage = Paint(*emblem, theme.primary, theme.circle);
  emblemImage->SetRaycastTarget(false);
  GameObject* inner = Node(*emblem, "Inner", {0, 0}, {220, 220});
  Paint(*inner, theme.gold, theme.circle)->SetRaycastTarget(false);
  GameObject* title = Node(*background, "Title", {0, -120}, {900, 120});
  eng::ui::Text* label = Label(*title, "Text", kLoadingLabel, 56, style.text);
  label->SetDirection(eng::text::TextDirection::RightToLeft);

  StartScreen screen;
  screen.loadBar = BuildLoadBar(*root, theme, style);
  screen.startUp = root->AddComponent<StartUp>();
  screen.startUp->loadBar = screen.loadBar;
  screen.startUp->background = image;
  BuildVersionLabel(*background, style);
  // BuildLoadBar paints the track on the object that holds the slider, so its image is found
  // there. The next line dereferences the result, so that paint has to stay on the same object.
  auto* track = screen.loadBar->slider->gameObject().GetComponent<eng::ui::Image>();
  screen.buildChanger = BuildServerSwitch(*root, theme, style, *emblemImage, *label, *track);
  return screen;
}

}  // namespace brimble
