/*
 * Flattens a mix of skins into a list of parts ready to draw, and bounds how far they can reach.
 * Skins are worn in order, so a later one replaces the attachment in a slot, while the washes of
 * all multiply together and colour every part.
 */
#include "engine/anim/outfit.h"

namespace sf {
namespace {

/// Some eases swing past their keys.
constexpr float kOvershoot = 1.25f;

}  // namespace

Rect Outfit::Part::Box() const {
  const Vec2 pivot = image.Pivot();
  // The pivot counts down from the picture's top: a 100 by 60 picture with its pivot at (50, 20)
  // spans (-50, -40) to (50, 20).
  return {{-pivot.x, pivot.y - image.Size().y}, {image.Size().x - pivot.x, pivot.y}};
}

Outfit::Outfit(const SkeletonData& data, const std::vector<std::string>& skins) {
  std::vector<const SkeletonData::Attachment*> worn(data.slots.size());
  Color wash;
  const auto wear = [&](std::string_view name) {
    const auto skin = data.skins.find(name);
    if (skin == data.skins.end()) return;
    for (const SkeletonData::Attachment& attachment : skin->second.attachments) worn[attachment.slot] = &attachment;
    wash = wash * skin->second.wash;
  };
  wear("default");
  for (const std::string& skin : skins) wear(skin);

  for (const SkeletonData::Attachment* attachment : worn) {
    const Image image = attachment ? Image(attachment->image) : Image();
    if (!image) continue;
    const SkeletonData::Slot& slot = data.slots[attachment->slot];
    parts.push_back({image, attachment->slot, slot.bone, attachment->placement, attachment->color * wash, slot.blend,
                     attachment->tinted});

    const Rect box = attachment->placement.Bounds(parts.back().Box());
    const SkeletonData::Bone& bone = data.bones[slot.bone];
    // Takes the farthest the box can lie from the bone: corners (-30, -40) and (20, 10) give (30,
    // 40), a length of 50. Skeleton::Draw skips figures by this reach, so too small a value would
    // make visible ones vanish.
    const float pixels = bone.reach + bone.stretch * glm::length(glm::max(glm::abs(box.min), glm::abs(box.max)));
    reach = std::max(reach, pixels * kOvershoot / data.pixelsPerUnit);
  }
}

}  // namespace sf
