#include "foundation/popups/popup_settings.h"

#include "foundation/language/game_language.h"
#include "foundation/popups/popup_language.h"
#include "foundation/popups/setting_switch.h"

namespace sf {
namespace {

/// One line of the list. Its icon and its text are named after its control.
ui::View Line(ui::View control) {
  const std::string name = control->name;
  return ui::Paper(ui::Icon("shell/" + name, 88), ui::InkText("setting_" + name).TextSize(46).FillWidth().Align(kLeft),
                   std::move(control))
      .AsRow()
      .Gap(28)
      .Padding(32, 0, 24, 0)
      .Size(900, 140);
}

}  // namespace

ui::View PopupSettings::Build() {
  canCloseWithOverlay = true;
  // One width for every language, with room at its ends, so that a long name shrinks rather than crowds the edges.
  auto language = ui::Make<ChunkyButton>(ui::Blue)
                      .Name("language")
                      .Size(380, 112)
                      .Padding(38, 8, 38, 16)
                      .Holding(ui::Value().Lines(1).FillWidth().Bind(languageText_));
  return ui::Dialog(
      "setting_title",
      ui::Column(Line(ui::Make<SettingSwitch>(Setting::Sound)), Line(ui::Make<SettingSwitch>(Setting::Music)),
                 Line(ui::Make<SettingSwitch>(Setting::Vibrate)),
                 Line(language.OnTap(this, &PopupSettings::OnLanguageClick))),
      this, &PopupSettings::Close);
}

void PopupSettings::Show() {
  BasePopup::Show();
  languageText_->SetText(std::string(GameLanguage::Instance()->Current().name));
}

void PopupSettings::OnLanguageClick() {
  PopupLanguage::Instance()->Show();
  Close();
}

}  // namespace sf
