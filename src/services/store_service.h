#pragma once

#include <vector>

#include "services/reply.h"

namespace sf {

enum class ProductType { Consumable, NonConsumable };

/// A product as the game offers it to the store.
struct ProductDefinition {
  std::string id;
  std::string title;
  ProductType type = ProductType::Consumable;
  /// In US dollars. A store that keeps prices of its own passes it over.
  double listPrice = 0;
};

/// A product as the store sells it.
struct Product {
  std::string id;
  std::string title;
  double price = 0;
  /// Such as "USD".
  std::string currencyCode;
  /// Such as "$4.99". Outside text: show it literally.
  std::string priceText;
};

enum class PurchaseResult { Purchased, Cancelled, Failed };

/// A purchase that the store has charged for. It stays open, and comes back at every launch, until the game has paid
/// the player for it and finishes it, so a game closed before the answer arrived loses nothing.
struct Sale {
  std::string id;
  std::string productId;
};

struct AppUpdateInfo {
  bool available = false;
  std::string installStatus;
  int versionCode = 0;
  int priority = 0;
  int64_t bytesToDownload = 0;
};

/// The app store: purchases, reviews and updates.
class StoreService {
 public:
  virtual ~StoreService() = default;

  /// The catalogue is available from a successful answer on.
  virtual void Initialize(std::vector<ProductDefinition> products, OnReply<> done) = 0;
  virtual const std::vector<Product>& Products() const = 0;
  /// Null while the catalogue is not available, or lacks the id.
  const Product* FindProduct(std::string_view id) const;
  /// Asks the player, and answers exactly once, in a later frame, with the sale if it was purchased. A request made
  /// while another is open fails.
  virtual void Purchase(const std::string& productId, std::function<void(PurchaseResult, const Sale&)> done) = 0;
  /// The sales that were never finished, oldest first.
  virtual void UnfinishedSales(OnReply<std::vector<Sale>> done) = 0;
  /// The game has paid for the sale: the store stops handing it over. Unknown or finished sales are ignored.
  virtual void FinishSale(const std::string& saleId) = 0;

  /// Answers with the ticket that LaunchReview takes.
  virtual void RequestReview(OnReply<std::string> done) = 0;
  virtual void LaunchReview(const std::string& ticket, OnReply<> done) = 0;

  virtual void RequestUpdateInfo(OnReply<AppUpdateInfo> done) = 0;
  virtual void StartImmediateUpdate(const AppUpdateInfo& info, OnReply<> done) = 0;
};

StoreService& AppStore();

}  // namespace sf
