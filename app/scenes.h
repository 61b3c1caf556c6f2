#pragma once
#include <string>
#include <vector>

#include "app/theme.h"

namespace eng {
class Engine;
}

namespace brimble {

// Scene numbers. 0 starts the client; developer scenes live far from the game's own.
constexpr int kStartScene = 0;
constexpr int kWidgetsScene = 90;
constexpr int kMatchViewsScene = 95;

class AppRuntime;

// Registers every scene with the engine.
void RegisterScenes(eng::Engine& engine, const Theme& theme, AppRuntime& runtime);
// The number of a scene by its command-line name (the match or a developer scene), or -1.
int DeveloperScene(const std::string& name);
// Those names, for --help and for the error about a name that is not one of them.
std::vector<std::string> DeveloperSceneNames();

}  // namespace brimble
