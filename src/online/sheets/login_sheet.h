#pragma once

#include "online/sheets/service_sheet.h"
#include "services/local/sheet_presenter.h"

namespace sf {

/// Lets the player choose a local account, or name a new one.
class LoginSheet : public ServiceSheet<std::optional<std::string>> {
 public:
  LoginSheet(const std::vector<LocalAccount>& accounts, SheetPresenter::LoginAnswer done);

 private:
  ui::View AccountRow(const LocalAccount& account);
  std::string TypedName() const { return std::string(Trim(nameField_->Text())); }

  Handle<TextField> nameField_;
  Handle<Widget> create_;
};

}  // namespace sf
