#include "engine/anim/skeleton.h"

#include "engine/anim/outfit.h"
#include "engine/anim/pose.h"
#include "engine/core/engine.h"
#include "engine/render/asset_cache.h"
#include "engine/render/warm_up.h"

namespace sf {
namespace {

const SkeletonData& NoData() {
  static const SkeletonData kEmpty;
  return kEmpty;
}

/// The animation that was last asked for, and how far it has come.
struct Track {
  std::string name;
  const SkeletonData::Animation* animation = nullptr;
  bool playing = false;
  bool loop = false;
  float speed = 1;
  /// Passes the duration only while the rest of a step is still to be worked off.
  double time = 0;
  size_t nextEvent = 0;
  Action callback;
  /// Keeps a callback from a pooled owner's earlier life from running in the next.
  std::optional<Lease> lease;

  float Duration() const { return animation ? animation->duration : 0; }
};

std::vector<std::string> KeysOf(const auto& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

}  // namespace

struct Skeleton::State {
  /// Brings `placed` up to the track's time. Out of a cross-fade, the pose is one that others of the figure may share.
  void Refresh() {
    if (std::exchange(posed, true)) return;
    PoseShelf& shelf = Service<PoseShelf>();
    if (fadeLeft <= 0) {
      placed = shelf.Find(*data, track.animation, TrackTime());
      // The pose it faded from goes with the fade: most of a crowd is not fading at any one time.
      if (!fadeFrom.bones.empty()) fadeFrom = {};
      return;
    }
    // A fading figure stands in a pose of its own. Once it has one, nobody else holds it, and each frame of the fade
    // works it out anew in the same storage.
    UniquePose own = std::move(placed).Reclaim();
    Pose& pose = shelf.Scratch();
    PoseNow(pose);
    std::swap(own->slots, pose.slots);
    PlaceBones(*data, pose, own->bones);
    placed = std::move(own);
  }

  /// The pose at the track's time, with what is left of a cross-fade.
  void PoseNow(Pose& pose) const {
    pose = data->setUp;
    if (track.animation) ApplyAnimation(*track.animation, TrackTime(), pose);
    if (fadeLeft > 0) BlendBack(fadeFrom, fadeLeft / fadeSeconds, pose);
  }

  float TrackTime() const { return std::min<float>(track.time, track.Duration()); }

  /// Whatever the old track was still to report is void from here on.
  void Jump() {
    ++jumps;
    fadeLeft = 0;
    posed = false;
  }

  void ReportAbsent(std::string_view kind, std::string_view name) const {
    ReportMissing(kind, fmt::format("{}: {}", dataName, name));
  }

  const SkeletonData* data = &NoData();
  std::string dataName;
  std::vector<std::string> skins;
  const Outfit* outfit = nullptr;

  Track track;
  uint32_t jumps = 0;
  /// Whether a frame has passed since it was last hidden: there is no fading from a pose that nobody saw.
  bool seen = false;
  Pose fadeFrom;
  float fadeSeconds = 0;
  float fadeLeft = 0;

