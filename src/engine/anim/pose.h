#pragma once

#include "engine/anim/skeleton_data.h"

namespace sf {

/// Lays an animation's keys over the set-up pose.
void ApplyAnimation(const SkeletonData::Animation& animation, float time, Pose& pose);

/// Takes `pose` the share `weight` of the way back to `earlier`. Bones turn the shorter way.
void BlendBack(const Pose& earlier, float weight, Pose& pose);

/// Each bone in the skeleton's own space and units.
void PlaceBones(const SkeletonData& data, const Pose& pose, std::vector<Transform>& placed);

}  // namespace sf
