/*
 * Takes an account from login to a settled save, and keeps the two progress records. A login
 * fetches the social name, logs in to the backend, holds cloud writes, and then branches: a
 * remembered login compares the saves itself, an interactive one leaves the choice to the
 * listeners of facebookLoginSuccess. Sending the device's save or loading the account's settles
 * the matter, the latter by a restart. Replies arrive late, so login steps carry the value of
 * session_ they began with and are dropped once it has moved on.
 */
#include "online/account/facebook_login_manager.h"

#include "engine/core/log.h"
#include "foundation/game_data.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/screen_hooks.h"
#include "online/account/cloud_save.h"
#include "online/account/play_fap_manager.h"
#include "online/analytics/global_event_manager.h"
#include "services/service_settings.h"
#include "services/social_service.h"

namespace sf {
namespace {

// The spelling is part of the stored key; with another one, OnInteractiveLogin would report a
// first login again on devices that have had theirs.
constexpr char kFirstLoginKey[] = "fist_FB_login";
constexpr char kDefaultPicture[] = "services/no_picture";
constexpr int kPictureSide = 128;
constexpr float kReadinessPollSeconds = 0.25f;
constexpr float kErrorDelaySeconds = 1;
constexpr float kLogoutSeconds = 1;
constexpr float kRestartSeconds = 0.5f;

PlayFapManager& Cloud() { return *PlayFapManager::Instance(); }

// Percent-encodes each byte that is not alphanumeric, so "a b" becomes "a%20b". The bytes are
// unsigned because std::isalnum is undefined for negative values.
std::string EncodedForAddress(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text)
    encoded += std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  return encoded;
}

// For writes that the login can do without: a failure is logged and, unlike in OrFail, ends
// nothing.
OnReply<> LoggingOutcome(std::string what) {
  return [what](const Reply<>& reply) { Log::Info("{}: {}", what, reply.Ok() ? "set" : reply.error); };
}

// Compares as text. The stamp decides whether there is a cloud save at all; any other key that the
// cloud lacks counts as "0", so local gems of "0" match and "5" differ.
SaveComparison::Result Compare(const CloudValues& local, const CloudValues& cloud) {
  if (!cloud.contains(Const::LAST_UPDATE_TIME)) return SaveComparison::CloudIsEmpty;
  const auto matches = [&](const auto& entry) {
    return entry.second == (cloud.contains(entry.first) ? cloud.at(entry.first) : "0");
  };
  return std::ranges::all_of(local, matches) ? SaveComparison::Same : SaveComparison::Different;
}

}  // namespace

FacebookLoginManager::FacebookLoginManager() : RunSingleton("FacebookLoginManager") { ReloadProcessData(); }

void FacebookLoginManager::Init() {
  if (!Social().IsInitialized()) Social().Initialize();
  // Init may run again after the store has changed, so the records from the constructor cannot be
  // relied on.
  ReloadProcessData();
  CheckLogin();
}

// --- Progress records

void FacebookLoginManager::SaveProgress(const std::string& key) {
  if (key.empty()) return;
  syncData_[key] = Prefs().GetInt(key);
  // The store must be written before the upload, since LocalValues reads the record back from
  // there.
  Prefs().SetString(Sync::DATA, BlobText(syncData_));
  Cloud().UpdateUserData(LocalValues({Const::SYNC_PROGRESS_JSON}), {}, false);
}

void FacebookLoginManager::SaveTimeProcess(const std::string& key) {
  timeSyncData_[key] = Prefs().GetString(key);
  Prefs().SetString(Sync::TIMEDATA, BlobText(timeSyncData_));
  Cloud().UpdateUserData(LocalValues({Const::TIME_PROGRESS_JSON}), {}, false);
}

void FacebookLoginManager::CheckAndSaveProgress(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    // Some flags count by being present, so an absent one must not travel as 0.
    if (!key.empty() && Prefs().HasKey(key)) syncData_[key] = Prefs().GetInt(key);
  }
}

void FacebookLoginManager::ReloadProcessData() {
  // A missing or unreadable record starts out empty.
  syncData_ = ParseBlob<int>(Prefs().GetString(Sync::DATA)).value_or(ProgressBlob<int>());
  timeSyncData_ = ParseBlob<std::string>(Prefs().GetString(Sync::TIMEDATA)).value_or(ProgressBlob<std::string>());
}

// --- Logging in and out

bool FacebookLoginManager::isLoggedIn() const { return Social().IsLoggedIn(); }

template <class T>
OnReply<T> FacebookLoginManager::OrFail(std::function<void(const T&)> next) {
  // The session is noted when the step is wrapped, not when the reply comes. A step wrapped in
  // session 4 does nothing once a logout has made it 5: it neither goes on nor reports a failure.
  return Guarded(this, [this, session = session_, next = std::move(next)](const Reply<T>& reply) {
    if (session == session_) reply.Ok() ? next(reply.value) : Fail(reply.error);
  });
}

