#include "online/sheets/purchase_sheet.h"
#include "support/online_test.h"

namespace sf {
namespace {

using StoreTest = OnlineTest;

TEST_F(StoreTest, EveryRequestIsAnsweredOnceAndOnlyAConfirmedOneBuys) {
  using enum PurchaseResult;
  Launch("phone");
  AppStore().Initialize({{.id = "gems", .title = "Gems", .listPrice = 4.5}}, {});
  RunFor(0.1f);
  EXPECT_EQ(AppStore().FindProduct("gems")->priceText, "$4.50");

  std::vector<PurchaseResult> results;
  const auto request = [&](const std::string& id) {
    AppStore().Purchase(id, [&](PurchaseResult result) { results.push_back(result); });
  };
  request("unlisted");
  request("gems");
  request("gems");  // while the first is open
  Press<PurchaseSheet>("buy");
  request("gems");
  Press<PurchaseSheet>("cancel");
  request("gems");
  Service<Device>().online = false;
  Press<PurchaseSheet>("buy");
  EXPECT_TRUE(results.empty());

  RunFor(1);
  EXPECT_EQ(results, (std::vector{Failed, Failed, Purchased, Cancelled, Failed}));
  EXPECT_FALSE(Persistent().Find<PurchaseSheet>());
}

}  // namespace
}  // namespace sf
