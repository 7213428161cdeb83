#pragma once

#include <optional>

#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "services/advert_service.h"
#include "services/store_service.h"

namespace sf {

struct LocalAccount {
  std::string name;
  Image picture;
};

/// Shows what the stand-ins have to show, where a real service would bring screens of its own. Each sheet calls its
/// `done` exactly once.
class SheetPresenter : public Singleton<SheetPresenter> {
 public:
  /// Answers with the name of one of the accounts, or of one to create; with nothing if the player cancels.
  using LoginAnswer = std::function<void(std::optional<std::string> name)>;

  virtual void ShowLogin(std::vector<LocalAccount> accounts, LoginAnswer done) = 0;
  virtual void ShowPurchase(const Product& product, std::function<void(bool bought)> done) = 0;
  virtual void ShowAdvert(AdFormat format, std::function<void(bool watchedToTheEnd)> done) = 0;
  /// The size is in screen pixels.
  virtual void ShowBanner(Vec2 size) = 0;
  virtual void HideBanner() = 0;

 protected:
  SheetPresenter() : Singleton("SheetPresenter") {}
};

}  // namespace sf
