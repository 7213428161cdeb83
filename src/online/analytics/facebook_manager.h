#pragma once

#include "online/analytics/vocabulary.h"
#include "online/run_singleton.h"
#include "services/event_parameter.h"

namespace sf {

/// Reports app events to the social network. Those that come before it is ready are dropped.
class FacebookManager : public RunSingleton<FacebookManager> {
 public:
  FacebookManager() : RunSingleton("FacebookManager") {}

  /// `count` is how often this has happened to the pack.
  void IAPView(IAPPackName pack, IAPLocation location, int count);
  void IAPClick(IAPPackName pack, IAPLocation location, int count);
  void IAPComplete(IAPPackName pack, IAPLocation location, int count);
  void IAPFirstComplete();

  void PassLevel(int level);
  void TimePlayGame(int minute);
  void WatchAds(int number);
  void DailyGift(int day);

 private:
  void Awake() override { Init(); }
  void OnApplicationPause(bool paused) override;
  void Init();
  void Activate();
  void Report(const std::string& event, const EventParameters& parameters = {}) const;

  bool isOk_ = false;
};

}  // namespace sf
