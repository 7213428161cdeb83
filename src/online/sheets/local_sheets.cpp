/*
 * Opens a sheet for a login, purchase or advert and hands it the callback that takes the answer;
 * the banner has none and is tracked by its handle instead.
 */
#include "online/sheets/local_sheets.h"

#include "online/sheets/house_advert.h"
#include "online/sheets/login_sheet.h"
#include "online/sheets/purchase_sheet.h"

namespace sf {

void LocalSheets::ShowLogin(std::vector<LocalAccount> accounts, LoginAnswer done) {
  Add<LoginSheet>(accounts, std::move(done));
}

void LocalSheets::ShowPurchase(const Product& product, std::function<void(bool)> done) {
  Add<PurchaseSheet>(product, std::move(done));
}

void LocalSheets::ShowAdvert(AdFormat format, std::function<void(bool)> done) {
  // Both formats share the counter, and the first advert gets turn 0.
  Add<HouseAdvert>(format, advertsShown_++, std::move(done));
}

void LocalSheets::ShowBanner(Vec2 size) {
  // Removes a banner that is still up, since banner_ can hold only one.
  HideBanner();
  banner_ = Add<HouseBanner>(size);
}

void LocalSheets::HideBanner() {
  if (banner_) banner_->Destroy();
}

}  // namespace sf
