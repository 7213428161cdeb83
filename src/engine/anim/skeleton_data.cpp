/*
 * Turns a named JSON file and its includes into one SkeletonData, with names resolved to indices
 * while reading, so that a name must be defined before it is used. A reader gathers everything
 * into shared data, included files first, then a file's bones, slots, skins and animations in that
 * order. Each animation gets a table of how many keys each list has reached at each key time. Once
 * all files are in, a last pass over the bones works out how far animation can carry and enlarge
 * them.
 */
#include "engine/anim/skeleton_data.h"

#include <fmt/format.h>

#include <limits>
#include <set>

#include "engine/render/asset_json.h"

namespace sf {
namespace {

// A linear search, so of several entries with the same name the first one is found.
template <class Named>
int IndexIn(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found != list.end() ? static_cast<int>(found - list.begin()) : SkeletonData::kNone;
}

// Searches only what has been read so far, and throws rather than let kNone be stored as an index.
int Require(const auto& list, std::string_view kind, const std::string& name) {
  const int index = IndexIn(list, name);
  if (index == SkeletonData::kNone) throw std::invalid_argument(fmt::format("there is no {} \"{}\"", kind, name));
  return index;
}

// Fields left out give the placement that changes nothing: no offset, no turn, scale 1.
BonePose ReadPlacement(const Json& json) {
  return {{json.value("x", 0.0f), json.value("y", 0.0f)},
          json.value("rotation", 0.0f),
          {json.value("scaleX", 1.0f), json.value("scaleY", 1.0f)}};
}

/// Keys of the form `[time, value..., ease]`.
template <class T>
std::vector<Keyframe<T>> ReadKeys(const Json& list) {
  // A Vec2 takes two places after the time, as in `[0.5, 10, 20, ease]`, so its ease stands at 3;
  // any other value takes one, and its ease stands at 2.
  constexpr size_t kEaseAt = std::same_as<T, Vec2> ? 3 : 2;
  std::vector<Keyframe<T>> keys;
  for (const Json& json : list) {
    Keyframe<T> key{json.at(0).get<float>()};
    if constexpr (std::same_as<T, Vec2>) {
      key.value = {json.at(1).get<float>(), json.at(2).get<float>()};
    } else if constexpr (std::same_as<T, Color>) {
      key.value = ReadColor(json.at(1));
    } else {
      key.value = json.at(1).get<T>();
    }
    if (json.size() > kEaseAt) {
      const std::optional<Ease> ease = ParseEase(json.at(kEaseAt).get<std::string>());
      if (!ease) throw std::invalid_argument("unknown ease in the key " + json.dump());
      key.ease = *ease;
    }
    // Two keys may share a time, but none may go back: CountReached does a binary search that
    // relies on this order.
    if (!keys.empty() && key.time < EndOf(keys))
      throw std::invalid_argument("the key " + json.dump() + " is out of order");
    keys.push_back(key);
  }
  return keys;
}

/// How many of `list`'s keys stand at or before each of `moments`, into every `stride`th place of `counts`.
template <class Count>
void CountReached(const auto& list, const std::vector<float>& moments, Count* counts, size_t stride) {
  for (const float moment : moments) {
    // The first key later than the moment, so its index is the count wanted: with keys at 0, 0.5
    // and 1, the moment 0.5 gives 2.
    const auto after = std::ranges::upper_bound(list.keys, moment, {}, [](const auto& key) { return key.time; });
    *counts = static_cast<Count>(after - list.keys.begin());
    counts += stride;
  }
}

/// Gathers the times of all of an animation's keys, and works out for each list of keys how far each time reaches.
void FindMoments(SkeletonData::Animation& animation) {
  std::vector<float>& moments = animation.moments;
  size_t mostKeys = 0;
  animation.EachList([&](auto, const auto& list) {
    if (list.keys.size() > std::numeric_limits<uint16_t>::max())
      throw std::invalid_argument("a list of keys may hold at most 65535");
    for (const auto& key : list.keys) moments.push_back(key.time);
    mostKeys = std::max(mostKeys, list.keys.size());
  });
  // Sorting brings equal times together, which `unique` needs to reduce them to one moment.
  std::ranges::sort(moments);
  moments.erase(std::ranges::unique(moments).begin(), moments.end());
  moments.shrink_to_fit();

  // A count can be as large as the longest list, so 255 keys still fit the bytes that `reached`
  // starts with, and 256 do not.
  if (mostKeys > std::numeric_limits<uint8_t>::max()) animation.reached = std::vector<uint16_t>();
  std::visit(
      [&](auto& reached) {
        const size_t lists = animation.Lists();
        // The zeros stay in the first row, for a time before every moment. With 2 lists and 3
        // moments there are 4 rows of 2, and the second list fills places 3, 5 and 7.
        reached.assign((moments.size() + 1) * lists, 0);
        size_t place = 0;
        animation.EachList(
            [&](auto, const auto& list) { CountReached(list, moments, &reached[lists + place++], lists); });
      },
      animation.reached);
}

/// Gathers a file and those that it includes into one SkeletonData.
class SkeletonReader {
 public:
  explicit SkeletonReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// A file that was met before is passed over, so includes may overlap or form a circle.
  void ReadFile(const std::string& name) {
    // The name goes in before the file is read, so that a circle of includes ends here.
    if (!met_.insert(name).second) return;
    ReadAssetJson(folder_ / (name + ".json"), [this](const Json& json) {
      // Included files come first, so that this one can refer to their bones and slots, override
      // their pixelsPerUnit and replace animations of the same name. A skin of the same name is
      // added to instead.
      for (const Json& included : Member(json, "include")) ReadFile(included.get<std::string>());
      data.pixelsPerUnit = json.value("pixelsPerUnit", data.pixelsPerUnit);
      if (data.pixelsPerUnit <= 0) throw std::invalid_argument("pixelsPerUnit must be above 0");
      for (const Json& bone : Member(json, "bones")) ReadBone(bone);
      for (const Json& slot : Member(json, "slots")) ReadSlot(slot);
      for (const auto& [key, skin] : Member(json, "skins").items()) ReadSkin(skin, data.skins[key]);
      for (const auto& [key, animation] : Member(json, "animations").items()) {
        data.animations[key] = ReadAnimation(animation);
      }
    });
  }

