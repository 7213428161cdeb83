#pragma once

#include <map>

#include "engine/core/node.h"

namespace sf {

enum class MusicType { Home, Combat, Survival, RushHour, None = 999 };

/// Everything that the game plays goes through here. Clips are named as in docs/sound.md; an empty name is ignored.
class SoundManager : public Singleton<SoundManager> {
 public:
  SoundManager();
  /// Made on first use; it outlives scenes.
  static SoundManager* Instance();

  /// Mutes and unmutes by the player's two switches, now and whenever they change. What is muted plays on unheard.
  void FollowSettings();

  // --- Effects

  /// From its start, cutting itself short if it is playing.
  void PlaySfxRewind(std::string_view clip);
  /// Only if it is not playing.
  void PlaySfxNoRewind(std::string_view clip);
  /// On top of itself.
  void PlaySfxOverride(std::string_view clip);

  void PlayUIButtonClick() { PlaySfxRewind("ui/button"); }
  void PlayUIButtonFail() { PlaySfxRewind("ui/button_fail"); }
  void SwitchSceneSFX() { PlaySfxOverride("ui/switch_scene"); }
  void HandlePopupOpen() { PlaySfxOverride("ui/popup_open"); }
  void HandlePopupClose() { PlaySfxOverride("ui/popup_close"); }

  /// The latest requester owns the loop, and only the owner can stop it.
  void PlaySfxLoop(std::string_view clip, int requesterId);
  bool StopLoopSound(std::string_view clip, int requesterId);

  /// Plays a clip from where an object stands on the field, in place of that object's last one. The sound follows the
  /// object, fades with its distance from the view, and ends with it.
  void AssignSO(Node* object, std::string_view clip, bool loop = false);
  /// Silences an object.
  void DetachSO(const Node* object);

  // --- Music

  /// Fades over to the music of a type, in real time, unless that was the last one asked for.
  void PlayHomeMusic(MusicType type);
  /// Loops any one of the tracks.
  void PlayGameMusic();
  /// Plays all tracks in turn, from the one at `index`; from any with -1.
  void PlayGameMusicInList(int index);
  void PauseMusic();

 private:
  /// A voice that is lent to an object.
  struct SoundObject {
    Handle<Node> parent;
    int emitter;
  };

  void LateUpdate() override;
  Task FadeOverTo(MusicType type);
  Task FadeMusicTo(float volume);
  Task PlayInTurn(int index);

  std::map<std::string, int, std::less<>> loopOwners_;
  std::vector<SoundObject> soundObjects_;
  int lastEmitter_ = 0;
  MusicType musicType_ = MusicType::None;
  Task musicTask_;
};

/// The click of most buttons.
inline void PlayClick() { SoundManager::Instance()->PlaySfxNoRewind("ui/click"); }

}  // namespace sf
