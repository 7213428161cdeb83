#pragma once

#include <limits>
#include <utility>

#include "engine/anim/skeleton_data.h"
#include "engine/core/engine.h"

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

/// A placed pose that one holder alone has, and so may change: a pose is worked out in one of these, and then handed to
/// a SharedPose, which nobody changes.
class UniquePose {
 public:
  UniquePose() : held_(new Held) {}
  UniquePose(UniquePose&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
  UniquePose& operator=(UniquePose other) noexcept {
    std::swap(held_, other.held_);
    return *this;
  }
  ~UniquePose() { delete held_; }

  PlacedPose& operator*() { return held_->pose; }
  PlacedPose* operator->() { return &held_->pose; }

 private:
  friend class SharedPose;
  struct Held {
    PlacedPose pose;
    int holders = 1;
  };
  explicit UniquePose(Held* held) : held_(held) {}

  Held* held_;
};

/// A placed pose that the skeletons standing in it and the shelf hold together; it goes with the last of them. They are
/// all on one thread, so the count of holders is a plain number, where a shared_ptr would make each copy an atomic
/// operation. It is read only: whoever wants to change a pose takes it back as a UniquePose, which is the same pose
/// only if nobody else holds it.
class SharedPose {
 public:
  SharedPose() = default;
  /// Shares a pose that has been worked out.
  SharedPose(UniquePose&& pose) noexcept : held_(std::exchange(pose.held_, nullptr)) {}
  SharedPose(const SharedPose& other) : held_(other.held_) {
    if (held_) ++held_->holders;
  }
  SharedPose(SharedPose&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
  SharedPose& operator=(SharedPose other) noexcept {
    std::swap(held_, other.held_);
    return *this;
  }
  ~SharedPose() {
    if (held_ && --held_->holders == 0) delete held_;
  }

  const PlacedPose& operator*() const { return held_->pose; }
  const PlacedPose* operator->() const { return &held_->pose; }
  explicit operator bool() const { return held_; }

  /// Lets go of the pose, and gives it back to be changed if this was its last holder, with the storage it has; a new
  /// pose if others still stand in it, or if this held none.
  UniquePose Reclaim() && {
    Held* const held = std::exchange(held_, nullptr);
    if (held && held->holders == 1) return UniquePose(held);
    if (held) --held->holders;
    return {};
  }

 private:
  using Held = UniquePose::Held;
  Held* held_ = nullptr;
};

/// The poses that skeletons stood in lately, by figure, animation and moment. A crowd of one kind that walks or fights
/// in step stands in a few poses, and each is worked out once for all of them. Those who started the same animation
/// later pass through the same moments a few frames after the first, and find them still there. The shelf has a fixed
/// number of places, and the pose that nobody stood in for longest gives its place up to the next. One that nobody
/// stood in for a few frames is let go, so that a small battle, or a scene after a big one, holds no more poses than
/// it stands in.
class PoseShelf final : public System {
 public:
  PoseShelf() : tags_(kPlaces), lastFrames_(kPlaces, kNever), places_(kPlaces) {}
  void EndFrame() override;

  /// `data` at `time` into `animation`, or in its set-up pose without one.
  SharedPose Find(const SkeletonData& data, const SkeletonData::Animation* animation, float time);
  /// Room to work out a pose that is not kept. What it holds is valid only until the next Find, which works out its
  /// own poses there.
  Pose& Scratch() { return scratch_; }

 private:
  /// A few times as many as a big battle stands in at once, so that those who started an animation a dozen frames
  /// after the first still find its moments.
  static constexpr size_t kPlaces = 2048;
  /// How many places from the first one a pose may stand in: enough that the one given up was nearly the one that
  /// nobody stood in for longest of all.
  static constexpr size_t kReach = 16;
  /// A pose that nobody stood in for this many frames is let go. A big battle's crowd takes every place over sooner; a
  /// small one would find a few more in poses kept longer, but hold more memory for them.
  static constexpr int64_t kKeptFrames = 16;
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::min() / 2;

  /// A moment is known by the addresses of its figure and animation. That holds because the asset cache, in the same
  /// engine as the shelf, never frees a figure it has handed out, not even one that a later Keep replaces, and nobody
  /// changes one. A cache that freed figures (to unload a scene's, say), or read one anew in place, would hand the
  /// poses of a figure that is gone to another at the same address.
  struct Moment {
    const SkeletonData* data = nullptr;
    const SkeletonData::Animation* animation = nullptr;
    /// The time's bits: only the very same moment gives the very same pose.
    uint32_t time = 0;
    /// All parts are compared, without a branch for each: which part of another moment differs is anyone's guess.
    bool Is(const Moment& other) const {
      return (data == other.data) & (animation == other.animation) & (time == other.time);
    }
  };
  struct Place {
    Moment moment;
    SharedPose pose;
  };
  /// Where a moment's places start, and a tag of it that is never 0.
  struct Key {
    size_t first;
    uint32_t tag;
  };

  static Key KeyOf(const Moment& moment);

  /// A place is kept in three rows, so that a look along a moment's reach reads a line or two of memory for the tags
  /// and, failing them, for the frames, and the moment and the pose only of the place that its tag matches. An empty
  /// place's tag is 0. The last reach ends at the last place, rather than running round to the first.
  std::vector<uint32_t> tags_;
  std::vector<int64_t> lastFrames_;
  std::vector<Place> places_;
  int64_t sweptAt_ = 0;
  Pose scratch_;
};

}  // namespace sf
