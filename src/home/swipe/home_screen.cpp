/*
 * Gives a home panel its slide and fade animations, as animator states that the header's methods
 * trigger by name.
 */
#include "home/swipe/home_screen.h"

namespace sf {
namespace {

constexpr float kSlide = 600;
constexpr float kSeconds = 0.25f;

AnimatorState Slide(float fromX, float toX, float fromAlpha, float toAlpha) {
  // Two keys, at 0 and 0.25 s. Equal ends, as in "Disabled" and "Normal", hold the content still.
  return {.tracks = {{.position = {{0, {fromX, 0}, Ease::OutQuad}, {kSeconds, {toX, 0}}},
                      .alpha = {{0, fromAlpha}, {kSeconds, toAlpha}}}}};
}

}  // namespace

HomeScreen::HomeScreen(ui::View content) : animator_(Append(std::move(content))->Add<Animator>()) {
  // Sets the panel's width at once instead of waiting for the first frame.
  Update();
  animator_->AddState("Out Left", Slide(0, -kSlide, 1, 0))
      .AddState("Out Right", Slide(0, kSlide, 1, 0))
      .AddState("In Left", Slide(-kSlide, 0, 0, 1))
      .AddState("In Right", Slide(kSlide, 0, 0, 1))
      .AddState("Appear", Slide(0, 0, 0, 1))
      .AddState("Disabled", Slide(0, 0, 0, 0))
      .AddState("Normal", Slide(0, 0, 1, 1));
}

}  // namespace sf
