#pragma once

#include <memory>
#include <unordered_map>

#include "engine/anim/skeleton_data.h"

namespace sf {

/// Lays an animation's keys over the set-up pose.
void ApplyAnimation(const SkeletonData::Animation& animation, float time, Pose& pose);

/// Takes `pose` the share `weight` of the way back to `earlier`. Bones turn the shorter way.
void BlendBack(const Pose& earlier, float weight, Pose& pose);

/// Each bone in the skeleton's own space and units.
void PlaceBones(const SkeletonData& data, const Pose& pose, std::vector<Transform>& placed);

/// A pose as it is drawn: each bone in the skeleton's own space and units, and the colour of each slot.
struct PlacedPose {
  std::vector<Transform> bones;
  std::vector<Color> slots;
};

/// The poses that skeletons stood in lately, by figure, animation and moment. A crowd of one kind that walks or fights
/// in step stands in a few poses, and each is worked out once for all of them; one that nobody stood in for a while is
/// let go.
class PoseShelf {
 public:
  /// `data` at `time` into `animation`, or in its set-up pose without one.
  std::shared_ptr<const PlacedPose> Find(const SkeletonData& data, const SkeletonData::Animation* animation,
                                         float time);
  /// Room to work out a pose that is not kept.
  Pose& Scratch() { return scratch_; }

 private:
  /// A pose that nobody stood in for this many frames is let go: a crowd moves on to new ones in every frame, and
  /// what was worked out lately is still at hand in the cache.
  static constexpr int64_t kKeptFrames = 2;
  /// About as many as a big battle lets go of at once.
  static constexpr size_t kMostSpare = 512;

  struct Moment {
    const SkeletonData* data;
    const SkeletonData::Animation* animation;
    /// The time's bits: only the very same moment gives the very same pose.
    uint32_t time;
    bool operator==(const Moment&) const = default;
  };
  struct Hash {
    size_t operator()(const Moment& moment) const;
  };
  struct Kept {
    std::shared_ptr<PlacedPose> pose;
    int64_t lastFrame;
  };

  void LetGoOfOld(int64_t frame);

  std::unordered_map<Moment, Kept, Hash> kept_;
  /// Poses let go of that nobody holds any more, to be filled again.
  std::vector<std::shared_ptr<PlacedPose>> spare_;
  int64_t sweptAt_ = 0;
  Pose scratch_;
};

}  // namespace sf