  bool posed = false;
  SharedPose placed;
};

Skeleton::Skeleton(std::string_view data) : state_(std::make_unique<State>()) { SetData(data); }
Skeleton::~Skeleton() = default;

void Skeleton::SetData(std::string_view data) {
  const SkeletonData* found = data.empty() ? nullptr : Service<AssetCache<SkeletonData>>().Find(data);
  state_->data = found ? found : &NoData();
  state_->dataName = data;
  state_->skins.clear();
  state_->outfit = &Service<Wardrobe>().Find(*state_->data, {});
  Stop();
}

const std::string& Skeleton::DataName() const { return state_->dataName; }

void Skeleton::SetSkins(const std::vector<std::string>& skins) {
  if (skins == state_->skins) return;
  for (const std::string& skin : skins) {
    if (!HasSkin(skin) && !skin.empty() && skin != "default") state_->ReportAbsent("skin", skin);
  }
  state_->skins = skins;
  state_->outfit = &Service<Wardrobe>().Find(*state_->data, skins);
}

const std::vector<std::string>& Skeleton::Skins() const { return state_->skins; }
bool Skeleton::HasSkin(std::string_view skin) const { return state_->data->skins.contains(skin); }
std::vector<std::string> Skeleton::SkinNames() const { return KeysOf(state_->data->skins); }

void Skeleton::Begin(std::string_view animation, bool loop, Action callback) {
  State& state = *state_;
  const auto found = state.data->animations.find(animation);
  const bool known = found != state.data->animations.end();
  if (!known) state.ReportAbsent("animation", animation);

  const bool fade = state.seen && state.track.animation && crossFadeSeconds > 0;
  if (fade) {
    Pose& now = Service<PoseShelf>().Scratch();
    state.PoseNow(now);
    state.fadeFrom = now;
  }
  state.Jump();
  if (fade) state.fadeLeft = state.fadeSeconds = crossFadeSeconds;
  state.track = {.name = std::string(animation),
                 .animation = known ? &found->second : nullptr,
                 .playing = true,
                 .loop = loop,
                 .callback = std::move(callback),
                 .lease = Lease(this, Lease::kDelayedCall)};
}

void Skeleton::Play(std::string_view animation, Action onComplete) { Begin(animation, false, std::move(onComplete)); }

void Skeleton::Loop(std::string_view animation, Action onPass) {
  Track& track = state_->track;
  if (!track.loop || track.name != animation) return Begin(animation, true, std::move(onPass));
  if (onPass) track.lease = Lease(this, Lease::kDelayedCall);
  track.callback = std::move(onPass);
}

void Skeleton::PlayThenLoop(std::string_view intro, std::string loop) {
  Play(intro, [this, loop = std::move(loop)] { Loop(loop); });
}

void Skeleton::Stop() {
  state_->Jump();
  state_->track = {};
}

const std::string& Skeleton::CurrentAnimation() const { return state_->track.name; }
bool Skeleton::IsPlaying() const { return state_->track.playing; }
bool Skeleton::HasAnimation(std::string_view animation) const { return state_->data->animations.contains(animation); }
std::vector<std::string> Skeleton::AnimationNames() const { return KeysOf(state_->data->animations); }

float Skeleton::Duration(std::string_view animation) const {
  const auto found = state_->data->animations.find(animation);
  return found != state_->data->animations.end() ? found->second.duration : 0;
}

void Skeleton::SetTrackTimeScale(float speed) { state_->track.speed = speed; }
float Skeleton::TrackTimeScale() const { return state_->track.speed; }
float Skeleton::TrackTime() const { return state_->TrackTime(); }

void Skeleton::SetTrackTime(float seconds) {
  Track& track = state_->track;
  state_->Jump();
  if (track.Duration() <= 0) return;
  seconds = std::max(seconds, 0.0f);
  track.time = track.loop ? std::fmod(seconds, track.Duration()) : std::min(seconds, track.Duration());
  track.nextEvent =
      std::ranges::count_if(track.animation->events, [&](const auto& event) { return event.time < track.time; });
}

void Skeleton::OnDisable() {
  state_->seen = state_->posed = false;
  state_->placed = {};
  state_->fadeFrom = {};
  state_->fadeLeft = 0;
}

void Skeleton::Update() {
  State& state = *state_;
  Track& track = state.track;
  state.seen = true;
  const float step = (realTime ? Time::kStep : Time::Delta()) * timeScale;
  if (step > 0 && state.fadeLeft > 0) {
    state.fadeLeft -= step;
    state.posed = false;
  }
  if (!track.playing || (track.animation && !(step > 0 && track.speed > 0))) return;
  track.time += step * track.speed;
  state.posed = false;

  // Any callback may replace the track, or hide or end the skeleton; the frame's work then stops short.
  const uint32_t jumps = state.jumps;
  const auto undisturbed = [&] { return state.jumps == jumps && IsActiveInTree(); };
  while (undisturbed()) {
    if (FireNextEvent()) continue;
    if (track.time + Time::kTolerance < track.Duration()) return;
    FinishPass();
    if (!track.loop || track.Duration() <= 0) return;
  }
}

bool Skeleton::FireNextEvent() {
  Track& track = state_->track;
  if (!track.animation || track.nextEvent == track.animation->events.size()) return false;
  const SkeletonData::Event& event = track.animation->events[track.nextEvent];
  if (event.time > track.time + Time::kTolerance) return false;
  ++track.nextEvent;
  onEvent(event.name);
  return true;
}

void Skeleton::FinishPass() {
  Track& track = state_->track;
  // A copy, since the callback may well replace itself.
  const Action callback = track.loop ? track.callback : std::exchange(track.callback, {});
  track.playing = track.loop;
  if (track.loop) {
    track.time = track.Duration() > 0 ? std::max(0.0, track.time - track.Duration()) : 0;
    track.nextEvent = 0;
    state_->posed = false;
  }
  if (callback && track.lease->Owner()) callback();
}

bool Skeleton::HasBone(std::string_view bone) const { return state_->data->BoneIndex(bone) != SkeletonData::kNone; }

Transform Skeleton::BoneTransform(std::string_view bone) const {
  const int index = state_->data->BoneIndex(bone);
  if (index == SkeletonData::kNone) {
    state_->ReportAbsent("bone", bone);
    return {};
  }
  state_->Refresh();
  const Transform& placed = state_->placed->bones[index];
  const float pixelsPerUnit = state_->data->pixelsPerUnit;
  return {placed.xAxis * pixelsPerUnit, placed.yAxis * pixelsPerUnit, placed.origin};
}

Rect Skeleton::Bounds() const {
  state_->Refresh();
  std::optional<Rect> bounds;
  for (const Outfit::Part& part : state_->outfit->parts) {
    if (state_->placed->slots[part.slot].a * part.color.a <= 0) continue;
    const Rect box = (state_->placed->bones[part.bone] * part.placement).Bounds(part.Box());
    bounds = bounds ? Rect{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
  }
  return bounds.value_or(Rect{});
}

void Skeleton::Draw(Painter& painter) const {
  State& state = *state_;
  if (!painter.IsVisible(Rect{}.Grown(state.outfit->reach))) return;
  state.Refresh();
  const PlacedPose& pose = *state.placed;
  // Picked by the part's flag without a branch, which would be guessed wrong at every other part.
  const Color shades[] = {color, color * tint};
  // A figure has a few dozen parts.
  SpriteRoom<32> room(painter);
  for (const Outfit::Part& part : state.outfit->parts) {
    const Color shade = pose.slots[part.slot] * part.color * shades[part.tinted];
    if (shade.a <= 0 || !part.image) continue;
    room.Add(part.image.Data(), pose.bones[part.bone] * part.placement, shade, part.blend, &part.known);
  }
  room.HandOn();
}

Transform BoneFollower::LocalTransform() const {
  const auto* skeleton = dynamic_cast<const Skeleton*>(Parent());
  if (!skeleton) return Node::LocalTransform();
  const Transform bone = skeleton->BoneTransform(bone_);
  return Transform::From(bone.origin, followRotation_ ? AngleOf(bone.xAxis) : 0) * Node::LocalTransform();
}

void WarmUpSkins(std::string_view data, const std::vector<std::string>& skins, float screenPixelsPerUnit) {
  const SkeletonData* found = Service<AssetCache<SkeletonData>>().Find(data);
  if (!found) return;
  for (const Outfit::Part& part : Outfit(*found, skins).parts) {
    const float pixelScale = screenPixelsPerUnit / found->pixelsPerUnit * glm::length(part.placement.xAxis);
    Service<PictureWarmUp>().Add(part.image, pixelScale);
  }
}

}  // namespace sf