  SkeletonData data;

 private:
  void ReadBone(const Json& json) {
    // The parent must already be listed, so its index is always lower than the child's;
    // MeasureReach depends on that.
    const int parent = json.contains("parent") ? Require(data.bones, "bone", json.at("parent")) : SkeletonData::kNone;
    // Grows in step with `data.bones`, so that one index serves both. The same holds for the slots
    // and their set-up colours.
    const BonePose& setUp = data.setUp.bones.emplace_back(ReadPlacement(json));
    data.bones.push_back({.name = json.at("name"), .parent = parent, .turn = Turn(setUp.rotation)});
  }

  void ReadSlot(const Json& json) {
    const Blend blend = json.value("additive", false) ? Blend::Additive : Blend::Normal;
    data.slots.push_back({json.at("name"), Require(data.bones, "bone", json.at("bone")), blend});
    data.setUp.slots.push_back(ReadColor(Member(json, "color")));
  }

  void ReadSkin(const Json& json, SkeletonData::Skin& skin) const {
    for (const auto& [slot, entry] : json.items()) {
      // Not a slot, but the colour for the skin as a whole.
      if (slot == "*") {
        skin.wash = ReadColor(Member(entry, "color"));
      } else if (entry.is_null()) {
        // An attachment without an image, kept so that the skin can empty the slot.
        skin.attachments.push_back({Require(data.slots, "slot", slot)});
      } else {
        const BonePose place = ReadPlacement(entry);
        skin.attachments.push_back({Require(data.slots, "slot", slot), entry.value("image", ""),
                                    Transform::From(place.position, place.rotation, place.scale),
                                    ReadColor(Member(entry, "color")), entry.value("tinted", false)});
      }
    }
  }

