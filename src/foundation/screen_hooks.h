#pragma once

#include "engine/core/engine.h"

namespace sf {

class Widget;

/// What the shared screens ask of the floors above them, and are told by them. Unconnected, these do nothing.
struct ScreenHooks {
  /// Open the shop, scrolled this far: 0 is its start and 1 its end.
  Signal<float> OpenShop;
  /// Put the pack that removes adverts into this empty place of the offer.
  Signal<Widget*> FillRemoveAdsOffer;
  /// Open the account's popup and begin a login; then run the action.
  Signal<Action> LogIn;
  /// Report a tap on the button of this name.
  Signal<std::string> OnClickTracking;
  /// Ask for an interstitial.
  Signal<> ShowInter;
  /// The store has been wiped or replaced by a download: read it anew and start from the loading screen.
  Signal<> RestartGame;

  /// Raised from above: the army's power may have changed.
  Signal<> UpdatePowerScoreEvent;
};

inline ScreenHooks& UiHooks() { return Service<ScreenHooks>(); }

}  // namespace sf
