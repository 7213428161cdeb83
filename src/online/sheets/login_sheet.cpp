/*
 * Asks which local account to log in with: the list offers the known ones, and the field below it
 * takes a name for a new one. The sheet answers through Finish, with the chosen name, the typed
 * name or, when the dialog is closed, an empty optional. The button for a new name starts disabled
 * and follows TypedName.
 */
#include "online/sheets/login_sheet.h"

namespace sf {
namespace {

constexpr size_t kLongestName = 18;

ui::View NoAccounts() {
  return ui::Column(ui::Icon("services/no_picture", 130), ui::Body("login_sheet_empty").Tint(kLilac)).Fill();
}

}  // namespace

LoginSheet::LoginSheet(const std::vector<LocalAccount>& accounts, SheetPresenter::LoginAnswer done)
    : ServiceSheet(std::move(done)) {
  const auto row = [this](const LocalAccount& account) { return AccountRow(account); };
  ui::View list =
      accounts.empty() ? NoAccounts() : ui::ScrollColumn(ui::Each(accounts, row)).Gap(12).Padding(14, 0).Align(kTop);
  ui::View content =
      ui::Column(ui::Paper(ui::Icon("icons/info", 76), ui::InkBody("login_sheet_local").FillWidth().Align(kLeft))
                     .AsRow()
                     .FillWidth(),
                 ui::Well(std::move(list)).Size(kFill, 400),
                 ui::Row(ui::InputField("login_sheet_name").Name("name").FillWidth().Bind(nameField_),
                         ui::Button("login_sheet_create")
                             .Name("create")
                             .Disabled()
                             .Bind(create_)
                             .OnTap(this, [this] { Finish(TypedName()); }))
                     .FillWidth());
  Present(ui::Dialog("login_sheet_title", std::move(content).Width(1040), this, [this] { Finish(std::nullopt); }));

  nameField_->maxLength = kLongestName;
  // Checked at each change, so clearing the field disables the button again.
  nameField_->onChanged.Connect(this, [this] { create_->interactable = !TypedName().empty(); });
}

ui::View LoginSheet::AccountRow(const LocalAccount& account) {
  // Used while the row is being built, so a reference will do. A tap comes later, when the list of
  // accounts may be gone, which is why its handler keeps a copy of the name.
  const auto named = [&](Label& label) { label.SetPlainText(account.name); };
  return ui::Tappable(ui::Icon(account.picture, 100), ui::Value().With(named).Lines(1).FillWidth().Align(kLeft),
                      ui::Icon("icons/next", 64))
      .Name("account")
      .AsRow()
      .Gap(28)
      .Background("ui/card")
      .Padding(20, 16)
      .FillWidth()
      .OnTap(this, [this, chosen = account.name] { Finish(chosen); });
}

}  // namespace sf
