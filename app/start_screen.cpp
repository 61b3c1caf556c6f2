#include "app/start_screen.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::RectTransform;

constexpr std::string_view kLoadingLabel = "در حال بارگذاری";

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
  slider->SetInteractable(false);
  GameObject* label = Node(*root, "Percent", {0, 50}, {820, 80});
  eng::ui::Text* text = Label(*label, "Text", "0%", 44, style.text);
  auto* bar = root->AddComponent<LoadBar>();
  bar->slider = slider;
  bar->text = text;
  return bar;
}

}  // namespace

StartScreen BuildStartScreen(GameObject& canvas, const Theme& theme, const PopupStyle& style) {
  GameObject* root = Filler(canvas, "StartUp");
  GameObject* background = Filler(*root, "Background");
  eng::ui::Image* image = Paint(*background, theme.background, nullptr);
  GameObject* emblem = Node(*background, "Emblem", {0, 250}, {360, 360});
  Paint(*emblem, theme.primary, theme.circle)->SetRaycastTarget(false);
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
  return screen;
}

}  // namespace brimble
