#pragma once

#include <map>

#include "services/advert_service.h"

namespace sf {

/// Serves the game's own house adverts. They earn nothing, and report just that.
class LocalAdverts final : public AdvertService {
 public:
  void Initialize(const std::string&, const std::string&) override {}
  /// The code for an unknown country.
  std::string CountryCode() const override { return "ZZ"; }

  void Load(AdFormat format, const std::string& adUnit) override;
  bool IsReady(AdFormat format) const override { return readyUnits_.contains(format); }
  void Show(AdFormat format) override;

  void ShowBanner(const std::string& adUnit, Vec2 size) override;
  void HideBanner() override;

 private:
  void ReportImpression(AdFormat format, const std::string& adUnit);

  std::map<AdFormat, std::string> readyUnits_;
};

}  // namespace sf
