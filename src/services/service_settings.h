#pragma once

#include <string>

namespace sf {

/// What the outside services know this game by, from data/services.json: `Service<ServiceSettings>()`. These are
/// credentials, and stay out of the log.
struct ServiceSettings {
  ServiceSettings();

  std::string backendTitleId;
  std::string advertSdkKey;
  std::string bannerUnit;
  std::string interstitialUnit;
  std::string rewardedUnit;
};

}  // namespace sf
