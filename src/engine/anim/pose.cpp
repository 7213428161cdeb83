#include "engine/anim/pose.h"

#include <bit>

#include "engine/core/hash.h"
#include "engine/core/time.h"

namespace sf {

namespace {

/// `reached` is the row of the moment that the time falls after.
template <class Count>
void ApplyKeys(const SkeletonData::Animation& animation, float time, const Count* reached, Pose& pose) {
  using Keyed = SkeletonData::Keyed;
  animation.EachList([&](auto keyed, const auto& list) {
    const auto value = ValueAt(list.keys, time, *reached++);
    if constexpr (keyed == Keyed::Rotation) {
      pose.bones[list.index].rotation += value;
    } else if constexpr (keyed == Keyed::Move) {
      pose.bones[list.index].position += value;
    } else if constexpr (keyed == Keyed::Scale) {
      pose.bones[list.index].scale *= value;
    } else {
      pose.slots[list.index] = value;
    }
  });
}

/// The turn by `degrees` the shorter way round, from -180 to 180. Most turns are that short already, and are left as
/// they are without the cost of a remainder.
float ShorterTurn(float degrees) { return std::abs(degrees) <= 180 ? degrees : std::remainder(degrees, 360.0f); }

}  // namespace

void ApplyAnimation(const SkeletonData::Animation& animation, float time, Pose& pose) {
  const size_t row = Reached(animation.moments, time) * animation.Lists();
  std::visit([&](const auto& reached) { ApplyKeys(animation, time, reached.data() + row, pose); }, animation.reached);
}

void BlendBack(const Pose& earlier, float weight, Pose& pose) {
  for (size_t i = 0; i < pose.bones.size(); ++i) {
    BonePose& bone = pose.bones[i];
    bone.position = Lerp(bone.position, earlier.bones[i].position, weight);
    bone.rotation += ShorterTurn(earlier.bones[i].rotation - bone.rotation) * weight;
    bone.scale = Lerp(bone.scale, earlier.bones[i].scale, weight);
  }
  for (size_t i = 0; i < pose.slots.size(); ++i) pose.slots[i] = Lerp(pose.slots[i], earlier.slots[i], weight);
}

void PlaceBones(const SkeletonData& data, const Pose& pose, std::vector<Transform>& placed) {
  const Transform toUnits = Transform::From({}, 0, Vec2(1 / data.pixelsPerUnit));
  placed.resize(pose.bones.size());
  for (size_t i = 0; i < placed.size(); ++i) {
    const BonePose& bone = pose.bones[i];
    const SkeletonData::Bone& shape = data.bones[i];
    const Transform& parent = shape.parent == SkeletonData::kNone ? toUnits : placed[shape.parent];
    // A bone turned as it was set up keeps the turn worked out for that. A pose works each bone's turn out here, once,
    // where applying keys and blending may each change the rotation.
    const Vec2 turn = bone.rotation == data.setUp.bones[i].rotation ? shape.turn : Turn(bone.rotation);
    placed[i] = parent * Transform::Turned(bone.position, turn, bone.scale);
  }
}

inline PoseShelf::Key PoseShelf::KeyOf(const Moment& moment) {
  const auto mix = [](size_t seed, size_t value) {
    return seed ^ (value + kGoldenRatio64 + (seed << 6) + (seed >> 2));
  };
  const size_t hash = mix(mix(std::hash<const void*>()(moment.data), std::hash<const void*>()(moment.animation)),
                          std::hash<uint32_t>()(moment.time));
  // The high half of a product depends on all of the hash, where the first place takes its low bits.
  const auto tag = static_cast<uint32_t>((hash * kGoldenRatio64) >> 32);
  return {hash % (kPlaces - kReach + 1), tag | 1};
}

void PoseShelf::EndFrame() {
  const int64_t frame = Time::Frame();
  if (frame - sweptAt_ < kKeptFrames) return;
  sweptAt_ = frame;
  // A skeleton that still stands in a pose let go keeps it.
  for (size_t at = 0; at < places_.size(); ++at) {
    if (lastFrames_[at] >= frame - kKeptFrames) continue;
    tags_[at] = 0;
    lastFrames_[at] = kNever;
    places_[at] = {};
  }
}

SharedPose PoseShelf::Find(const SkeletonData& data, const SkeletonData::Animation* animation, float time) {
  const int64_t frame = Time::Frame();
  const Moment moment{&data, animation, std::bit_cast<uint32_t>(time)};
  const auto [first, tag] = KeyOf(moment);
  const size_t end = first + kReach;
  // It is looked for among a few places; failing that, it takes the one of them that was stood in longest ago.
  for (size_t at = first; at < end; ++at) {
    // The figure and its animations stay as they are for as long as the shelf does, and so does a pose of them.
    if (tags_[at] == tag && places_[at].moment.Is(moment)) {
      lastFrames_[at] = frame;
      return places_[at].pose;
    }
  }
  size_t oldest = first;
  int64_t oldestFrame = lastFrames_[first];
  for (size_t at = first + 1; at < end; ++at) {
    if (lastFrames_[at] < oldestFrame) oldestFrame = lastFrames_[oldest = at];
  }

  Place& place = places_[oldest];
  tags_[oldest] = tag;
  lastFrames_[oldest] = frame;
  // A pose that someone still stands in stays theirs, and the place gets a new one.
  UniquePose pose = std::move(place.pose).Reclaim();
  place.moment = moment;
  scratch_ = data.setUp;
  if (animation) ApplyAnimation(*animation, time, scratch_);
  PlaceBones(data, scratch_, pose->bones);
  // The scratch pose's slots are handed over whole, and it gets the place's old ones to work in next time.
  std::swap(pose->slots, scratch_.slots);
  place.pose = std::move(pose);
  return place.pose;
}

}  // namespace sf
