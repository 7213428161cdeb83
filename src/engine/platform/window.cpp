/*
 * Runs the engine in an SDL window. RunInWindow starts the video, the engine and the window in
 * that order, lets the game set itself up, and leaves the rest to Window::Run, which waits until a
 * frame is due, measures the window, takes the queued events, then steps and draws. In the
 * background it makes no frames and sleeps until an event comes. A failure travels as an exception
 * to RunInWindow, which logs it once window and engine are gone, then shows it in a message box or
 * in a second, small engine.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <random>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/platform/counters.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/platform/window_input.h"
#include "engine/render/renderer.h"
#include "engine/ui/failure_notice.h"

namespace sf {
namespace {

using Clock = FramePacer::Clock;

constexpr Vec2 kShape{16, 9};
constexpr glm::ivec2 kSmallestSize{640, 360};
constexpr float kShareOfDesktop = 0.8f;

// SDL's text is copied into the exception here, before unwinding reaches SDL_Quit.
[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

std::filesystem::path UserDataFolder(const std::string& title) {
  // SDL creates the folder if need be and leaves the string for the caller to free.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", title.c_str()), SDL_free);
  if (!folder) Fail("There is no folder to save the game in");
  return folder.get();
}

/// The system's video, from its start to its end.
struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Were SDL to make mouse events from touches, or touches from the mouse, FeedInput would get
    // the same press twice under two numbers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");
    // Lacking a display, SDL falls back on one that nobody can see.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      // Whoever names a driver by the hint may still run offscreen.
      throw std::runtime_error("There is no display to open a window on.");
    }
  }
  // Callers declare their Video first, so this runs after the window and the engine are gone.
  ~Video() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const std::string& title) {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A usable desktop of 1920x1040 gives min(120, 115.6) * 0.8 = 92.4, rounded to 92, and so a
  // window of 1472x828. Rounding the unit rather than the sides keeps the shape exact.
  const float unit = std::min(desktop.w / kShape.x, desktop.h / kShape.y) * kShareOfDesktop;
  const glm::ivec2 size = glm::max(glm::ivec2(kShape * std::round(unit)), kSmallestSize);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("The window cannot be opened");
  SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  return window;
}

/// Shows an engine on the screen, feeds it the player's input, and makes its frames.
class Window {
 public:
  Window(const std::string& title, Engine& engine) : engine_(engine), window_(OpenWindow(title), SDL_DestroyWindow) {
    Device& device = Service<Device>();
    device.hasWindow = true;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &device.dotsPerInch, nullptr, nullptr);
    Measure();
  }

  void Run() {
    while (!engine_.IsQuitRequested()) {
      if (inBackground_) {
        // Given no event to fill, SDL leaves the one that woke it in the queue for the loop below.
        SDL_WaitEvent(nullptr);
      } else {
        std::this_thread::sleep_until(pacer_.Due());
      }
      // Comes before the events, whose positions are scaled by these sizes.
      Measure();
      for (SDL_Event event; SDL_PollEvent(&event);) Receive(event);
      // Asked again, because the events just taken may have changed it.
      if (!inBackground_) MakeFrame();
    }
  }

 private:
  void Measure() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    SDL_GetWindowSizeInPixels(window_.get(), &pixels.x, &pixels.y);
    // Never below 1, as FeedInput divides by this size and Camera by the Screen's height.
    size_ = glm::max(points, 1);
    Service<Screen>().size = glm::max(pixels, 1);
  }

  void Receive(const SDL_Event& event) {
    FeedInput(event, size_);
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: return engine_.RequestQuit();
      case SDL_APP_WILLENTERBACKGROUND: return SetInBackground(true);
      case SDL_APP_DIDENTERFOREGROUND: return SetInBackground(false);
      case SDL_WINDOWEVENT:
        // The flags tell how the window stands now, whichever window event came; SetInBackground
        // ignores what is no change.
        return SetInBackground(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    }
  }

  void SetInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    Service<Input>().CancelTouches();
    Service<Audio>().SetSuspended(inBackground);
    engine_.SetPaused(inBackground);
    // Otherwise the time spent away would count as one long frame.
    lastFrame_ = Clock::now();
    pacer_ = FramePacer(lastFrame_);
  }

  void MakeFrame() {
    const Clock::time_point start = Clock::now();
    for (int steps = pacer_.TakeSteps(start); steps > 0; --steps) engine_.Step();
    renderer_.BuildFrame();
    FrameCounters& counters = Service<FrameCounters>();
    // Taken before Present, whose time is left out.
    counters.mainThreadSeconds = SecondsBetween(start, Clock::now());
    // Measured from start to start: frames begun at 100 ms and 116 ms give 0.016.
    counters.frameSeconds = SecondsBetween(std::exchange(lastFrame_, start), start);
    renderer_.Present();

    const bool wantsText = Service<Input>().wantsText;
    // SDL is called only when the wish and its state differ, not in every frame.
    if (wantsText != static_cast<bool>(SDL_IsTextInputActive())) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  Engine& engine_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  // Declared after window_, so it is made once the window is open and destroyed before that
  // closes.
  Renderer renderer_{window_.get()};
  Vec2 size_;  // in the mouse's points
  Clock::time_point lastFrame_ = Clock::now();
  FramePacer pacer_{lastFrame_};
  bool inBackground_ = false;
};

/// Not every desktop has a message box to offer; there, the message gets a window of the engine's own.
void ShowFailure(const std::string& heading, const std::string& message) {
  // Works without a Video, which has ended by the time RunInWindow calls this.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, heading.c_str(), message.c_str(), nullptr) == 0) return;
  try {
    const Video video;
    Engine engine;
    Window window(heading, engine);
    Scene().Add<FailureNotice>(heading, message);
    window.Run();
  } catch (const std::exception&) {
    // Nothing can be shown at all, and the log has the message.
  }
}

}  // namespace

int RunInWindow(const std::string& title, const std::function<void(Engine&)>& start) {
  try {
    const Video video;
    const std::filesystem::path home = UserDataFolder(title);
    Engine engine({.homeFolder = home, .cloudFolder = home / "cloud", .seed = std::random_device()()});
    Prefs();  // a store that cannot be used is reported before any window shows
    Window window(title, engine);
    Service<Audio>().OpenDevice();
    start(engine);
    window.Run();
    engine.SetPaused(true);  // saves while a failure can still be shown
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Logged first, since ShowFailure may find no way to show it.
    Log::Error("{}", error.what());
    ShowFailure(title + " has to stop", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace sf
