#pragma once
#include "app/command_line.h"

namespace brimble {

// Builds the engine, opens the window (or the offscreen display), loads the start scene or
// the asked-for one and runs frames until the window closes, the frame count is reached or the
// run has what it waits for (--until). Returns the process exit code.
int RunClient(const AppOptions& options);

}  // namespace brimble
