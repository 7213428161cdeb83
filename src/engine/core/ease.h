#pragma once

#include <optional>
#include <string_view>

namespace sf {

/// How a change is spread over its time.
// clang-format off
enum class Ease {
  Linear, Step,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The share of the change that is done at the share `t` of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

/// The ease that is spelt like its enumerator.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace sf
