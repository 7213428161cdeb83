#pragma once

#include <map>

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
    /// Where its picture was last found, for all that wear the outfit.
    mutable KnownRegion known;

    /// The picture's box around its pivot, with y up.
    Rect Box() const;
  };

  /// "default", and then those of `skins` that the data has.
  Outfit(const SkeletonData& data, const std::vector<std::string>& skins);

  /// From back to front.
  std::vector<Part> parts;
  /// No animation takes any part farther than this many units from the origin.
  float reach = 0;
};

/// Keeps one Outfit for each mix, so that a crowd dressed alike is drawn from the same memory.
class Wardrobe {
 public:
  const Outfit& Find(const SkeletonData& data, const std::vector<std::string>& skins) {
    return outfits_[&data].try_emplace(skins, data, skins).first->second;
  }

 private:
  std::map<const SkeletonData*, std::map<std::vector<std::string>, Outfit>> outfits_;
};

}  // namespace sf