  SkeletonData::Animation ReadAnimation(const Json& json) const {
    SkeletonData::Animation animation;
    float end = 0;
    const auto add = [&end](int index, auto keys, auto& list) {
      end = std::max(end, EndOf(keys));
      // Kept for as long as the figure is, and read in every frame.
      keys.shrink_to_fit();
      // Leaving out empty lists keeps the promise that Keys are never empty, and saves a column in
      // `reached`.
      if (!keys.empty()) list.push_back({index, std::move(keys)});
    };
    for (const auto& [bone, keys] : Member(json, "bones").items()) {
      const int index = Require(data.bones, "bone", bone);
      add(index, ReadKeys<float>(Member(keys, "rotate")), animation.rotations);
      add(index, ReadKeys<Vec2>(Member(keys, "move")), animation.moves);
      add(index, ReadKeys<Vec2>(Member(keys, "scale")), animation.scales);
    }
    for (const auto& [slot, keys] : Member(json, "slots").items()) {
      add(Require(data.slots, "slot", slot), ReadKeys<Color>(Member(keys, "color")), animation.slots);
    }
    for (const Json& event : Member(json, "events")) {
      animation.events.push_back({event.at(0), event.at(1)});
      end = std::max(end, animation.events.back().time);
    }
    // Stable, so that events at the same time keep the order of the file.
    std::ranges::stable_sort(animation.events, {}, &SkeletonData::Event::time);

    // Without a duration of its own, the animation ends with its last key or event.
    animation.duration = json.value("duration", end);
    if (animation.duration < 0) throw std::invalid_argument("a duration cannot be negative");
    // An event later than the end moves onto it: with a duration of 1, one at 1.2 goes to 1. The
    // order survives, as times are only capped.
    for (SkeletonData::Event& event : animation.events) event.time = std::min(event.time, animation.duration);
    FindMoments(animation);
    return animation;
  }

  std::filesystem::path folder_;
  std::set<std::string> met_;
};

// Absolute, because a negative scale mirrors but enlarges just as much.
float LargerPart(Vec2 scale) { return std::max(std::abs(scale.x), std::abs(scale.y)); }

// Takes each bone's largest move and scale over all animations, even if they never occur together.
// Scales start at 1, so keys that shrink a bone do not lower the result.
void MeasureReach(SkeletonData& data) {
  std::vector<float> moves(data.bones.size(), 0);
  std::vector<float> scales(data.bones.size(), 1);
  for (const auto& [name, animation] : data.animations) {
    for (const auto& [bone, keys] : animation.moves) {
      for (const auto& key : keys) moves[bone] = std::max(moves[bone], glm::length(key.value));
    }
    for (const auto& [bone, keys] : animation.scales) {
      for (const auto& key : keys) scales[bone] = std::max(scales[bone], LargerPart(key.value));
    }
  }
  for (size_t i = 0; i < data.bones.size(); ++i) {
    SkeletonData::Bone& bone = data.bones[i];
    const SkeletonData::Bone parent =
        bone.parent == SkeletonData::kNone ? SkeletonData::Bone{} : data.bones[bone.parent];
    // Lengths ignore rotation, and the parent's stretch applies, not the bone's own. If a root has
    // reach 10 and stretch 2, a child set up 5 away with a move key of length 3 gets 10 + 2 * (5 +
    // 3) = 26.
    bone.reach = parent.reach + parent.stretch * (glm::length(data.setUp.bones[i].position) + moves[i]);
    bone.stretch = parent.stretch * LargerPart(data.setUp.bones[i].scale) * scales[i];
  }
}

}  // namespace

SkeletonData SkeletonData::Load(const std::string& name) { return Read(ResourcePath("assets/skeletons"), name); }

SkeletonData SkeletonData::Read(const std::filesystem::path& folder, const std::string& name) {
  SkeletonReader reader(folder);
  reader.ReadFile(name);
  // Waits for the last file, since an including file may animate bones of an included one.
  MeasureReach(reader.data);
  return std::move(reader.data);
}

int SkeletonData::BoneIndex(std::string_view name) const { return IndexIn(bones, name); }

}  // namespace sf