void FacebookLoginManager::Fail(const std::string& error) {
  Log::Error("Account: {}", error);
  // The save is still the earlier account's, and must not be taken for this one's at the next login.
  if (Cloud().AreWritesHeld()) Prefs().SetString(Const::LAST_FACEBOOK_LOGIN_ID, lastFacebookID_);
  // Comes after the test above, which needs to know whether writes were held before they are
  // dropped.
  EndSession();
  After(kErrorDelaySeconds, [this] { facebookLoginError(); });
}

void FacebookLoginManager::EndSession() {
  // Raised first, so that replies still under way are already stale while the rest is torn down.
  ++session_;
  Cloud().DropHeldWrites();
  Backend().ForgetCredentials();
  Social().LogOut();
  avatarSprite = kDefaultPicture;
  avatarIsLoaded = false;
}

Task FacebookLoginManager::CheckLogin() {
  while (!Social().IsInitialized()) co_await RealSeconds(kReadinessPollSeconds);
  if (isLoggedIn()) LogInToBackend(&FacebookLoginManager::OnRememberedLogin);
}

void FacebookLoginManager::OnClickFacebookLogin() {
  Log::Info("Logging in");
  // Clears away an earlier login before the new one is wrapped, so that the wrapper takes the new
  // session number.
  EndSession();
  Social().LogIn({"public_profile"},
                 OrFail<std::monostate>([this](auto) { LogInToBackend(&FacebookLoginManager::OnInteractiveLogin); }));
}

Task FacebookLoginManager::OnClickFacebookLogout(Action onComplete) {
  // With writes held, it is still open whose save counts, so an upload could overwrite the
  // account's. It has to start before EndSession forgets the credentials.
  if (!Cloud().AreWritesHeld()) SendFacebookUserData();
  EndSession();
  co_await RealSeconds(kLogoutSeconds);
  if (onComplete) onComplete();
}

void FacebookLoginManager::LogInToBackend(LoginStep onLoggedIn) {
  // Raised before the callbacks below are wrapped: replies to an earlier attempt turn stale, and
  // these ones pass.
  ++session_;
  // Read now because OnInteractiveLogin overwrites the stored id; Fail puts this one back if the
  // login breaks off.
  lastFacebookID_ = Prefs().GetString(Const::LAST_FACEBOOK_LOGIN_ID);
  RequestPicture();
  const auto loggedIn = OrFail<BackendLogin>([this, onLoggedIn](const BackendLogin& login) {
    Cloud().ID = facebookID = login.playerId;
    // Writes are held before the login step runs, so that nothing played meanwhile reaches a save
    // that may yet be chosen over the device's.
    Cloud().HoldWrites();
    CheckAndSaveProgress({Sync::SPIN, Sync::OPENCHEST, Sync::TUTORIALSKIN, Sync::FIRSTADVENTAGES,
                          Sync::TUTORIALCAMPAIGN, Sync::FIRSTTIMEOPPEN, Const::TAKE_DAILY, "BOUGHT_PACK_ADS",
                          AppConfig::Instance()->newsID});
    (this->*onLoggedIn)(login);
    Log::Info("Logged in as {}", login.playerId);
  });
  // The name comes first, since a new account is given it.
  Social().RequestName(OrFail<std::string>([this, loggedIn](const std::string& socialName) {
    userName = socialName;
    Backend().LogIn(Service<ServiceSettings>().backendTitleId, Social().CurrentToken().value().token, loggedIn);
  }));
}

void FacebookLoginManager::RequestPicture() {
  avatarSprite = {};
  avatarIsLoaded = false;
  // Checks the session itself instead of using OrFail, because a missing picture must not end the
  // login.
  const auto take = [this, session = session_](const Reply<Image>& reply) {
    if (session != session_) return;
    avatarIsLoaded = reply.Ok();
    avatarSprite = reply.Ok() ? reply.value : kDefaultPicture;
    // Listeners hear of a real picture only; the default one is just set.
    reply.Ok() ? evtAvatarLoaded(avatarSprite) : Log::Info("No profile picture: {}", reply.error);
  };
  Social().RequestPicture(kPictureSide, Guarded(this, take));
}

void FacebookLoginManager::OnRememberedLogin(const BackendLogin& login) {
  // An empty cloud takes the device's save, and equal saves let the held writes go. If they
  // differ, writes stay held until the player's choice.
  CompareSaves([this](const SaveComparison& comparison) {
    if (comparison.result == SaveComparison::CloudIsEmpty) SendFacebookUserData();
    if (comparison.result == SaveComparison::Same) Cloud().SendHeldWrites();
    if (comparison.result == SaveComparison::Different) AnnounceConflict(comparison.cloud);
  });
  // Outside the callback, so it does not depend on how the saves compare.
  AfterLogin(login);
}

