#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/backend.h"
#include "engine/ui/screen.h"

struct SDL_Window;
union SDL_Event;

namespace eng {
class Engine;
}
namespace eng::ui {
class EventSystem;
}

namespace eng::render {

struct DisplayOptions {
  // Offscreen drawing in memory: no window, no display server needed.
  bool headless = false;
  int width = 540;
  int height = 1260;
  std::string title = "Brimble";
  bool vsync = true;
};

// The window's size for `width` x `height` on a display whose free area is `areaWidth` x
// `areaHeight`: shrunk with its aspect kept until it fits, with room for the window's title bar;
// as asked when it fits or the area is unknown (not positive).
struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};
WindowSize FitWindow(int width, int height, int areaWidth, int areaHeight);

// The app's window (resizable, portrait by default) or its offscreen stand-in, the renderer
// backend that draws into it, and the delivery of the platform's input: mouse and touch as
// pointers in screen pixels (origin lower-left), Escape and the Android back key as the back
// key, typed text, window size, focus and backgrounding.
class Display {
 public:
  // Null with `error` set when there is no video device or no renderer.
  static std::unique_ptr<Display> Open(const DisplayOptions& options, std::string* error);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  RenderBackend& backend() { return *backend_; }
  bool headless() const { return window_ == nullptr; }
  ui::ScreenInfo screen() const;

  // Delivers pending events; the engine is asked to quit when the window is closed. The
  // screen saver follows the engine's screenNeverSleeps.
  void PumpEvents(Engine& engine, ui::EventSystem* events);
  // Waits up to `seconds` for the window's next event (input, a resize, closing), so that an
  // idle screen wakes at once for a tap; headless, only waits.
  void WaitForEvent(double seconds);

 private:
  Display() = default;
  void Handle(const SDL_Event& e, Engine& engine, ui::EventSystem* events);
  ui::Vec2 MousePoint(int x, int y) const;
  int FingerId(int64_t sdlFinger, bool create);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<RenderBackend> backend_;
  std::map<int64_t, int> fingers_;
  bool textInput_ = false;
  bool videoInitialised_ = false;
  bool eventsInitialised_ = false;
};

}  // namespace eng::render
