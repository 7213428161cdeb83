#include "economy/shop/iap_manager.h"

#include "economy/shop/popup_confirm_purchas.h"
#include "engine/core/log.h"
#include "foundation/language/game_language.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"
#include "online/ads/ads_manager.h"

namespace sf {
namespace {

void SayStoreIsUnavailable() { EffectUIManager::Instance()->SpawnMess(GameLanguage::Get("shop_unavailable")); }

}  // namespace

IAPManager::IAPManager() : RunSingleton("IAPManager"), packs(LoadTable<IAPPack>("PackData.txt")) {}

const IAPPack* IAPManager::FindIAPPack(IAPPackName name) const { return FindBy(packs, &IAPPack::iapPackName, name); }

void IAPManager::Initialize() {
  if (std::exchange(isAsked_, true)) return;
  std::vector<ProductDefinition> products;
  for (const IAPPack& pack : packs) {
    const ProductType type = pack.IsSoldOnce() ? ProductType::NonConsumable : ProductType::Consumable;
    products.push_back({pack.packID, GameLanguage::Get(pack.TitleKey()), type, pack.listPrice});
  }
  AppStore().Initialize(std::move(products), Guarded(this, &IAPManager::OnInitialized));
}

void IAPManager::OnInitialized(const Reply<>& reply) {
  isAsked_ = reply.Ok();
  if (!reply.Ok()) return Log::Info("[IAPManager]: The store cannot be reached: {}", reply.error);
  Log::Info("[IAPManager]: IAP Initialized!");
  Log::Info("[IAPManager]: Total product {}", AppStore().Products().size());
  for (const IAPPack& pack : packs) {
    if (const Product* product = GetProductInfo(pack)) {
      Log::Info("[IAPManager]: Pack: {} avaiablePurchase avaiable True Price: {}", pack.packID, product->price);
    } else {
      Log::Error("[IAPManager]: Pack: {} unavaiable", pack.packID);
    }
  }
  EvtInitialized();
}

void IAPManager::Request(const IAPPack& pack, IAPLocation location) {
  if (isPurchasing_ || pack.IsSoldOut()) return;
  if (!GetProductInfo(pack)) {
    Initialize();
    return SayStoreIsUnavailable();
  }
  isPurchasing_ = true;
  const auto onAnswer = [this, pack, location](PurchaseResult result) { OnAnswer(pack, location, result); };
  AppStore().Purchase(pack.packID, Guarded(this, onAnswer));
}

void IAPManager::OnAnswer(const IAPPack& pack, IAPLocation location, PurchaseResult result) {
  isPurchasing_ = false;
  if (pack.iapPackName == IAPPackName::RemoveAds) AdsManager::Instance()->IsInRemoveAdsPurchase = false;
  if (result == PurchaseResult::Failed) SayStoreIsUnavailable();
  if (result != PurchaseResult::Purchased) return;

  GrantPack(pack, location);
  EvtPackGranted();
  if (pack.IsSpecial()) PopupConfirmPurchas::Instance()->Show(pack);
}

}  // namespace sf