void FacebookLoginManager::OnInteractiveLogin(const BackendLogin& login) {
  // lastFacebookID_ still names the account before this login, which the first and third arguments
  // rely on.
  facebookLoginSuccess(lastFacebookID_ == facebookID, login.isNewAccount, lastFacebookID_.empty());
  // Only now, so that it survives a listener's wipe.
  Prefs().SetString(Const::LAST_FACEBOOK_LOGIN_ID, facebookID);
  AfterLogin(login);
  // The flag limits the analytics event to one for as long as the key stays in the store.
  if (Prefs().GetInt(kFirstLoginKey) != 0) return;
  Prefs().SetInt(kFirstLoginKey, 1);
  GlobalEventManager::Instance()->OnFacebookLogin();
}

void FacebookLoginManager::AfterLogin(const BackendLogin& login) {
  const std::optional<AccessToken> token = Social().CurrentToken();
  // The profile is filled in for a new account, or for one whose display name is still empty.
  if (token && (login.isNewAccount || login.displayName.empty())) {
    Backend().SetDisplayName(userName, LoggingOutcome("Display name"));
    Backend().SetAvatarAddress(Format("{0}/{1}/picture", Social().PicturesAddress(), EncodedForAddress(token->userId)),
                               LoggingOutcome("Avatar address"));
    // These belong to the account whichever save counts, so they are not held.
    Backend().WriteUserData({{Const::USER_ID, facebookID}, {Const::USER_NAME, Const::ValidStringDataType(userName)}},
                            LoggingOutcome("User id and name"));
  }
  // Reset so that an earlier account's position does not stand until the reply comes.
  currentRankPosition = 0;
  Cloud().GetPlayerCurrentRankInPvpLeaderboard(Guarded(this, [this](int position) { currentRankPosition = position; }));
  Cloud().GetWeeklyLeaderboardTop50();
}

// --- Settling whose save counts

void FacebookLoginManager::CompareSaves(std::function<void(const SaveComparison&)> done) {
  const std::vector<std::string> keys{Const::LAST_UPDATE_TIME, Const::GEM, Const::GOLD, Const::HIGHEST_ENDLESS_LEVEL};
  // Both sides as they are now: what is played during the read is no conflict.
  const auto compare = [local = LocalValues(keys), done = std::move(done)](const CloudValues& cloud) {
    if (!cloud.contains(Const::LAST_UPDATE_TIME)) Log::Info("LAST_UPDATE_TIME is missing from the player data");
    done({Compare(local, cloud), cloud});
  };
  // A failed read goes through OrFail and so ends the login, without calling `done`.
  Cloud().GetCustomUserData(keys, OrFail<CloudValues>(compare));
}

// Takes the values by copy, since the coroutine outlives its caller's reference while it waits for
// the battle to end.
Task FacebookLoginManager::AnnounceConflict(CloudValues cloud) {
  const int session = session_;
  co_await Until([] { return GlobalSetting::Instance()->CheckStatus(PLAYER_STATUS::NONE); });
  // During the wait the player may have logged out, switched accounts or settled the matter, and
  // the news would be out of date.
  if (session == session_ && Cloud().AreWritesHeld()) evtSaveConflict(cloud);
}

void FacebookLoginManager::SendFacebookUserData() {
  // Flags gathered at login are so far only in memory, and must be in the store when the upload
  // starts.
  if (!syncData_.empty()) Prefs().SetString(Sync::DATA, BlobText(syncData_));
  Cloud().SendFacebookUserData();
}

void FacebookLoginManager::LoadFacebookData(bool isReloadData) {
  if (!isLoggedIn()) return;
  const auto restore = [this, isReloadData](const CloudValues& download) {
    const std::optional<StoreChanges> changes = PlanRestore(download);
    // Planned before the restart is set going, so an unreadable save ends in Fail with the store
    // untouched.
    if (!changes) return Fail("The cloud save is unreadable");
    // In the very frame of the reload, so that the old save's managers cannot write over any of it.
    RestartAfter(isReloadData, [changes] {
      Log::Info("Restoring the cloud save");
      Apply(*changes);
      // Both copies get the same stamp, so that the check after the restart finds them equal.
      Cloud().DropHeldWrites();
      Cloud().UpdateUserData({});
    });
  };
  Cloud().GetCustomUserData(DownloadKeys(), OrFail<CloudValues>(restore));
}

void FacebookLoginManager::Restart(bool isReloadData) {
  // After a wipe, the records in memory would still hold the old entries, and the next
  // SaveProgress would write them back.
  ReloadProcessData();
  RestartAfter(isReloadData, {});
}

Task FacebookLoginManager::RestartAfter(bool isReloadData, Action lastStep) {
  EffectUIManager::Instance()->hUDManager->SetActive(false);
  co_await Seconds(kRestartSeconds);
  // From here to the restart there is no further wait: listeners are told first, then the last
  // step changes the store, then the game starts over from it.
  facebookLoginReloadData(isReloadData);
  if (lastStep) lastStep();
  UiHooks().RestartGame();
}

}  // namespace sf
