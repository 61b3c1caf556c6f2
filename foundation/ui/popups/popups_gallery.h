#pragma once
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/widget_gallery.h"

namespace brimble {

// The developer screen of the popups, notices, toasts and the loading overlay, opened with
// `--scene kit-popups`.
constexpr int kPopupsGalleryScene = 94;
constexpr std::string_view kPopupsGalleryName = "kit-popups";

// Every ready-made popup, the error popup, an optional-update notice, the loading overlay and a
// toast, each open in a half-size cell of a grid that fills `canvas`, with the app's texts.
void BuildPopupsGallery(eng::GameObject& canvas, const eng::ui::GalleryStyle& style);

}  // namespace brimble
