#include "engine/anim/pose.h"

namespace sf {

void ApplyAnimation(const SkeletonData::Animation& animation, float time, Pose& pose) {
  for (const SkeletonData::BoneKeys& keys : animation.bones) {
    BonePose& bone = pose.bones[keys.bone];
    if (!keys.rotate.empty()) bone.rotation += ValueAt(keys.rotate, time);
    if (!keys.move.empty()) bone.position += ValueAt(keys.move, time);
    if (!keys.scale.empty()) bone.scale *= ValueAt(keys.scale, time);
  }
  for (const SkeletonData::SlotKeys& keys : animation.slots) pose.slots[keys.slot] = ValueAt(keys.color, time);
}

void BlendBack(const Pose& earlier, float weight, Pose& pose) {
  for (size_t i = 0; i < pose.bones.size(); ++i) {
    BonePose& bone = pose.bones[i];
    bone.position = Lerp(bone.position, earlier.bones[i].position, weight);
    bone.rotation += std::remainder(earlier.bones[i].rotation - bone.rotation, 360.0f) * weight;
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
    const Vec2 turn = bone.rotation == shape.setUpRotation ? shape.setUpTurn : Turn(bone.rotation);
    placed[i] = (shape.parent == SkeletonData::kNone ? toUnits : placed[shape.parent]) *
                Transform::Turned(bone.position, turn, bone.scale);
  }
}

}  // namespace sf
