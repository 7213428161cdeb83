#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "engine/render/image.h"
#include "services/event_parameter.h"
#include "services/reply.h"

namespace sf {

/// Proof of a social login. The token is a secret: it goes into no log and no save.
struct AccessToken {
  std::string token;
  std::string userId;
};

/// The social network: login, profile and app events.
class SocialService {
 public:
  virtual ~SocialService() = default;

  virtual void Initialize(Action done = {}) = 0;
  virtual bool IsInitialized() const = 0;

  /// Asks the player. A cancelled login is an error. A login is remembered from run to run.
  virtual void LogIn(const std::vector<std::string>& readPermissions, OnReply<> done) = 0;
  virtual void LogOut() = 0;
  /// Nothing while logged out.
  virtual std::optional<AccessToken> CurrentToken() const = 0;
  bool IsLoggedIn() const { return CurrentToken().has_value(); }

  /// Of the player who is logged in.
  virtual void RequestName(OnReply<std::string> done) = 0;
  virtual void RequestPicture(int side, OnReply<Image> done) = 0;

  /// Anybody's picture lies at this address, followed by "/<user id>/picture".
  virtual std::string PicturesAddress() const = 0;
  /// Fetches an address below PicturesAddress.
  virtual void RequestPictureAt(const std::string& address, OnReply<Image> done) = 0;

  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, double valueToSum, const EventParameters& parameters) = 0;
};

SocialService& Social();

}  // namespace sf
