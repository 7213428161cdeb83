/*
 * Bends a share of time into a share of change. Only the "In" curve of each family is written out;
 * `Eased` derives the other two forms by mirroring it, relying on the order of the enumeration,
 * and `ParseEase` counts through names in that same order.
 */
#include "engine/core/ease.h"

#include "engine/core/math.h"

namespace sf {
namespace {

// From InSine on, the enumeration holds each family of curves in each of the three forms.
constexpr std::string_view kFamilies[] = {"Sine", "Quad", "Cubic", "Quart", "Expo", "Back", "Elastic", "Bounce"};
constexpr std::string_view kForms[] = {"In", "Out", "InOut"};
constexpr int kFirstCurve = static_cast<int>(Ease::InSine);

// Four pieces of one parabola. As 7.5625 is 2.75 squared, the first reaches 1 at 1 / 2.75, and the
// later ones are raised so that they start and end at 1 too: 0.25 + 0.75 for the second.
float OutBounce(float t) {
  const auto arc = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + height; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Ease family, float t) {
  switch (family) {
    case Ease::InSine: return 1 - std::cos(Radians(90 * t));
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::InBack: return t * t * (2.70158f * t - 1.70158f);
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin(Radians(120 * (10 * t - 10.75f)));
    default: return 1 - OutBounce(1 - t);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  if (ease == Ease::Step) return 0;

  // `OutCubic` has the value 9 and `InSine` 2, so the form is 7 % 3 = 1 and the family is 8,
  // `InCubic`.
  const int form = (static_cast<int>(ease) - kFirstCurve) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return EaseIn(family, t);
  if (form == 1) return 1 - EaseIn(family, 1 - t);
  return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  if (name == "Step") return Ease::Step;
  int index = kFirstCurve;
  for (std::string_view family : kFamilies) {
    for (std::string_view form : kForms) {
      // "InOutSine" also starts with "In", but the rest, "OutSine", is no family, so the search
      // goes on to the right form.
      if (name.starts_with(form) && name.substr(form.size()) == family) return static_cast<Ease>(index);
      ++index;
    }
  }
  return std::nullopt;
}

}  // namespace sf
