#pragma once

#include "engine/render/text.h"

namespace sf {

inline constexpr Color kInk = Color::Hex(0x1b1626);
inline constexpr Color kPlum = Color::Hex(0x4a3f68);
inline constexpr Color kCream = Color::Hex(0xfbf0d4);
inline constexpr Color kLilac = Color::Hex(0xbdb3dd);
inline constexpr Color kGoldText = Color::Hex(0xffe680);
inline constexpr Color kGemText = Color::Hex(0xf7a8ff);
inline constexpr Color kGreenText = Color::Hex(0x9be15d);
inline constexpr Color kBlueText = Color::Hex(0x6cc4ff);
inline constexpr Color kCyanText = Color::Hex(0x6ff5ff);
inline constexpr Color kRedText = Color::Hex(0xff8a66);
/// Gains and losses written on paper.
inline constexpr Color kGreenInk = Color::Hex(0x2a8a2e);
inline constexpr Color kRedInk = Color::Hex(0xc22f2a);
/// Covers the whole screen.
inline constexpr Color kNight = Color::Hex(0x120e1c);
/// Laid over what lies behind a popup.
inline constexpr Color kDim = Color::Hex(0x120e1c, 0.68f);

/// The game's voice: heavy type with an ink outline, which reads on anything.
inline constexpr TextStyle kOutlinedStyle{.size = 40, .outline = 0.1f, .outlineColor = kInk, .outlineDrop = 0.05f};
inline constexpr TextStyle kHeavyStyle{.size = 38};
inline constexpr TextStyle kBodyStyle{.font = Font::Body, .size = 36, .lineHeight = 1.22f};

/// Sorting orders of the canvases.
namespace Layer {
inline constexpr int kScreen = 0;
inline constexpr int kHud = 10;
inline constexpr int kPopups = 100;
inline constexpr int kCurrency = 200;
inline constexpr int kTutorial = 300;
inline constexpr int kOverlay = 400;
inline constexpr int kServices = 500;
inline constexpr int kTouchFeedback = 600;
}  // namespace Layer

}  // namespace sf
