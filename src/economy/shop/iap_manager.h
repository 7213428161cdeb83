#pragma once

#include "economy/shop/iap_pack.h"
#include "online/run_singleton.h"
#include "services/store_service.h"

namespace sf {

/// The catalogue of packs, and the way to the app store. A request belongs to it rather than to a card, so a pack that
/// is paid for is granted whatever has become of the screen.
class IAPManager : public RunSingleton<IAPManager> {
 public:
  IAPManager();

  /// Null for a pack that the catalogue lacks.
  const IAPPack* FindIAPPack(IAPPackName name) const;
  /// Null while the store's catalogue is not available, or lacks the pack.
  static const Product* GetProductInfo(const IAPPack& pack) { return AppStore().FindProduct(pack.packID); }

  /// Asks the store for its catalogue, unless that is there or on its way.
  void Initialize();
  /// Grants the pack if the store confirms its purchase.
  void Request(const IAPPack& pack, IAPLocation location);

  const std::vector<IAPPack> packs;
  /// The store's prices have arrived.
  Signal<> EvtInitialized;
  Signal<> EvtPackGranted;

 private:
  void OnInitialized(const Reply<>& reply);
  void OnAnswer(const IAPPack& pack, IAPLocation location, PurchaseResult result);

  bool isAsked_ = false;
  bool isPurchasing_ = false;
};

}  // namespace sf
