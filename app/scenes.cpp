/*
 * Ties scene numbers to the functions that build them, and command-line names to those numbers.
 * RegisterScenes hands the engine a builder for each scene, to run when that scene is loaded; a
 * typical builder makes a canvas with MakeCanvas, converts the theme with StyleOf and passes both
 * to a screen's own build function. The builders hold the theme and the runtime by reference, so
 * both must outlive the engine's use of them. DeveloperScene and DeveloperSceneNames read the same
 * NamedScenes table, which keeps lookup and help text in agreement.
 */
#include "app/scenes.h"

#include <string_view>
#include <vector>

#include "app/assets.h"
#include "app/login_screen.h"
#include "app/match_scene.h"
#include "app/runtime.h"
#include "app/start_scene.h"
#include "app/tables_screen.h"
#include "app/tutorial_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/widget_gallery.h"
#include "foundation/ui/buttons/buttons_gallery.h"
#include "foundation/ui/errors/error_views.h"
#include "foundation/ui/lists/kit_lists_screen.h"
#include "foundation/ui/popups/popups_gallery.h"
#include "match/engine/match_gallery.h"
#include "platform/lottie/lottie_image.h"

namespace brimble {
namespace {

using namespace eng;

ui::Canvas* MakeCanvas(Scene& scene, const Theme& theme) {
  GameObject* root = scene.CreateObject("Canvas");
  ui::RectTransform::Of(*root);
  auto* canvas = root->AddComponent<ui::Canvas>();
  // The background is the canvas's first child, so what a scene adds later is drawn over it. It is
  // no raycast target, so it does not take touches.
  GameObject* bg = ui::CreateUiObject(*root, "Background");
  ui::RectTransform::Of(*bg)->Stretch();
  auto* image = bg->AddComponent<ui::Image>();
  image->SetColor(theme.background);
  image->SetRaycastTarget(false);
  return canvas;
}

ui::GalleryStyle StyleOf(const Theme& t) {
  // The values are matched by position, so their order must follow the fields of GalleryStyle. Two
  // swapped colours would still compile.
  return {t.background, t.surface, t.surfaceRaised, t.primary,   t.danger,
          t.warning,    t.text,    t.textMuted,     t.onPrimary, t.gold,
          t.panel,      t.button,  t.pill,          t.circle,    t.outline};
}

void BuildWidgets(Scene& scene, const Theme& theme) {
  ui::Canvas* canvas = MakeCanvas(scene, theme);
  ui::GalleryParts parts = ui::BuildWidgetGallery(canvas->gameObject(), StyleOf(theme));
  std::string path = AssetPath("lottie/pulse.json");
  auto json = platform::lottie::ReadAnimationFile(path);
  // A file that cannot be read costs only the animation: the gallery is already built and its slot
  // stays empty.
  if (!json) {
    Log::Error("cannot read " + path);
    return;
  }
  auto* anim = parts.animationSlot->AddComponent<platform::lottie::LottieImage>();
  anim->SetRaycastTarget(false);
  anim->SetJson(std::move(*json));
  anim->SetLoop(true);
  anim->Play();
}

}  // namespace

void RegisterScenes(Engine& engine, const Theme& theme, AppRuntime& runtime) {
  // The start scene holds the app-wide managers, the start-up chain and the menu.
  engine.scenes().Register(kStartScene, [&theme, &runtime](Scene& s) {
    PopupStyle style = PopupStyle::From(StyleOf(theme));
    // The managers come first, so they exist by the time the start scene's own objects are built.
    runtime.AddAppManagers(s, style);
    ui::Canvas* canvas = MakeCanvas(s, theme);
    BuildStartScene(canvas->gameObject(), theme, style, runtime);
  });
  engine.scenes().Register(kMatchScene, [&theme, &runtime](Scene& s) {
    BuildMatchScene(s, MakeCanvas(s, theme)->gameObject(), theme, StyleOf(theme), runtime);
  });
  // The practice match, loaded over scene 0.
  engine.scenes().Register(kTutorialScene, [&theme, &runtime](Scene& s) {
    // Passes on the run's shared card pictures, so cards painted for another table need not be
    // painted again.
    BuildTutorialScene(MakeCanvas(s, theme)->gameObject(), StyleOf(theme), runtime.cardArt());
  });
  engine.scenes().Register(kWidgetsScene, [&theme](Scene& s) { BuildWidgets(s, theme); });
  engine.scenes().Register(kButtonsGalleryScene, [&theme](Scene& s) {
    BuildButtonsGallery(MakeCanvas(s, theme)->gameObject(), StyleOf(theme));
  });
  engine.scenes().Register(kPopupsGalleryScene, [&theme](Scene& s) {
    BuildPopupsGallery(MakeCanvas(s, theme)->gameObject(), StyleOf(theme));
  });
  engine.scenes().Register(kMatchViewsScene, [&theme](Scene& s) {
    BuildMatchViewsGallery(MakeCanvas(s, theme)->gameObject(), StyleOf(theme));
  });
  RegisterLoginScene(engine, theme);
  engine.scenes().Register(kKitListsScene, [&theme](Scene& s) {
    BuildKitListsScreen(MakeCanvas(s, theme)->gameObject(), StyleOf(theme), AssetPath("lottie"));
  });
  engine.scenes().Register(kTablesScene, [&theme, &runtime](Scene& s) {
    BuildTablesScreen(MakeCanvas(s, theme)->gameObject(), StyleOf(theme), runtime.config());
  });
}

namespace {

struct NamedScene {
  // A view that owns no text, so it must name a literal or constant that lives for the whole
  // program.
  std::string_view name;
  int scene;
};

// Every scene the command line opens by name, in the order --help lists them.
std::vector<NamedScene> NamedScenes() {
  return {{"match", kMatchScene},
          {"widgets", kWidgetsScene},
          {"kit-buttons", kButtonsGalleryScene},
          {kPopupsGalleryName, kPopupsGalleryScene},
          {"kit-lists", kKitListsScene},
          {"match-views", kMatchViewsScene},
          {kLoginSceneName, kLoginScene},
          {kTablesSceneName, kTablesScene}};
}

}  // namespace

int DeveloperScene(const std::string& name) {
  // "1" is a second way to ask for the match. It is not in the table, so DeveloperSceneNames does
  // not list it.
  if (name == "1") return kMatchScene;
  for (const NamedScene& s : NamedScenes())
    if (s.name == name) return s.scene;
  // No scene has a negative number here, so -1 can mean an unknown name; callers must test for it
  // before loading. Names are compared exactly, including case: "widgets" gives 90.
  return -1;
}

std::vector<std::string> DeveloperSceneNames() {
  std::vector<std::string> names;
  for (const NamedScene& s : NamedScenes()) names.emplace_back(s.name);
  return names;
}

}  // namespace brimble
