#pragma once

#include <filesystem>
#include <memory>

struct SDL_Window;

namespace sf {

/// Draws the running game, the world and then the overlay, and fills in the FrameCounters. It lives no longer than the
/// engine it was made under.
class Renderer {
 public:
  /// Draws into a window. Throws std::runtime_error if it cannot.
  explicit Renderer(SDL_Window* window);
  /// Draws off screen, at the Screen's size; it needs no display.
  Renderer();
  ~Renderer();

  /// Poses and batches a frame, on the processor alone once the atlases hold what it shows.
  void BuildFrame();
  /// Hands the frame that was built to the graphics driver and shows it. Off screen, it waits until the driver has
  /// drawn it.
  void Present();
  /// Builds a frame and writes it as a PNG file.
  void SaveScreenshot(const std::filesystem::path& file);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace sf
