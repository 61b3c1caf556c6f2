/*
 * Opens a window or an offscreen backend through SDL and turns SDL's events into calls on the
 * engine and the UI event system. PumpEvents first brings the event system's screen up to date,
 * then drains the queue through Handle, and last applies the screen saver and text input state.
 * Positions from SDL run downward from the top, so they are scaled to backend pixels and flipped
 * on the way. The members record what Open has set up, and the destructor undoes just that, even
 * after a partial start.
 */
#include "engine/render/display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sdl_backend.h"
#include "engine/ui/event_system.h"

namespace eng::render {

WindowSize FitWindow(int width, int height, int areaWidth, int areaHeight) {
  if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0) return {width, height};
  // A title bar and a frame take about this much of the free height.
  const double roomX = areaWidth, roomY = areaHeight * 0.94;
  // Asked for 1080 x 2520 on a free area of 1920 x 1080, the height has 1015.2 to fill, k is about
  // 0.403 and the window becomes 435 x 1015.
  const double k = std::min({1.0, roomX / width, roomY / height});
  if (k >= 1) return {width, height};
  return {std::max(1, static_cast<int>(width * k)), std::max(1, static_cast<int>(height * k))};
}

std::unique_ptr<Display> Display::Open(const DisplayOptions& o, std::string* error) {
  std::unique_ptr<Display> d(new Display());
  // A failed event start is not fatal here: the flag stays false and PumpEvents then skips
  // polling.
  if (o.headless) {
    // Only events: SDL turns SIGINT and SIGTERM into a quit event.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) d->eventsInitialised_ = true;
    d->backend_ = SdlBackend::Offscreen(o.width, o.height, error);
    if (!d->backend_) return nullptr;
    return d;
  }
  // Touches stay touches: no mouse events made from them, and none the other way.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // With this hint Android's back button arrives as a key, which Handle passes on as Key::Back.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // Set as soon as the start succeeds, so that on an early return below the destructor shuts SDL
  // down again.
  d->videoInitialised_ = true;
  Log::Info(std::string("video driver: ") + SDL_GetCurrentVideoDriver());
  // A portrait window taller than the screen would hide the bottom bar.
  SDL_Rect area{0, 0, 0, 0};
  // A zero area makes FitWindow keep the size asked for.
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) area = {0, 0, 0, 0};
  const WindowSize size = FitWindow(o.width, o.height, area.w, area.h);
  d->window_ =
      SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!d->window_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  d->backend_ = SdlBackend::ForWindow(d->window_, o.vsync, error);
  if (!d->backend_) return nullptr;
  // SDL may start with text input on. textInput_ starts false and PumpEvents acts only on a
  // change, so the two must agree from the beginning.
  SDL_StopTextInput();
  return d;
}

