#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/anim/keyframe.h"
#include "engine/render/painter.h"

namespace sf {

/// A bone against its parent, in pixels.
struct BonePose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

/// How all bones stand and all slots are coloured at one moment.
struct Pose {
  std::vector<BonePose> bones;
  std::vector<Color> slots;
};

/// A file of assets/skeletons with all that it includes, as docs/assets.md describes it. Bones and slots refer to each
/// other by index.
struct SkeletonData {
  static constexpr std::string_view kKind = "skeleton";
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent;
    /// The most that any animation takes it from the figure's origin, and enlarges what it carries.
    float reach = 0;
    float stretch = 1;
    /// The Turn of its set-up rotation, which most poses leave some bones in.
    Vec2 turn{1, 0};
  };
  struct Slot {
    std::string name;
    int bone;
    Blend blend;
  };
  struct Attachment {
    int slot;
    /// Empty leaves the slot empty.
    std::string image;
    Transform placement;
    Color color;
    bool tinted = false;
  };
  struct Skin {
    std::vector<Attachment> attachments;
    Color wash;
  };
  /// The keys of one of a bone's or a slot's values, never empty.
  template <class T>
  struct Keys {
    /// The bone's or the slot's.
    int index;
    std::vector<Keyframe<T>> keys;
  };
  struct Event {
    float time;
    std::string name;
  };
  /// What a list of keys changes: a bone's rotation, position or scale, or a slot's colour.
  enum class Keyed { Rotation, Move, Scale, Slot };
  /// Tells a visitor of the lists of keys what the list it is handed changes, as a type, so that it chooses what to do
  /// at compile time.
  template <Keyed kind>
  using KeyedAs = std::integral_constant<Keyed, kind>;

  struct Animation {
    float duration = 0;
    /// Each time at which one of its keys stands, in order. A pose finds where its time falls among them once, and
    /// each list of keys knows from there which of its keys lead to that time.
    std::vector<float> moments;
    /// By what they key, so that posing runs through each list without asking which keys a bone has.
    std::vector<Keys<float>> rotations;
    std::vector<Keys<Vec2>> moves;
    std::vector<Keys<Vec2>> scales;
    std::vector<Keys<Color>> slots;
    /// How many of each list's keys stand at or before a moment: a row for no moment yet and one for each moment, with
    /// a place in each for every list, in the order of EachList. A pose reads one row, from one end to the other. The
    /// counts take a byte each unless a list has more keys than a byte can count.
    std::variant<std::vector<uint8_t>, std::vector<uint16_t>> reached;
    std::vector<Event> events;

    size_t Lists() const { return rotations.size() + moves.size() + scales.size() + slots.size(); }
    /// Calls `visit(KeyedAs<kind>(), list)` for each list of keys, in the order of a row of `reached`. Loading fills
    /// the rows, and posing reads them, through this alone, so that the two cannot take the lists in different orders.
    template <class Visit>
    void EachList(const Visit& visit) const {
      for (const Keys<float>& list : rotations) visit(KeyedAs<Keyed::Rotation>(), list);
      for (const Keys<Vec2>& list : moves) visit(KeyedAs<Keyed::Move>(), list);
      for (const Keys<Vec2>& list : scales) visit(KeyedAs<Keyed::Scale>(), list);
      for (const Keys<Color>& list : slots) visit(KeyedAs<Keyed::Slot>(), list);
    }
  };

  static SkeletonData Load(const std::string& name);
  /// Throws a FileError that names the file at fault, which may be an included one.
  static SkeletonData Read(const std::filesystem::path& folder, const std::string& name);

  /// kNone if there is no such bone.
  int BoneIndex(std::string_view name) const;

  float pixelsPerUnit = kPixelsPerUnit;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  Pose setUp;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace sf
