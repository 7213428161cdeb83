#include "foundation/popups/popup_settings.h"

#include "foundation/language/game_language.h"
#include "foundation/popups/popup_language.h"
#include "foundation/profile/player_data.h"
#include "foundation/settings/setting_data.h"

namespace sf {
namespace {

/// One line of the list. Its icon, its text and its control are all named after the setting.
ui::View Setting(const std::string& name, ui::View control) {
  return ui::Paper(ui::Icon("shell/" + name, 88), ui::InkText("setting_" + name).TextSize(46).FillWidth().Align(kLeft),
                   control.Name(name))
      .AsRow()
      .Gap(28)
      .Padding(32, 0, 24, 0)
      .Size(900, 140);
}

}  // namespace

ui::View PopupSettings::Build() {
  canCloseWithOverlay = true;
  auto language = ui::Make<ChunkyButton>(ui::Blue).Holding(ui::Value().Lines(1).Bind(languageText_));
  return ui::Dialog(
      "setting_title",
      ui::Column(Setting("sound", ui::Switch().Bind(sound_).OnTap(this, &PopupSettings::OnChangeSound)),
                 Setting("music", ui::Switch().Bind(music_).OnTap(this, &PopupSettings::OnChangeMusic)),
                 Setting("vibrate", ui::Switch().Bind(vibrate_).OnTap(this, &PopupSettings::OnClickVibrate)),
                 Setting("language", language.OnTap(this, &PopupSettings::OnLanguageClick))),
      this, &PopupSettings::Close);
}

void PopupSettings::Show() {
  BasePopup::Show();
  Init();
}

void PopupSettings::Init() {
  sound_->SetOn(SettingData::Instance()->SOUND());
  music_->SetOn(SettingData::Instance()->MUSIC());
  vibrate_->SetOn(!PlayerData::Instance()->LockVibrate());
  languageText_->SetText(std::string(GameLanguage::Instance()->Current().name));
}

void PopupSettings::OnChangeSound() {
  PlayClick();
  SettingData::Instance()->SetSound(!sound_->IsOn());
  Init();
}

void PopupSettings::OnChangeMusic() {
  PlayClick();
  SettingData::Instance()->SetMusic(!music_->IsOn());
  Init();
}

void PopupSettings::OnClickVibrate() {
  PlayerData::Instance()->SetLockVibrate(vibrate_->IsOn());
  Init();
}

void PopupSettings::OnLanguageClick() {
  PopupLanguage::Instance()->Show();
  Close();
}

}  // namespace sf
