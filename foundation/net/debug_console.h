#pragma once

namespace brimble {

// The in-game developer console as the REST client drives it at start and on a server switch.
class DebugConsole {
 public:
  virtual ~DebugConsole() = default;
  virtual void SetActive(bool active) = 0;  // the console's object
  virtual void SetFloatingPopup(bool on) = 0;
  virtual void SetLogWindowShown(bool shown) = 0;
};

}  // namespace brimble
