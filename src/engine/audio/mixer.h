#pragma once

#include <filesystem>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace sf {

/// The sound device: numbered channels for clips, and one stream of music. Volumes run from 0 to 1.
class Mixer {
 public:
  static constexpr int kChannels = 48;

  /// Null if the machine has no sound device.
  static std::unique_ptr<Mixer> Open();
  ~Mixer();

  void Play(int channel, const std::filesystem::path& file, bool loop);
  /// `pan` runs from -1, only left, to 1.
  void SetLevel(int channel, float volume, float pan);
  void Stop(int channel);
  void SetChannelsPaused(bool paused);

  void PlayMusic(const std::filesystem::path& file, bool loop);
  void StopMusic();
  void SetMusicVolume(float volume);
  void SetMusicPaused(bool paused);

 private:
  Mixer() = default;

  std::map<std::filesystem::path, Mix_Chunk*> clips_;  // decoded when first played
  std::shared_ptr<void> music_;
};

}  // namespace sf
