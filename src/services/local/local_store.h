#pragma once

#include "services/store_service.h"

namespace sf {

/// A store that lists the game's products at their list prices and charges nothing. Purchases, reviews and updates go
/// into the journal. It never has an update.
class LocalStore final : public StoreService {
 public:
  void Initialize(std::vector<ProductDefinition> products, OnReply<> done) override;
  const std::vector<Product>& Products() const override { return products_; }
  void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) override;

  void RequestReview(OnReply<std::string> done) override;
  void LaunchReview(const std::string& ticket, OnReply<> done) override;

  void RequestUpdateInfo(OnReply<AppUpdateInfo> done) override;
  void StartImmediateUpdate(const AppUpdateInfo& info, OnReply<> done) override;

 private:
  std::vector<Product> products_;
  bool purchasing_ = false;
};

}  // namespace sf
