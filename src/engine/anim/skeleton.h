#pragma once

#include "engine/core/node.h"

namespace sf {

/// A figure of assets/skeletons: bones that carry pictures, moved by one animation at a time. Its clock and events run
/// with the frames; it is posed only when it is drawn or asked for a bone. Callbacks may start animations, change the
/// data, or end the skeleton or its owner.
class Skeleton : public Node {
 public:
  explicit Skeleton(std::string_view data = {});
  ~Skeleton() override;

  /// Multiplies the track's time scale.
  float timeScale = 1;
  /// Ignores the game's time scale.
  bool realTime = false;
  /// Multiplies the attachments that are marked as tinted; `color` multiplies all.
  Color tint;
  /// How long one animation takes to blend into the next.
  float crossFadeSeconds = 0.1f;
  /// Each event of the animation, once in every pass, however long the step.
  Signal<std::string> onEvent;

  /// Swaps the figure. Skins and animation are cleared.
  void SetData(std::string_view data);
  const std::string& DataName() const;

  /// Wears "default" and then these, each over the ones before.
  void SetSkins(const std::vector<std::string>& skins);
  void SetSkin(std::string skin) { SetSkins({std::move(skin)}); }
  const std::vector<std::string>& Skins() const;
  bool HasSkin(std::string_view skin) const;

  /// Plays once from the start, at track speed 1, and holds the last pose. `onComplete` is called at the natural end
  /// only: it is dropped if the animation is replaced. A missing animation is reported, and completes in the next
  /// frame.
  void Play(std::string_view animation, Action onComplete = {});
  /// Plays round and round; `onPass` is called at the end of each pass. Asking for the loop that is playing does not
  /// restart it or change its speed, and only replaces `onPass`.
  void Loop(std::string_view animation, Action onPass = {});
  /// Plays `intro` and then loops `loop`.
  void PlayThenLoop(std::string_view intro, std::string loop);
  /// Back to the set-up pose, with no animation and no fade.
  void Stop();

  /// The last one asked for, even if it has ended; empty if none.
  const std::string& CurrentAnimation() const;
  bool IsPlaying() const;
  bool HasAnimation(std::string_view animation) const;
  float Duration(std::string_view animation) const;
  std::vector<std::string> AnimationNames() const;
  std::vector<std::string> SkinNames() const;

  /// The speed of the current animation alone.
  void SetTrackTimeScale(float speed);
  float TrackTimeScale() const;
  /// Seconds into the current pass. Setting it fires no events and ends a cross-fade.
  float TrackTime() const;
  void SetTrackTime(float seconds);

  bool HasBone(std::string_view bone) const;
  /// A bone in its present pose, in this node's space and units.
  Transform BoneTransform(std::string_view bone) const;
  Vec2 BoneWorldPosition(std::string_view bone) const { return WorldTransform() * BoneTransform(bone).origin; }
  /// Around the pictures of the present pose, in this node's space.
  Rect Bounds() const;

 protected:
  void Draw(Painter& painter) const override;
  void Update() override;
  void OnDisable() override;

 private:
  void Begin(std::string_view animation, bool loop, Action callback);
  /// False if none is due.
  bool FireNextEvent();
  void FinishPass();

  struct State;
  std::unique_ptr<State> state_;
};

/// A child of a Skeleton that rides on one of its bones, and carries its own children along.
class BoneFollower : public Node {
 public:
  explicit BoneFollower(std::string bone, bool followRotation = false)
      : bone_(std::move(bone)), followRotation_(followRotation) {}

  Transform LocalTransform() const override;

 private:
  std::string bone_;
  bool followRotation_;
};

/// Warms up the pictures that a mix of skins of a skeleton file shows (see PictureWarmUp), for a figure drawn at about
/// so many screen pixels to a unit.
void WarmUpSkins(std::string_view data, const std::vector<std::string>& skins, float screenPixelsPerUnit);

}  // namespace sf
