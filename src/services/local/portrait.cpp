/*
 * Draws a profile picture by filling an SVG template with colours and a hat picked by user id.
 * Nothing is stored: the same id and side give the same drawing each time.
 */
#include "services/local/portrait.h"

#include <fmt/format.h>

#include <array>

namespace sf {
namespace {

constexpr std::array kSkies{"#6cc4ff", "#9be15d", "#ffd45e", "#f7a8ff", "#ff9a76", "#7fe3d2", "#bdb3dd"};
constexpr std::array kCloths{"#e2493f", "#2f7de1", "#8a56d6", "#2a9a4a", "#f08a24"};
constexpr std::array kHats{"M33 52Q33 22 64 22Q95 22 95 52ZM58 22V12H70V22Z",          // helmet
                           "M36 44L32 16L50 28L64 10L78 28L96 16L92 44Z",              // crown
                           "M22 48Q40 40 44 36L70 6L84 36Q90 42 106 48Q64 56 22 48Z",  // pointed hat
                           "M34 40H94L96 52H32ZM94 44L112 34L110 56Z"};                // headband

// The viewBox stays at 128 units whatever the side, so the shapes scale with the picture. Clothes
// and hat share one colour.
constexpr char kPicture[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 128 128">
<rect width="128" height="128" rx="18" fill="{1}"/><circle cx="64" cy="62" r="52" fill="#fff" opacity="0.3"/>
<g stroke="#1b1626" stroke-width="5" stroke-linejoin="round">
<path d="M24 125Q26 92 64 92Q102 92 104 125Z" fill="{2}"/><circle cx="64" cy="62" r="30" fill="#2b2440"/>
<path d="{3}" fill="{2}"/></g>
<ellipse cx="53" cy="67" rx="5" ry="7" fill="#fff"/><ellipse cx="75" cy="67" rx="5" ry="7" fill="#fff"/></svg>)";

}  // namespace

Image Portrait(int64_t userId, int side) {
  // User 9 gets sky 2, cloth 4 and hat 1, the remainders by 7, 5 and 4. These sizes share no
  // factor, so a combination returns only after 140 ids.
  const auto pick = [&](const auto& choices) { return choices[static_cast<uint64_t>(userId) % choices.size()]; };
  return Image::FromBytes(fmt::format("portrait {} {}", userId, side),
                          fmt::format(kPicture, side, pick(kSkies), pick(kCloths), pick(kHats)));
}

}  // namespace sf
