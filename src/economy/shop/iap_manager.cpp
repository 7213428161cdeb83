/*
 * Takes a purchase from the request through the store's answer to the grant and the finishing of
 * the sale. Initialize sends the catalogue to the store, and its success leads on to the sales
 * left unfinished. Those sales and the answers to Request meet in Pay, which grants a sale only if
 * its id is not on the stored list. While isAsked_ is set no second catalogue request goes out,
 * and isPurchasing_ does the same for purchases.
 */
#include "economy/shop/iap_manager.h"

#include <algorithm>

#include "economy/shop/popup_confirm_purchas.h"
#include "engine/core/log.h"
#include "foundation/language/game_language.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/storage/stored_json.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"
#include "online/ads/ads_manager.h"

namespace sf {
namespace {

void SayStoreIsUnavailable() { EffectUIManager::Instance()->SpawnMess(GameLanguage::Get("shop_unavailable")); }

/// The sales granted lately, stored with their grants: a sale that comes back because the game was closed before it
/// could finish it is only finished. The newest are enough, as a sale is finished a frame after its grant.
constexpr char kGrantedSalesKey[] = "iap_granted_sales";
constexpr size_t kGrantedSalesKept = 32;

std::vector<std::string> GrantedSales() {
  return ReadStoredList(kGrantedSalesKey, [](const Json& id) { return id.get<std::string>(); });
}

bool WasGranted(const std::string& saleId) { return std::ranges::count(GrantedSales(), saleId) > 0; }

void NoteGranted(const std::string& saleId) {
  std::vector<std::string> sales = GrantedSales();
  sales.push_back(saleId);
  // New ids are added at the back, so the oldest go first: a 33rd id pushes out the one at the
  // front.
  if (sales.size() > kGrantedSalesKept) sales.erase(sales.begin(), sales.end() - kGrantedSalesKept);
  StoreList(kGrantedSalesKey, sales, [](const std::string& id) { return Json(id); });
}

}  // namespace

IAPManager::IAPManager() : RunSingleton("IAPManager"), packs(LoadTable<IAPPack>("PackData.txt")) {}

// The result points into packs, which is const, so it stays valid as long as the manager lives.
const IAPPack* IAPManager::FindIAPPack(IAPPackName name) const { return FindBy(packs, &IAPPack::iapPackName, name); }

void IAPManager::Initialize() {
  // Set at once, so that calls made while the store is still answering return here. A failed
  // answer clears it in OnInitialized, which lets the next call try again.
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
  AppStore().UnfinishedSales(Guarded(this, &IAPManager::OnUnfinishedSales));
}

void IAPManager::OnUnfinishedSales(const Reply<std::vector<Sale>>& reply) {
  if (!reply.Ok()) return Log::Info("[IAPManager]: Unfinished purchases cannot be fetched: {}", reply.error);
  for (const Sale& sale : reply.value) {
    const IAPPack* pack = FindBy(packs, &IAPPack::packID, sale.productId);
    // A pack this version does not sell stays with the store, for a version that does.
    if (!pack) Log::Error("[IAPManager]: Purchase {} of an unknown pack {}", sale.id, sale.productId);
    // Where the purchase was begun is not known here, so it is put down to the shop.
    if (pack) Pay(*pack, IAPLocation::Shop, sale);
  }
}

void IAPManager::Request(const IAPPack& pack, IAPLocation location) {
  if (isPurchasing_ || pack.IsSoldOut()) return;
  // The store's catalogue has not arrived or lacks the pack. Initialize asks again if the last
  // attempt failed, but this tap buys nothing, and the player has to tap once more.
  if (!GetProductInfo(pack)) {
    Initialize();
    return SayStoreIsUnavailable();
  }
  isPurchasing_ = true;
  // Captures the pack by value, since the answer can come after the caller's reference has gone.
  const auto onAnswer = [this, pack, location](PurchaseResult result, const Sale& sale) {
    OnAnswer(pack, location, result, sale);
  };
  AppStore().Purchase(pack.packID, Guarded(this, onAnswer));
}

void IAPManager::OnAnswer(const IAPPack& pack, IAPLocation location, PurchaseResult result, const Sale& sale) {
  // Cleared whatever the result, or one failed purchase would block those that follow. A result
  // that is neither Failed nor Purchased ends without a message or a grant.
  isPurchasing_ = false;
  if (pack.iapPackName == IAPPackName::RemoveAds) AdsManager::Instance()->IsInRemoveAdsPurchase = false;
  if (result == PurchaseResult::Failed) SayStoreIsUnavailable();
  if (result == PurchaseResult::Purchased) Pay(pack, location, sale);
}

void IAPManager::Pay(const IAPPack& pack, IAPLocation location, const Sale& sale) {
  if (!WasGranted(sale.id)) {
    // Noted in the same frame as the grant, so that the single wait in FinishAfterSaving covers
    // the writes of both.
    NoteGranted(sale.id);
    GrantPack(pack, location);
    // Raised after the grant, so that listeners find the flag of a special pack already set.
    EvtPackGranted();
    if (pack.IsSpecial()) PopupConfirmPurchas::Instance()->Show(pack);
  }
  // Stands outside the check, so that a sale granted earlier is still finished and does not keep
  // coming back as unfinished.
  FinishAfterSaving(sale.id);
}

// Takes the id by value, because a reference could dangle by the time the coroutine resumes.
Task IAPManager::FinishAfterSaving(std::string saleId) {
  // Finished any sooner, a sale whose grant a kill then cut off would be lost to both sides.
  co_await NextFrame();
  AppStore().FinishSale(saleId);
}

}  // namespace sf
