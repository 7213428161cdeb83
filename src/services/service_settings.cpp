/*
 * Reads the services' identifiers from a JSON resource on construction. A key that is absent
 * leaves its field empty, while one that holds something other than text throws.
 */
#include "services/service_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace sf {

ServiceSettings::ServiceSettings() {
  const Json settings = ReadJsonFile(ResourcePath("data/services.json"));
  backendTitleId = settings.value("backend_title_id", "");
  advertSdkKey = settings.value("advert_sdk_key", "");
  bannerUnit = settings.value("banner_unit", "");
  interstitialUnit = settings.value("interstitial_unit", "");
  rewardedUnit = settings.value("rewarded_unit", "");
}

}  // namespace sf
