#pragma once
#include <string>

namespace eng::render {

// Puts `text` on the system clipboard. False when there is none to reach: no window system
// (headless runs) or the system refused.
bool SetClipboardText(const std::string& text);

}  // namespace eng::render
