/*
 * Builds the profile popup and the small card that introduces the player. ShowPlayerProfile is the
 * one place that fills the id label: it runs after Show, after a tap on the update button with a
 * name that is not blank, and as the callback handed to the avatar chooser. The card instead reads
 * Contender::Self once while it is built, and so does not follow later changes.
 */
#include "online/profile/popup_profile.h"

#include "foundation/language/game_language.h"
#include "online/account/play_fap_manager.h"
#include "online/players/contender.h"
#include "online/profile/popup_choose_avatar.h"

namespace sf {

ui::View PopupProfile::Build() {
  auto picture =
      ui::Column(ui::Framed(OwnPortrait(), 220, kGoldText),
                 ui::Button("profile_change_avatar", ui::Blue).OnTap(this, &PopupProfile::OnChangeAvatarClick));
  // The id label is left empty here, since the id is looked up anew whenever the popup is shown.
  auto identity =
      ui::Column(ui::Well(ui::Literal(ui::Value()).TextSize(34).Bind(tvID_)).Size(kFill, 104),
                 ui::InputField("account_name").Name("name").FillWidth().Bind(inputName_),
                 ui::Button("profile_update_name").FillWidth().OnTap(this, &PopupProfile::OnUpdateNameClick));
  return ui::Dialog("profile_title", ui::Row(std::move(picture), identity.Width(700)).Gap(44), this,
                    &PopupProfile::Close);
}

void PopupProfile::Show() {
  BasePopup::Show();
  ShowPlayerProfile();
}

void PopupProfile::ShowPlayerProfile() {
  tvID_->SetPlainText(GameLanguage::Get("player_id") + ": " + PlayFapManager::Instance()->ID);
}

void PopupProfile::OnChangeAvatarClick() {
  PlayClick();
  PopupChooseAvatar::Instance()->Show({}, true, Guarded(this, &PopupProfile::ShowPlayerProfile));
}

void PopupProfile::OnUpdateNameClick() {
  PlayClick();
  if (!Trim(inputName_->Text()).empty()) ShowPlayerProfile();
}

ui::View PopupPlayerConfirm::Build() {
  const Contender self = Contender::Self();
  // The name is shown literally as outside text, whereas the power needs its markup read for the
  // icon.
  auto lines = ui::Column(ui::Literal(ui::InkValue(), self.name).TextSize(52), ui::InkValue(PowerText(self.power)));
  auto card = ui::Paper(ui::Framed(self.portrait, 200, kGoldText), lines.FillWidth()).AsRow().Width(760);
  return ui::Dialog("player_unnamed",
                    ui::Column(std::move(card), ui::Button("btn_ok").OnTap(this, &PopupPlayerConfirm::Close)).Gap(32));
}

}  // namespace sf
