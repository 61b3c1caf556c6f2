#include "app/scenes.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tree.h"

namespace brimble {
namespace {

using namespace eng;

ui::Canvas* MakeCanvas(Scene& scene, const Theme& theme) {
  GameObject* root = scene.CreateObject("Canvas");
  ui::RectTransform::Of(*root);
  auto* canvas = root->AddComponent<ui::Canvas>();
  GameObject* bg = ui::CreateUiObject(*root, "Background");
  ui::RectTransform::Of(*bg)->Stretch();
  auto* image = bg->AddComponent<ui::Image>();
  image->SetColor(theme.background);
  image->SetRaycastTarget(false);
  return canvas;
}

}  // namespace

void RegisterScenes(Engine& engine, const Theme& theme) {
  // The start scene is an empty canvas until the start-up screens arrive.
  engine.scenes().Register(kStartScene, [&theme](Scene& s) { MakeCanvas(s, theme); });
}

int DeveloperScene(const std::string& name) {
  return name == "widgets" ? kWidgetsScene : -1;
}

}  // namespace brimble
