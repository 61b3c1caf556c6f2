/*
 * Creates UI nodes and works on all graphics of a tree.
 */
#include "engine/ui/ui_tree.h"

namespace eng::ui {

GameObject* CreateUiObject(GameObject& parent, std::string name) {
  GameObject* o = parent.CreateChild(std::move(name));
  // Called for its effect on the node; the result is unused.
  RectTransform::Of(*o);
  return o;
}

std::vector<Graphic*> GraphicsUnder(GameObject& root) {
  return root.GetComponentsInChildren<Graphic>(true);
}

void SetGraphicsAlpha(GameObject& root, float alpha) {
  for (Graphic* g : GraphicsUnder(root)) g->SetAlpha(alpha);
}

}  // namespace eng::ui
