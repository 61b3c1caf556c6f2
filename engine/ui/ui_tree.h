#pragma once
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

// A new UI node under `parent`, centred, 100 x 100.
GameObject* CreateUiObject(GameObject& parent, std::string name);

// Every graphic in the tree under `root` (root included), inactive ones too.
std::vector<Graphic*> GraphicsUnder(GameObject& root);
// Sets the alpha of every graphic under `root`.
void SetGraphicsAlpha(GameObject& root, float alpha);

}  // namespace eng::ui
