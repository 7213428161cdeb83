/*
 * Plays effects, loops, sounds tied to objects, and music through the audio service. Loops are
 * shared by clip name and remember their latest requester; object sounds are kept in a list that
 * LateUpdate moves along and prunes each time it runs. Music is driven by a single task,
 * musicTask_, which either fades between home tracks or plays the game tracks in turn. Each method
 * that starts music stops that task first, since two tasks would fight over the volume and the
 * track.
 */
#include "foundation/audio/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "foundation/settings/setting_data.h"

namespace sf {
namespace {

/// By MusicType.
constexpr std::array kTracks{"home", "combat", "survival", "rush_hour"};
constexpr int kTrackCount = kTracks.size();
constexpr float kMusicVolume = 0.5f;
// At this rate a fade between silence and kMusicVolume takes half a second.
constexpr float kFadePerSecond = 1;
constexpr float kGapBetweenTracks = 0.3f;

Audio& Output() { return Service<Audio>(); }

}  // namespace

// Music starts silent, so the first home track has nothing to fade out and simply fades in.
SoundManager::SoundManager() : Singleton("SoundManager") { Output().SetVolume(AudioGroup::Music, 0); }

SoundManager* SoundManager::Instance() {
  // The first call creates the manager under the persistent node, so callers need no set-up step.
  return Singleton::Instance() ? Singleton::Instance() : Persistent().Add<SoundManager>();
}

void SoundManager::FollowSettings() {
  const auto follow = [this](AudioGroup group, bool isOn, Signal<bool>& changed) {
    // The present setting is applied at once, because the signal only reports later changes.
    Output().SetMuted(group, !isOn);
    changed.Connect(this, [group](bool on) { Output().SetMuted(group, !on); });
  };
  SettingData& settings = *SettingData::Instance();
  follow(AudioGroup::Effects, settings.SOUND(), settings.onChangeSoundValue);
  follow(AudioGroup::Music, settings.MUSIC(), settings.onChangeMusicValue);
}

void SoundManager::PlaySfxRewind(std::string_view clip) { Output().Play(clip, {.maxVoices = 1}); }

void SoundManager::PlaySfxNoRewind(std::string_view clip) {
  // While the clip is still playing, a new request is dropped.
  if (!Output().IsPlaying(clip)) Output().Play(clip);
}

void SoundManager::PlaySfxOverride(std::string_view clip) { Output().Play(clip); }

void SoundManager::PlaySfxLoop(std::string_view clip, int requesterId) {
  if (clip.empty()) return;
  // The second member is true only for a newly inserted clip. If requester 2 asks for a loop that
  // requester 1 started, the sound plays on without a restart, but it now belongs to 2, and a stop
  // from 1 returns false.
  if (loopOwners_.insert_or_assign(std::string(clip), requesterId).second) Output().Play(clip, {.loop = true});
}

bool SoundManager::StopLoopSound(std::string_view clip, int requesterId) {
  const auto loop = loopOwners_.find(clip);
  if (loop == loopOwners_.end() || loop->second != requesterId) return false;
  Output().Stop(clip);
  loopOwners_.erase(loop);
  return true;
}

void SoundManager::AssignSO(Node* object, std::string_view clip, bool loop) {
  if (clip.empty()) return;
  // An object carries one sound at a time, so its earlier one is stopped first. The fresh emitter
  // number then keeps the new sound distinct from the old.
  DetachSO(object);
  soundObjects_.push_back({object, ++lastEmitter_});
  Output().Play(clip, {.loop = loop, .position = object->WorldPosition(), .emitter = lastEmitter_});
}

void SoundManager::DetachSO(const Node* object) {
  std::erase_if(soundObjects_, [object](const SoundObject& sound) {
    if (sound.parent != object) return false;
    Output().StopEmitter(sound.emitter);
    return true;
  });
}

void SoundManager::LateUpdate() {
  DetachSO(nullptr);  // those whose object is gone
  // This must follow the removal of entries without an object, because it reads the parent's
  // position. An entry is dropped when MoveEmitter returns false.
  std::erase_if(soundObjects_, [](const SoundObject& sound) {
    return !Output().MoveEmitter(sound.emitter, sound.parent->WorldPosition());
  });
}

void SoundManager::PlayHomeMusic(MusicType type) {
  // Asking again for the current type leaves the track running instead of fading it out and
  // restarting it.
  if (type == musicType_) return;
  musicType_ = type;
  musicTask_.Stop();
  musicTask_ = FadeOverTo(type);
}

Task SoundManager::FadeOverTo(MusicType type) {
  co_await FadeMusicTo(0);
  // None ends in silence: the old track has faded out by now and is stopped with no successor.
  if (type == MusicType::None) co_return Output().StopMusic();
  Output().PlayMusic(kTracks[static_cast<size_t>(type)]);
  co_await FadeMusicTo(kMusicVolume);
}

Task SoundManager::FadeMusicTo(float target) {
  constexpr float kFadePerFrame = kFadePerSecond * Time::kStep;
  // The clamp moves by at most one step and lands exactly on the target, which the != test needs
  // in order to end. With a step of 0.02, 0.49 goes to 0.5 and not to 0.51.
  for (float volume = Output().Volume(AudioGroup::Music); volume != target;) {
    co_await NextFrame();
    volume = std::clamp(target, volume - kFadePerFrame, volume + kFadePerFrame);
    Output().SetVolume(AudioGroup::Music, volume);
  }
}

void SoundManager::PlayGameMusic() {
  musicTask_.Stop();
  // Forgets the home track, so that a later PlayHomeMusic for the same one is not taken for a
  // repeat and ignored.
  musicType_ = MusicType::None;
  Output().SetVolume(AudioGroup::Music, kMusicVolume);
  Output().PlayMusic(kTracks[Random::Range(0, kTrackCount)]);
}

void SoundManager::PlayGameMusicInList(int index) {
  musicTask_.Stop();
  musicType_ = MusicType::None;
  if (index == -1) index = Random::Range(0, kTrackCount);
  // Only -1 means a random start; any other index outside the list begins with the first track.
  musicTask_ = PlayInTurn(index >= 0 && index < kTrackCount ? index : 0);
}

Task SoundManager::PlayInTurn(int index) {
  Output().SetVolume(AudioGroup::Music, kMusicVolume);
  // Runs until musicTask_ is stopped or replaced; the remainder wraps the index, so track 3 is
  // followed by track 0.
  for (;; index = (index + 1) % kTrackCount) {
    Output().PlayMusic(kTracks[index], false);
    // The next track waits until no music is current, then for a short gap.
    co_await Until([] { return Output().CurrentMusic().empty(); });
    co_await Seconds(kGapBetweenTracks);
  }
}

void SoundManager::PauseMusic() { Output().SetMusicPaused(true); }

}  // namespace sf
