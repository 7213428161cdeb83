/*
 * Lists the languages of kLanguages and keeps the player's choice in picked_. A tap on a row
 * changes only picked_ and the check marks; the game's language changes in OnOKClick, so closing
 * the dialog any other way leaves it as it was.
 */
#include "foundation/popups/popup_language.h"

#include "engine/core/engine.h"
#include "foundation/language/game_language.h"
#include "foundation/popups/popup_settings.h"
#include "foundation/storage/keys.h"

namespace sf {

LanguageItem::LanguageItem(const LanguageAsset& language) : lang_ID(language.lang_code) {
  name = lang_ID;
  size = {760, 96};
  padding = {28, 0, 28, 4};
  gap = 28;
  Append(ui::Icon("shell/flag_" + ToLower(lang_ID)));
  Append(ui::Value(std::string(language.name)).TextSize(46).FillWidth().Align(kLeft));
  Append(ui::Icon("icons/check", 68).Bind(check_));
}

void LanguageItem::Select(bool selected) {
  SetSelected(selected);
  check_->SetActive(selected);
}

ui::View PopupLanguage::Build() {
  canCloseWithOverlay = true;
  const auto item = [this](const LanguageAsset& language) {
    return ui::Make<LanguageItem>(language).Bind(items_).OnTap(
        this, [this, code = std::string(language.lang_code)] { SetView(code); });
  };
  return ui::Dialog("setting_language",
                    ui::Column(ui::Well(ui::Each(kLanguages, item)).Gap(6).Padding(10),
                               ui::Button("btn_ok").OnTap(this, &PopupLanguage::OnOKClick)),
                    this, &PopupLanguage::Close);
}

// Hides the base's Show, which is not virtual. A popup opened through Queue goes to the base
// version and does not mark the current language.
void PopupLanguage::Show() {
  BasePopup::Show();
  SetView(GameLanguage::Instance()->CurrLangCode());
}

void PopupLanguage::SetView(std::string code) {
  PlayClick();
  picked_ = std::move(code);
  for (LanguageItem* item : items_) item->Select(item->lang_ID == picked_);
}

void PopupLanguage::OnOKClick() {
  // Set before the scene is loaded, so the new home screen is built in the picked language. Popups
  // outlive the scene change, so the settings can be shown right away.
  GameLanguage::Instance()->SetLanguage(picked_);
  LoadScene(Const::SCENE_HOME);
  PopupSettings::Instance()->Show();
  Close();
}

}  // namespace sf
