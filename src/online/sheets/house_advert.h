#pragma once

#include "online/sheets/service_sheet.h"
#include "services/advert_service.h"

namespace sf {

/// A full-screen poster for one of the realm's tradesmen, with a countdown. A rewarded one can be closed before the
/// countdown ends; an interstitial only after.
class HouseAdvert : public ServiceSheet<bool> {
 public:
  /// `turn` picks the poster.
  HouseAdvert(AdFormat format, int turn, std::function<void(bool watchedToTheEnd)> done);

 private:
  void Start() override { Play(); }
  Task Play();

  const bool rewarded_;
  bool watched_ = false;
  Handle<Widget> rays_;
  Handle<Widget> close_;
  Handle<Label> countdown_;
  Handle<ProgressBar> progress_;
};

/// A slim strip at the top of the screen, above the battle's HUD and below popups. Touches pass through it.
class HouseBanner : public Canvas {
 public:
  /// It keeps within `screenSize`, which is in screen pixels.
  explicit HouseBanner(Vec2 screenSize);
};

}  // namespace sf
