#pragma once
#include <memory>

#include "engine/render/texture.h"

namespace eng::render {

// White shapes with smooth edges, tinted by the image colour where they are used. They stand
// in for art: a rounded rectangle (9-sliced by its radius, so it stretches to any size), a
// circle, and a rounded outline.
std::shared_ptr<Sprite> RoundedRectSprite(int radius);
std::shared_ptr<Sprite> CircleSprite(int diameter);
std::shared_ptr<Sprite> RoundedOutlineSprite(int radius, int thickness);

}  // namespace eng::render
