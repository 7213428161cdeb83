/*
 * Plays clips on numbered SDL_mixer channels and one stream of music. `Open` has to succeed before
 * there is an object to call, and the destructor shuts the library down again. Clips stay in
 * memory from their first `Play` until then, while a music track is held only until it is replaced
 * or stopped.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace sf {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;

int Scaled(float share, int full) { return static_cast<int>(std::lround(Clamp01(share) * full)); }

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    Log::Warning("Playing without sound: {}", Mix_GetError());
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
  // Music and clips are freed before the device closes, as they belong to the library that is shut
  // down here.
  music_.reset();
  for (const auto& [file, clip] : clips_) Mix_FreeChunk(clip);
  Mix_CloseAudio();
  Mix_Quit();
}

void Mixer::Play(int channel, const std::filesystem::path& file, bool loop) {
  const auto [clip, isNew] = clips_.try_emplace(file);
  // A clip that fails to load stays in the map as null, so that its file is tried once but
  // reported at each `Play`.
  if (isNew) clip->second = Mix_LoadWAV(file.c_str());
  if (!clip->second) return ReportMissing("sound", file.string());
  Mix_PlayChannel(channel, clip->second, loop ? kForever : 0);
}

void Mixer::SetLevel(int channel, float volume, float pan) {
  Mix_Volume(channel, Scaled(volume, MIX_MAX_VOLUME));
  // Turning to one side only lowers the other: at `pan` 0 both sides get 255, at 0.5 the left gets
  // 128 and the right is clamped to 255.
  Mix_SetPanning(channel, Scaled(1 - pan, UINT8_MAX), Scaled(1 + pan, UINT8_MAX));
}

void Mixer::Stop(int channel) { Mix_HaltChannel(channel); }
void Mixer::SetChannelsPaused(bool paused) { paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel); }

void Mixer::PlayMusic(const std::filesystem::path& file, bool loop) {
  Mix_Music* music = Mix_LoadMUS(file.c_str());
  // The track before is freed here, which also halts it, even if the new one failed to load.
  music_ = {music, Mix_FreeMusic};
  if (!music) return ReportMissing("music", file.string());
  Mix_PlayMusic(music, loop ? kForever : 1);
}

void Mixer::StopMusic() { music_.reset(); }
void Mixer::SetMusicVolume(float volume) { Mix_VolumeMusic(Scaled(volume, MIX_MAX_VOLUME)); }
void Mixer::SetMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

}  // namespace sf
