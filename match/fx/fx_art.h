#pragma once
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/geometry.h"

// The presentations' pictures, painted at start-up: no art ships with the stand-in client.
namespace brimble::fx_art {

using Texture = std::shared_ptr<eng::render::Texture>;

Texture Sword(int w, int h);
Texture SkipIcon(int size, eng::ui::Color c);
Texture Ring(int size, eng::ui::Color c);
Texture CardBack(int w, int h, eng::ui::Color c);
Texture Chevron(int size, eng::ui::Color c);  // points up
Texture BombBody(int size);
Texture Fuse(int w, int h);
Texture Spark(int size);
Texture Flame(int size);
Texture Burst(int size, eng::ui::Color outer, eng::ui::Color inner);
Texture Puff(int size);
Texture Box(int w, int h, eng::ui::Color c);
Texture Hand(int size, eng::ui::Color c);
Texture Wheel(int size);
Texture Swirl(int size, eng::ui::Color c);
Texture Match(int w, int h);
Texture Glow(int size, eng::ui::Color c);

}  // namespace brimble::fx_art
