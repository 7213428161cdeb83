#include "economy/shop/iap_manager.h"
#include "online/sheets/purchase_sheet.h"
#include "services/local/local_store.h"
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
    AppStore().Purchase(id, [&](PurchaseResult result, const Sale&) { results.push_back(result); });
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

// A sale stays open until the game has paid for it, so a game closed at any moment of a purchase pays it exactly once:
// before the answer arrives, or after the grant but before the sale is finished.
TEST_F(StoreTest, AGameClosedDuringAPurchasePaysItOnceAtTheNextLaunch) {
  static constexpr char kPack[] = "gems_pile";
  constexpr int kPackGems = 120;
  const auto buy = [] {
    IAPManager& shop = *IAPManager::Instance();
    shop.Request(*std::ranges::find(shop.packs, kPack, &IAPPack::packID), IAPLocation::Shop);
    Press<PurchaseSheet>("buy");
  };
  const auto books = [] {
    std::vector<bool> finished;
    for (const LocalStore::Record& record : Service<LocalStore>().Books()) finished.push_back(record.finished);
    return finished;
  };
  Launch("phone");
  const int gems = Profile().Gem();

  // Closed before the store's answer: the next launch gets the sale again and pays it.
  buy();
  EXPECT_EQ(books(), std::vector{false});
  Launch("phone");
  RunFor(3);
  EXPECT_EQ(Profile().Gem(), gems + kPackGems);
  EXPECT_EQ(books(), std::vector{true});

  // Closed in the frame that granted it: the sale comes back, and is only finished.
  buy();
  int granted = 0;
  IAPManager::Instance()->EvtPackGranted.Connect(IAPManager::Instance(), [&] { ++granted; });
  for (int frame = 0; frame < 60 && !granted; ++frame) RunFor(1.0f / Time::kFramesPerSecond);
  ASSERT_EQ(granted, 1);
  EXPECT_EQ(books(), (std::vector{true, false}));
  Launch("phone");
  RunFor(3);
  EXPECT_EQ(Profile().Gem(), gems + 2 * kPackGems);
  EXPECT_EQ(books(), (std::vector{true, true}));

  Launch("phone");
  RunFor(3);
  EXPECT_EQ(Profile().Gem(), gems + 2 * kPackGems);
}

}  // namespace
}  // namespace sf
