#pragma once

#include "services/local/sheet_presenter.h"

namespace sf {

class Widget;

/// Gives the services' stand-ins their screens, in the game's own style. They lie above everything else, as a real
/// service's would, and run in real time.
class LocalSheets : public SheetPresenter {
 public:
  void ShowLogin(std::vector<LocalAccount> accounts, LoginAnswer done) override;
  void ShowPurchase(const Product& product, std::function<void(bool)> done) override;
  void ShowAdvert(AdFormat format, std::function<void(bool)> done) override;
  void ShowBanner(Vec2 size) override;
  void HideBanner() override;

 private:
  Handle<Widget> banner_;
  /// The posters take turns.
  int advertsShown_ = 0;
};

}  // namespace sf
