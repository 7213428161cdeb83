#include "engine/audio/audio.h"

#include <bitset>

#include "engine/audio/mixer.h"
#include "engine/audio/ogg.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace sf {
namespace {

/// How far to one side a sound at the edge of the view is heard.
constexpr float kPanAtEdge = 0.5f;
/// A sound this many half-widths beyond the edge of the view is no longer heard.
constexpr float kEarshot = 1.5f;

struct Clip {
  std::filesystem::path file;
  /// 0 for one that is missing.
  float seconds = 0;
};

struct Voice {
  std::string clip;
  PlayOptions options;
  int channel = 0;
  float secondsLeft = 0;
};

struct Music {
  std::string track;
  float secondsLeft = 0;
  bool paused = false;
};

struct Group {
  float volume = 1;
  bool muted = false;

  float Gain() const { return muted ? 0 : volume; }
};

/// From -1 at the left edge of the camera's view to 1 at the right.
float SideOf(const std::optional<Vec2>& position) {
  if (!position || !Camera::Instance()) return 0;
  const Rect view = Camera::Instance()->View();
  return (position->x - view.Center().x) / (view.Size().x / 2);
}

float Loudness(float side) { return Clamp01(1 - (std::abs(side) - 1) / kEarshot); }

}  // namespace

struct Audio::State {
  std::map<std::string, Clip> clips;
  std::vector<Voice> voices;  // oldest first
  Music music;
  std::map<AudioGroup, Group> groups;
  bool suspended = false;
  std::unique_ptr<Mixer> mixer;

  const Clip& Find(AudioGroup group, std::string_view name) {
    const bool isMusic = group == AudioGroup::Music;
    const auto [entry, isNew] = clips.try_emplace(fmt::format("assets/{}/{}.ogg", isMusic ? "music" : "sounds", name));
    Clip& clip = entry->second;
    if (isNew) {
      clip.file = ResourcePath(entry->first);
      clip.seconds = OggLength(ReadFile(clip.file).value_or("")).value_or(0);
      if (clip.seconds == 0) ReportMissing(isMusic ? "music" : "sound", name);
    }
    return clip;
  }

  void StopVoices(auto chosen, ptrdiff_t atMost = Mixer::kChannels) {
    std::erase_if(voices, [&](const Voice& voice) {
      if (!chosen(voice) || atMost-- <= 0) return false;
      if (mixer) mixer->Stop(voice.channel);
      return true;
    });
  }

  /// With all channels in use, the voice that is nearest its end gives way.
  int TakeChannel() {
    if (std::ssize(voices) == Mixer::kChannels) {
      const int channel = std::ranges::min(voices, {}, &Voice::secondsLeft).channel;
      StopVoices([&](const Voice& voice) { return voice.channel == channel; });
    }
    // The lowest one that is free. A battle keeps every channel busy, so they are marked in one pass over the voices.
    std::bitset<Mixer::kChannels> taken;
    for (const Voice& voice : voices) taken.set(voice.channel);
    int channel = 0;
    while (taken.test(channel)) ++channel;
    return channel;
  }

  void ApplyLevel(const Voice& voice) {
    const float side = SideOf(voice.options.position);
    const float volume = groups[AudioGroup::Effects].Gain() * voice.options.volume * Loudness(side);
    mixer->SetLevel(voice.channel, volume, std::clamp(side, -1.0f, 1.0f) * kPanAtEdge);
  }

  void ApplyLevels() {
    if (!mixer) return;
    for (const Voice& voice : voices) ApplyLevel(voice);
    mixer->SetMusicVolume(groups[AudioGroup::Music].Gain());
  }

  void ApplyPauses() {
    if (!mixer) return;
    mixer->SetChannelsPaused(suspended);
    mixer->SetMusicPaused(suspended || music.paused);
  }
};

Audio::Audio() : state_(std::make_unique<State>()) {}
Audio::~Audio() = default;

