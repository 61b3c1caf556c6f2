/*
 * Hands text to SDL's clipboard, provided SDL's video subsystem is running.
 */
#include "engine/render/clipboard.h"

#include <SDL.h>

namespace eng::render {

bool SetClipboardText(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace eng::render
