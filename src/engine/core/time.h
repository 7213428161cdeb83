#pragma once

#include <cstdint>

/// The two clocks of a running game. Both move by whole frames; only game time heeds the time scale.
namespace sf::Time {

inline constexpr int kFramesPerSecond = 60;
/// The real length of every frame.
inline constexpr float kStep = 1.0f / kFramesPerSecond;
/// Lets a wait of a whole number of frames end in that frame, whichever way its sum was rounded.
inline constexpr double kTolerance = 1e-4;

/// The game time that this frame covers.
float Delta();
/// Game seconds since launch.
double Now();
/// Real seconds since launch.
double RealNow();
int64_t Frame();

float Scale();
/// Takes hold with the next frame. At 0, frames go on while game time stands.
void SetScale(float scale);

}  // namespace sf::Time
