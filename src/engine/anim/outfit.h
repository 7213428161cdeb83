#pragma once

#include "engine/anim/skeleton_data.h"

namespace sf {

/// What a skeleton shows in a mix of skins, worked out once when the mix changes.
struct Outfit {
  struct Part {
    Image image;
    int slot;
    int bone;
    Transform placement;
    Color color;
    Blend blend;
    bool tinted;

    /// The picture's box around its pivot, with y up.
    Rect Box() const;
  };

  Outfit() = default;
  /// "default", and then those of `skins` that the data has.
  Outfit(const SkeletonData& data, const std::vector<std::string>& skins);

  /// From back to front.
  std::vector<Part> parts;
  /// No animation takes any part farther than this many units from the origin.
  float reach = 0;
};

}  // namespace sf
