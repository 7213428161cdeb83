/*
 * Turns the player or an opponent into the name, picture and power that a card shows. Names are
 * outside text and go through Literal, while PowerText returns markup and needs a label that reads
 * it.
 */
#include "online/players/contender.h"

#include "battle/pvp/pvp_level_data.h"
#include "foundation/language/game_language.h"
#include "foundation/profile/player_data.h"
#include "online/account/facebook_login_manager.h"

namespace sf {

Contender Contender::Self() {
  const FacebookLoginManager& account = *FacebookLoginManager::Instance();
  // Name and picture fall back separately, so an account without a picture keeps its own name
  // beside the default image.
  const bool hasName = account.isLoggedIn() && !account.userName.empty();
  return {hasName ? account.userName : GameLanguage::Get("player_unnamed"), OwnPortrait(),
          RoundToInt(PlayerData::Instance()->POWER())};
}

Contender Contender::Of(const Player& opponent) {
  return {opponent.Name, PvpLevelData::AvatarImage(opponent.avatar), PvpLevelData::GetPowerScore(opponent)};
}

Image OwnPortrait() {
  const FacebookLoginManager& account = *FacebookLoginManager::Instance();
  return account.isLoggedIn() && account.avatarSprite ? account.avatarSprite : Image("hub/profile");
}

std::string PowerText(int power) { return Format("<sprite index=30>{0}", power); }

namespace ui {

ViewOf<Label> Literal(ViewOf<Label> label, std::string text) {
  // A label that is filled later needs SetPlainText again, since this covers only the text given
  // here.
  label->SetPlainText(std::move(text));
  return label.Lines(1).FillWidth();
}

View Framed(Image portrait, float side, Color frame) {
  return Stack(Icon(portrait, side * 0.92f), Icon("online/frame", side).Tint(frame)).Size(side);
}

}  // namespace ui
}  // namespace sf