Display::~Display() {
  // The order matters: the backend draws into the window, and the window needs the video
  // subsystem.
  backend_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (eventsInitialised_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

ui::ScreenInfo Display::screen() const {
  return ui::ScreenInfo::Full(backend_->width(), backend_->height());
}

// Mouse positions come in window units, which on a high-density display are larger than pixels.
// With a 540 x 1260 window and a 1080 x 2520 backend, (100, 200) becomes (200, 2120).
ui::Vec2 Display::MousePoint(int x, int y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = static_cast<float>(backend_->width()) / static_cast<float>(ww > 0 ? ww : 1);
  float sy = static_cast<float>(backend_->height()) / static_cast<float>(wh > 0 ? wh : 1);
  return {x * sx, backend_->height() - y * sy};
}

int Display::FingerId(int64_t sdlFinger, bool create) {
  auto it = fingers_.find(sdlFinger);
  if (it != fingers_.end()) return it->second;
  // A move or lift whose press was not recorded, for instance because there was no event system at
  // the time; Handle drops negative ids.
  if (!create) return -2;
  // The lowest id no finger holds, as touch ids are on phones.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& kv) { return kv.second == id; }))
    ++id;
  fingers_[sdlFinger] = id;
  return id;
}

void Display::PumpEvents(Engine& engine, ui::EventSystem* events) {
  if (events) {
    ui::ScreenInfo s = screen();
    if (!(events->screen() == s)) events->SetScreen(s);
  }
  SDL_Event e;
  if (!window_) {
    if (!eventsInitialised_) return;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) engine.Quit();
    return;
  }
  while (SDL_PollEvent(&e)) Handle(e, engine, events);
  const bool saverWanted = !engine.screenNeverSleeps();
  // Compared first, so that SDL is called only when the state has to change.
  if ((SDL_IsScreenSaverEnabled() == SDL_TRUE) != saverWanted)
    saverWanted ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
  if (events && events->textInputActive() != textInput_) {
    textInput_ = events->textInputActive();
    if (textInput_) {
      ui::Rect a = events->textInputArea();
      // yMax is the upper edge: at height 2520 a yMax of 800 becomes a top of 1720.
      SDL_Rect r{static_cast<int>(a.x), static_cast<int>(backend_->height() - a.yMax()),
                 static_cast<int>(a.width), static_cast<int>(a.height)};
      SDL_SetTextInputRect(&r);
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
}

void Display::WaitForEvent(double seconds) {
  // Rounded up, so that a wait of 0.2 ms is 1 ms and not 0, which would keep an idle loop
  // spinning.
  const int ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000));
  // With a null event SDL leaves what it finds in the queue, for the next PumpEvents to deliver.
  if (window_)
    SDL_WaitEventTimeout(nullptr, ms);
  else if (ms > 0)
    SDL_Delay(static_cast<Uint32>(ms));
}

void Display::Handle(const SDL_Event& e, Engine& engine, ui::EventSystem* events) {
  constexpr int kMouse = ui::EventSystem::kMousePointerId;
  switch (e.type) {
    case SDL_QUIT:
      engine.Quit();
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      engine.Pause(true);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      engine.Pause(false);
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.Focus(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.Focus(false);
      // A minimised window is the desktop's app in the background.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.Pause(true);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine.Pause(false);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && events) events->SetScreen(screen());
      // What the window showed may be gone: the next frame is drawn even if unchanged.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESTORED)
        backend_->MarkLost();
      return;
    default:
      break;
  }
  // The cases above matter to the engine even without a UI; those below are only for the event
  // system.
  if (!events) return;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Events that SDL made from a touch are skipped, since the finger cases already deliver that
      // touch.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        events->PointerDown(kMouse, MousePoint(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        events->PointerUp(kMouse, MousePoint(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        events->PointerMove(kMouse, MousePoint(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // A flipped wheel reports its deltas negated; this turns them back.
      float k = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      events->Scroll(MousePoint(x, y), {e.wheel.preciseX * k, e.wheel.preciseY * k});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window, so no window size is needed: y = 0.25 at
      // height 2520 gives 1890.
      ui::Vec2 p{e.tfinger.x * backend_->width(), (1 - e.tfinger.y) * backend_->height()};
      int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        events->PointerDown(id, p);
      } else if (e.type == SDL_FINGERMOTION) {
        events->PointerMove(id, p);
      } else {
        events->PointerUp(id, p);
        // Frees the id for the next press; until then other fingers keep theirs.
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_KEYDOWN: {
      SDL_Keycode k = e.key.keysym.sym;
      bool repeat = e.key.repeat != 0;
      if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
        events->KeyDown(ui::Key::Back, repeat);
      } else if (k == SDLK_BACKSPACE) {
        events->KeyDown(ui::Key::Backspace, repeat);
      } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
        events->KeyDown(ui::Key::Return, repeat);
      } else if (k == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
        char* clip = SDL_GetClipboardText();
        if (clip) {
          events->TextInput(clip);
          // SDL returns a copy that the caller has to free.
          SDL_free(clip);
        }
      }
      break;
    }
    case SDL_TEXTINPUT:
      events->TextInput(e.text.text);
      break;
    default:
      break;
  }
}

}  // namespace eng::render