void Audio::OpenDevice() { state_->mixer = Mixer::Open(); }

void Audio::SetSuspended(bool suspended) {
  state_->suspended = suspended;
  state_->ApplyPauses();
}

void Audio::Play(std::string_view clip, const PlayOptions& options) {
  if (clip.empty()) return;
  const Clip& found = state_->Find(AudioGroup::Effects, clip);
  // A blow that nobody can hear must not cut one short that is in view.
  if (found.seconds == 0 || (!options.loop && Loudness(SideOf(options.position)) == 0)) return;

  const ptrdiff_t surplus = VoiceCount(clip) + 1 - options.maxVoices;
  state_->StopVoices([&](const Voice& voice) { return voice.clip == clip; }, surplus);
  const Voice voice{std::string(clip), options, state_->TakeChannel(), options.loop ? INFINITY : found.seconds};
  state_->voices.push_back(voice);
  if (!state_->mixer) return;
  // Before, so that the clip does not start too loud; and after, because starting it may clear the channel's pan.
  state_->ApplyLevel(voice);
  state_->mixer->Play(voice.channel, found.file, options.loop);
  state_->ApplyLevel(voice);
  if (state_->suspended) state_->ApplyPauses();
}

void Audio::Stop(std::string_view clip) {
  state_->StopVoices([&](const Voice& voice) { return voice.clip == clip; });
}

void Audio::StopAllEffects() {
  state_->StopVoices([](const Voice&) { return true; });
}

bool Audio::MoveEmitter(int emitter, Vec2 position) {
  const auto voice = std::ranges::find(state_->voices, emitter, [](const Voice& each) { return each.options.emitter; });
  if (voice == state_->voices.end()) return false;
  voice->options.position = position;
  return true;
}

void Audio::StopEmitter(int emitter) {
  state_->StopVoices([&](const Voice& voice) { return voice.options.emitter == emitter; });
}

int Audio::VoiceCount(std::string_view clip) const {
  return static_cast<int>(std::ranges::count(state_->voices, clip, &Voice::clip));
}

bool Audio::IsPlaying(std::string_view clip) const { return VoiceCount(clip) > 0; }
float Audio::Length(std::string_view clip) {
  return clip.empty() ? 0 : state_->Find(AudioGroup::Effects, clip).seconds;
}

void Audio::PlayMusic(std::string_view track, bool loop) {
  const Clip& found = state_->Find(AudioGroup::Music, track);
  if (found.seconds == 0) return StopMusic();
  state_->music = {std::string(track), loop ? INFINITY : found.seconds};
  state_->ApplyLevels();
  if (state_->mixer) state_->mixer->PlayMusic(found.file, loop);
  state_->ApplyPauses();
}

void Audio::StopMusic() {
  state_->music = {};
  if (state_->mixer) state_->mixer->StopMusic();
}

void Audio::SetMusicPaused(bool paused) {
  state_->music.paused = paused;
  state_->ApplyPauses();
}

const std::string& Audio::CurrentMusic() const { return state_->music.track; }

void Audio::SetVolume(AudioGroup group, float volume) { state_->groups[group].volume = Clamp01(volume); }
float Audio::Volume(AudioGroup group) const { return state_->groups[group].volume; }
void Audio::SetMuted(AudioGroup group, bool muted) { state_->groups[group].muted = muted; }
bool Audio::IsMuted(AudioGroup group) const { return state_->groups[group].muted; }

// What ends here is only forgotten, so that the device, which runs a little behind, plays it to its end.
void Audio::EndFrame() {
  if (state_->suspended) return;
  for (Voice& voice : state_->voices) voice.secondsLeft -= Time::kStep;
  std::erase_if(state_->voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
  Music& music = state_->music;
  if (!music.paused && (music.secondsLeft -= Time::kStep) <= 0) music = {};
  state_->ApplyLevels();
}

}  // namespace sf
