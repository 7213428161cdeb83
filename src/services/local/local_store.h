#pragma once

#include "services/local/local_files.h"
#include "services/store_service.h"

namespace sf {

/// A store that lists the game's products at their list prices and charges nothing. Purchases, reviews and updates go
/// into the journal, and its sales into store.db in the services' folder, where they stay open until finished. It never
/// has an update.
class LocalStore final : public StoreService {
 public:
  /// A sale as the store keeps it.
  struct Record {
    Sale sale;
    bool finished = false;
  };

  LocalStore();

  void Initialize(std::vector<ProductDefinition> products, OnReply<> done) override;
  const std::vector<Product>& Products() const override { return products_; }
  void Purchase(const std::string& productId, std::function<void(PurchaseResult, const Sale&)> done) override;
  void UnfinishedSales(OnReply<std::vector<Sale>> done) override;
  void FinishSale(const std::string& saleId) override;

  void RequestReview(OnReply<std::string> done) override;
  void LaunchReview(const std::string& ticket, OnReply<> done) override;

  void RequestUpdateInfo(OnReply<AppUpdateInfo> done) override;
  void StartImmediateUpdate(const AppUpdateInfo& info, OnReply<> done) override;

  /// Every sale ever made, oldest first, as the store's own books have it.
  std::vector<Record> Books();

 private:
  Sale Sell(const std::string& productId);

  LazyDatabase database_;
  std::vector<Product> products_;
  bool purchasing_ = false;
};

}  // namespace sf
