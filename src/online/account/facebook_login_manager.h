#pragma once

#include "engine/render/image.h"
#include "foundation/hooks.h"
#include "online/account/progress_blob.h"
#include "online/run_singleton.h"
#include "services/backend_service.h"

namespace sf {

/// How the account's save stands to the device's, by stamp, gems, gold and highest endless level.
struct SaveComparison {
  enum Result { CloudIsEmpty, Same, Different };

  Result result;
  /// Those of the four keys that the cloud holds.
  CloudValues cloud;
};

/// The player's account: logging in and out, the check for a save conflict, the download, and the two progress records
/// through which flags and counters reach the cloud save.
///
/// From a login on, cloud writes are held until it is settled whose save counts: by SendFacebookUserData, by
/// LoadFacebookData, or by the check at launch. Whatever fails on the way logs out and raises facebookLoginError.
class FacebookLoginManager : public RunSingleton<FacebookLoginManager> {
 public:
  FacebookLoginManager();

  /// Checks a remembered login. Called whenever the game's data has been loaded.
  void Init();

  // --- Progress records. Call these right after storing the key's new value.

  /// Mirrors the integer stored under the key. A new key must be listed in key_ownership.cpp to be restored.
  void SaveProgress(const std::string& key);
  /// Mirrors the text stored under the key.
  void SaveTimeProcess(const std::string& key);

  // --- Logging in and out

  bool isLoggedIn() const;
  void OnClickFacebookLogin();
  /// Uploads the profile, unless a conflict is still open, and logs out. `onComplete` runs a second later.
  Task OnClickFacebookLogout(Action onComplete = {});

  // --- Settling whose save counts

  /// `done` runs only if the read succeeds.
  void CompareSaves(std::function<void(const SaveComparison&)> done);
  /// The device's save goes over the account's.
  void SendFacebookUserData();
  /// The account's save goes over the device's, and the game restarts. An unusable one changes nothing.
  void LoadFacebookData(bool isReloadData = true);
  /// Starts the game afresh from the store, half a second after a wipe.
  void Restart(bool isReloadData);

  /// Outside text: show it literally.
  std::string userName;
  /// The backend's player id.
  std::string facebookID;
  /// The profile picture; the default one if it could not be had, and no picture until that is known.
  Image avatarSprite;
  bool avatarIsLoaded = false;
  /// On the all-time leaderboard, from 0.
  int currentRankPosition = 0;

  /// After an interactive login, with: it is the account last used on this device; the account is new; the device has
  /// never had one. A listener must settle whose save counts, and may wipe the store inside the call.
  Signal<bool, bool, bool> facebookLoginSuccess;
  Signal<> facebookLoginError;
  /// Just before the restart, with whether a save was downloaded.
  Signal<bool> facebookLoginReloadData;
  /// The check at launch has found the saves to differ, and the player is not in a battle. With SaveComparison::cloud.
  Signal<CloudValues> evtSaveConflict;
  Signal<Image> evtAvatarLoaded;

 private:
  using LoginStep = void (FacebookLoginManager::*)(const BackendLogin&);

  /// Wraps the next step of the current login, so that it does not run after a logout or another login.
  template <class T>
  OnReply<T> OrFail(std::function<void(const T&)> next);
  void Fail(const std::string& error);
  void EndSession();

  Task CheckLogin();
  void LogInToBackend(LoginStep onLoggedIn);
  void RequestPicture();
  void OnRememberedLogin(const BackendLogin& login);
  void OnInteractiveLogin(const BackendLogin& login);
  void AfterLogin(const BackendLogin& login);
  Task AnnounceConflict(CloudValues cloud);
  Task RestartAfter(bool isReloadData, Action lastStep);

  void ReloadProcessData();
  /// Adds the stored flags to the record in memory; the next SaveProgress stores and sends them.
  void CheckAndSaveProgress(const std::vector<std::string>& keys);

  ProgressBlob<int> syncData_;
  ProgressBlob<std::string> timeSyncData_;
  /// The account that the device's save belonged to when the current login began.
  std::string lastFacebookID_;
  /// Counts logins and logouts.
  int session_ = 0;
};

}  // namespace sf
