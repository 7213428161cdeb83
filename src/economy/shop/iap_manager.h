#pragma once

#include "economy/shop/iap_pack.h"
#include "online/run_singleton.h"
#include "services/store_service.h"

namespace sf {

/// The catalogue of packs, and the way to the app store. A request belongs to it rather than to a card, so a pack that
/// is paid for is granted whatever has become of the screen; and a sale whose answer never arrived, because the game
/// was closed, is granted at the next launch. Each sale is granted once.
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
  void OnAnswer(const IAPPack& pack, IAPLocation location, PurchaseResult result, const Sale& sale);
  void OnUnfinishedSales(const Reply<std::vector<Sale>>& reply);
  /// Grants the pack unless the sale was granted before, then finishes the sale.
  void Pay(const IAPPack& pack, IAPLocation location, const Sale& sale);
  /// Once this frame's writes, the grant among them, are on the disk.
  Task FinishAfterSaving(std::string saleId);

  bool isAsked_ = false;
  bool isPurchasing_ = false;
};

}  // namespace sf
