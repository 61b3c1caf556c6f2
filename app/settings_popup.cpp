#include "app/settings_popup.h"

#include "engine/core/bind_alive.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tree.h"
#include "foundation/ui/buttons/custom_button.h"
#include "foundation/ui/names.h"
#include "foundation/ui/popups/popup_behaviour.h"
#include "foundation/ui/popups/popup_parts.h"

namespace brimble {
namespace {

using namespace popup_parts;
using eng::GameObject;
using eng::ui::RectTransform;

constexpr eng::ui::Vec2 kTrack{400, 44};

// What the on/off button switches: a note for the music, loudness bars for the sounds.
void Pictogram(GameObject& button, AudioType type, eng::ui::Color ink, const Theme& theme) {
  if (type == AudioType::Music) {
    Shape(button, {-8, -12}, {24, 20}, ink, theme.circle);
    Shape(button, {3, 6}, {6, 40}, ink, nullptr);
    Shape(button, {11, 22}, {18, 6}, ink, nullptr, -30);
  } else {
    // Three bars of rising height: the loudness.
    for (int i = 0; i < 3; ++i) {
      const float height = 14.0f + 12.0f * i;
      Shape(button, {-16.0f + 16.0f * i, (height - 38) / 2}, {10, height}, ink, nullptr);
    }
  }
}

// One row: the kind's name, its slider with the red line that crosses it while the kind is
// off, and the on/off button.
AdjustVolume* VolumeRow(GameObject& box, const char* name, float y, AudioType type,
                        std::string_view label, const Theme& theme, const PopupStyle& style) {
  GameObject* row = Node(box, name, {0, y}, {780, 140});
  GameObject* title = Node(*row, "Label", {300, 0}, {180, 80});
  Label(*title, "Text", label, 44, style.text, eng::text::HAlign::Right)
      ->SetDirection(eng::text::TextDirection::RightToLeft);

  GameObject* track = Node(*row, "Slider", {0, 0}, kTrack);
  Paint(*track, style.boxRaised, theme.pill);  // hit: a press anywhere on it moves the slider
  auto* slider = track->AddComponent<eng::ui::Slider>();
  GameObject* fillArea = eng::ui::CreateUiObject(*track, "Fill Area");
  RectTransform::Of(*fillArea)->Stretch();
  GameObject* fill = eng::ui::CreateUiObject(*fillArea, "Fill");
  RectTransform::Of(*fill)->Stretch();
  eng::ui::Image* filler = Paint(*fill, theme.gold, theme.pill);
  filler->SetRaycastTarget(false);
  slider->SetFillRect(RectTransform::Of(*fill));
  GameObject* handleArea = eng::ui::CreateUiObject(*track, "Handle Area");
  RectTransform::Of(*handleArea)->Stretch();
  // The handle's height follows the track's: 20 more is 64 across.
  GameObject* handle = Node(*handleArea, "Handle", {0, 0}, {64, 20});
  Paint(*handle, eng::ui::Color::White(), theme.circle)->SetRaycastTarget(false);
  slider->SetHandleRect(RectTransform::Of(*handle));
  slider->SetDirection(eng::ui::Slider::Direction::RightToLeft);
  slider->SetRange(0, 100);
  slider->SetWholeNumbers(true);
  slider->SetValueWithoutNotify(100);
  GameObject* line = Node(*track, "RedLine", {0, 0}, {kTrack.x + 30, 10});
  RectTransform::Of(*line)->SetLocalRotationZ(-6);
  eng::ui::Image* redLine = Paint(*line, style.negative, nullptr);
  redLine->SetRaycastTarget(false);

  GameObject* toggle = Node(*row, "Toggle", {-320, 0}, {110, 110});
  Paint(*toggle, style.neutral, theme.circle);
  Pictogram(*toggle, type, style.onButton, theme);
  auto* button = toggle->AddComponent<CustomButton>();

  auto* volume = row->AddComponent<AdjustVolume>();
  volume->type = type;
  volume->slider = slider;
  volume->fillerBar = filler;
  volume->redLine = redLine;
  slider->onValueChanged().AddListener(
      eng::BindAlive(volume, [](AdjustVolume* v, float) { v->SaveVolume(); }));
  button->onClick().AddListener(eng::BindAlive(volume, &AdjustVolume::ToggleSound));
  return volume;
}

}  // namespace

SettingsParts BuildSettings(GameObject& topBar, GameObject& canvas, const Theme& theme,
                            const PopupStyle& style) {
  SettingsParts parts;
  GameObject* root = ModalRoot(canvas, "Settings", style);
  root->AddComponent<PopupBehaviour>();
  GameObject* box = Box(*root, {860, 560}, style);
  GameObject* title = Node(*box, "Title", {0, 195}, {600, 90});
  Label(*title, "Text", Names::SettingsTitle(), 54, style.text)->SetBold(true);
  parts.music = VolumeRow(*box, "Music", 25, AudioType::Music, Names::MusicSetting(), theme, style);
  parts.sounds =
      VolumeRow(*box, "Sounds", -155, AudioType::Sounds, Names::SoundsSetting(), theme, style);
  CloseCross(*box, {-360, 210}, 100, style)
      ->onClick()
      .AddListener(eng::BindAlive(root, &GameObject::SetActive, false));
  parts.popup = root;
  parts.box = box;

  // Under the top bar's left end (the account button holds the end itself), beside the page's
  // title; it fades with the bar.
  GameObject* open = Node(topBar, "Settings", {-455, -215}, {120, 120});
  Paint(*open, theme.surfaceRaised, theme.circle);
  Label(*open, "Label", Names::SettingsTitle(), 26, style.text)->SetBold(true);
  parts.open = open->AddComponent<CustomButton>();
  parts.open->onClick().AddListener(eng::BindAlive(root, &GameObject::SetActive, true));
  return parts;
}

}  // namespace brimble
