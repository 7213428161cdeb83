#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace sf {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// What one showing of an advert has earned.
struct AdImpression {
  std::string adUnit;
  std::string format;
  std::string network;
  std::string placement;
  std::string networkPlacement;
  /// In US dollars.
  double revenue = 0;
};

/// Advert mediation. It tells what came of a request through its signals, always in a later frame.
class AdvertService {
 public:
  virtual ~AdvertService() = default;

  virtual void Initialize(const std::string& sdkKey, const std::string& userId) = 0;
  virtual std::string CountryCode() const = 0;

  /// For the two full-screen formats. Ends in `loaded` or `loadFailed`.
  virtual void Load(AdFormat format, const std::string& adUnit) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  /// Uses up the loaded advert. Ends in `hidden` or `displayFailed`; a reward comes before `hidden`.
  virtual void Show(AdFormat format) = 0;

  /// At the top centre of the screen. The size is in screen pixels.
  virtual void ShowBanner(const std::string& adUnit, Vec2 size) = 0;
  virtual void HideBanner() = 0;

  Signal<AdFormat> loaded;
  Signal<AdFormat, std::string> loadFailed;
  Signal<AdFormat, std::string> displayFailed;
  Signal<AdFormat> clicked;
  Signal<> rewarded;
  Signal<AdFormat> hidden;
  Signal<AdImpression> revenuePaid;
};

AdvertService& Adverts();

}  // namespace sf
