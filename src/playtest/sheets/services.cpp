#include "foundation/game_data.h"
#include "online/sheets/local_sheets.h"
#include "playtest/tour.h"
#include "services/local/portrait.h"

namespace sf::playtest {
namespace {

// Every call adds another presenter to the scene, so a tour that shows several sheets calls this
// once and keeps the reference.
SheetPresenter& Presenter() {
  LoadGameData();
  return *Scene().Add<LocalSheets>();
}

const Sheet kLogin("LoginSheet", [](Tour& tour) {
  SheetPresenter& presenter = Presenter();
  presenter.ShowLogin({}, [](auto) {});
  tour.Wait(0.5f);
  tour.Shot("empty");
  tour.Tap("close");

  std::vector<LocalAccount> accounts;
  for (const char* name : {"Marta", "<size=90>Old Tom", "Nguyễn Thị Hồng", "Bruno"}) {
    // The size is read before the account is added, so the four portraits are made from 1, 2, 3
    // and 4 and differ from each other.
    accounts.push_back({name, Portrait(accounts.size() + 1, 128)});
  }
  presenter.ShowLogin(accounts, [](auto) {});
  tour.Wait(0.5f);
  tour.Tap("name");
  tour.Type("Ines");
  tour.Shot();
});

const Sheet kPurchase("PurchaseSheet", [](Tour& tour) {
  Presenter().ShowPurchase({.title = "Bucket of Gems", .priceText = "$4.99"}, [](bool) {});
  tour.Wait(0.5f);
});

const Sheet kAdvert("HouseAdvert", [](Tour& tour) {
  SheetPresenter& presenter = Presenter();
  // After the shot the advert runs 3 seconds more before it is closed, so the next one starts on a
  // clear screen. For "watched" that makes 5.7 + 3 = 8.7 seconds in all.
  const auto show = [&](AdFormat format, float seconds, std::string_view state) {
    presenter.ShowAdvert(format, [](bool) {});
    tour.Wait(seconds);
    tour.Shot(state);
    tour.Wait(3);
    tour.Tap("close");
  };
  show(AdFormat::Interstitial, 1.3f, "interstitial");
  show(AdFormat::Rewarded, 1.9f, "rewarded");
  show(AdFormat::Rewarded, 5.7f, "watched");
});

const Sheet kBanner("HouseBanner", [](Tour& tour) {
  Presenter().ShowBanner({320, 54});
  tour.Step();
});

}  // namespace
}  // namespace sf::playtest
