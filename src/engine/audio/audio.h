#pragma once

#include <optional>

#include "engine/core/engine.h"

namespace sf {

/// The two halves of the mix that the player can mute.
enum class AudioGroup { Effects, Music };

struct PlayOptions {
  float volume = 1;
  bool loop = false;
  /// How many of this clip may sound at once; one more replaces the oldest.
  int maxVoices = 3;
  /// A place in the world: the sound is panned, and fades with its distance from the camera's view.
  std::optional<Vec2> position;
  /// A number of the caller's choice, by which this one sound can be moved and stopped.
  int emitter = 0;
};

/// Plays the clips of assets/sounds and the music of assets/music: `Service<Audio>()`. It is silent, but otherwise the
/// same, until a device has been opened; what it reports follows the frames, never the device.
class Audio final : public System {
 public:
  Audio();
  ~Audio() override;

  /// Called by the window. Without a device the game stays silent.
  void OpenDevice();
  /// Holds everything while the game is in the background.
  void SetSuspended(bool suspended);

  void Play(std::string_view clip, const PlayOptions& options = {});
  void Stop(std::string_view clip);
  void StopAllEffects();
  /// False once the emitter's sound has ended.
  bool MoveEmitter(int emitter, Vec2 position);
  void StopEmitter(int emitter);
  bool IsPlaying(std::string_view clip) const;
  int VoiceCount(std::string_view clip) const;
  /// In seconds.
  float Length(std::string_view clip);

  /// Replaces the music, from its start.
  void PlayMusic(std::string_view track, bool loop = true);
  void StopMusic();
  void SetMusicPaused(bool paused);
  /// Empty when there is none.
  const std::string& CurrentMusic() const;

  void SetVolume(AudioGroup group, float volume);
  float Volume(AudioGroup group) const;
  void SetMuted(AudioGroup group, bool muted);
  bool IsMuted(AudioGroup group) const;

 private:
  struct State;

  void EndFrame() override;

  std::unique_ptr<State> state_;
};

}  // namespace sf
