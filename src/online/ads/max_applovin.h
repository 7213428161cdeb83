#pragma once

#include "engine/core/node.h"
#include "services/advert_service.h"

namespace sf {

/// The only code that talks to advert mediation. It keeps one interstitial and one rewarded advert loaded, holds the
/// policy's callbacks until the service reports, and reports revenue. An interstitial that fails to display counts as
/// closed; a rewarded advert that fails drops its callbacks and runs only `failEvent`.
class MaxApplovin : public Node {
 public:
  MaxApplovin() : Node("MaxApplovin") {}

  /// Both answer false, and start a load, if no advert is ready.
  bool ShowInter(Action closeEvent);
  bool ShowVideo(Action rewardedEvent, Action closeEvent, Action clickEvent, Action failEvent);

  /// The size is in screen pixels.
  void ShowBanner(Vec2 size);
  void HideBanner() { Adverts().HideBanner(); }

 private:
  void Awake() override;
  void Load(AdFormat format);
  /// False, with a load started, if none is ready.
  bool Show(AdFormat format);

  void OnLoadFailed(AdFormat format, const std::string& error);
  void OnDisplayFailed(AdFormat format, const std::string& error);
  void OnClicked(AdFormat format);
  void OnRewarded();
  void OnHidden(AdFormat format);
  void OnRevenuePaid(const AdImpression& impression);
  void RunCloseCallback(AdFormat format);

  Action interClose_;
  Action videoRewarded_;
  Action videoClose_;
  Action rewardClick_;
  Action videoFailed_;
  Tween retry_;
};

}  // namespace sf
