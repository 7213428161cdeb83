#pragma once

#include "services/local/local_files.h"
#include "services/social_service.h"

namespace sf {

/// A social network of the accounts in social.db, in the services' folder. An account is a name, with no password. The
/// device remembers its login in a file that only its user can read.
class LocalSocial final : public SocialService {
 public:
  LocalSocial();

  void Initialize(Action done) override;
  bool IsInitialized() const override { return initialized_; }

  void LogIn(const std::vector<std::string>& readPermissions, OnReply<> done) override;
  void LogOut() override;
  std::optional<AccessToken> CurrentToken() const override { return initialized_ ? session_ : std::nullopt; }

  void RequestName(OnReply<std::string> done) override;
  void RequestPicture(int side, OnReply<Image> done) override;
  std::string PicturesAddress() const override { return "local://pictures"; }
  void RequestPictureAt(const std::string& address, OnReply<Image> done) override;

  void ActivateApp() override;
  void LogAppEvent(const std::string& name, double valueToSum, const EventParameters& parameters) override;

  /// Logs in, without asking, to the account of that name, which is made if there is none.
  void LogInAs(const std::string& name);
  /// Whose token it is. Throws a Refusal at one that was never issued, or was given back.
  std::string UserIdOf(const std::string& token);

 private:
  void RememberSession() const;
  int64_t LoggedInUser();

  LazyDatabase database_;
  std::optional<AccessToken> session_;
  bool initialized_ = false;
};

}  // namespace sf
