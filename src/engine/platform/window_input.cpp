/*
 * Turns SDL events into calls on the Input, with positions in Screen pixels. Fingers and the mouse
 * share Press, Move and Release and are told apart by their number.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/platform/input.h"

namespace sf {
namespace {

/// Fingers are numbered from 0 up.
constexpr int64_t kMouse = -1;

void FeedKey(const SDL_KeyboardEvent& event, Input& input) {
  const SDL_Keycode key = event.keysym.sym;
  // Comes before the repeat check, so a held Backspace is pressed again and again, while Back and
  // Enter count once until they are let go.
  if (key == SDLK_BACKSPACE) input.PressKey(Key::Backspace);
  if (event.repeat) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.PressKey(Key::Back);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.PressKey(Key::Enter);
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 windowSize) {
  Input& input = Service<Input>();
  const Vec2 screen = Service<Screen>().size;
  // SDL gives fingers as shares of the window: 0.25 across a Screen of 2560 pixels is pixel 640.
  const auto finger = [&] { return Vec2(event.tfinger.x, event.tfinger.y) * screen; };
  // In a window 1280 points wide that has 2560 pixels, point 320 is pixel 640.
  const auto mouse = [&](const auto& at) { return Vec2(at.x, at.y) * screen / windowSize; };

  switch (event.type) {
    case SDL_FINGERDOWN: return input.Press(event.tfinger.fingerId, finger());
    case SDL_FINGERMOTION: return input.Move(event.tfinger.fingerId, finger());
    case SDL_FINGERUP: return input.Release(event.tfinger.fingerId, finger());
    case SDL_MOUSEMOTION: return input.Move(kMouse, mouse(event.motion));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.Press(kMouse, mouse(event.button));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.Release(kMouse, mouse(event.button));
      return;
    case SDL_MOUSEWHEEL: return input.Scroll(event.wheel.preciseY);
    case SDL_KEYDOWN: return FeedKey(event.key, input);
    case SDL_TEXTINPUT: return input.Type(event.text.text);
    case SDL_WINDOWEVENT:
      // The release may go to another window once the focus is lost, and the touch would stay
      // down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelTouches();
      return;
  }
}

}  // namespace sf
