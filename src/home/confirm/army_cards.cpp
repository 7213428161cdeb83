/*
 * Builds the two grids of cards that set the player's army against the enemy's, with one card for
 * each trainable type. The player's side reads unlocks, skins and levels from the shared game
 * data, while the enemy's side reads the level and opponent it is given. Both choose between
 * UnitCard and AbsentCard for each type, and those two share the frame that TypeCard makes.
 */
#include "home/confirm/army_cards.h"

#include "foundation/game_data.h"
#include "foundation/kit/kit.h"
#include "online/profile/avatar.h"

namespace sf {
namespace {

constexpr int kColumns = 3;
constexpr float kPixelsPerFigureUnit = 26;

// Lays the caption over the picture near the bottom edge. The picture is clipped 5 pixels inside
// the card, so a large figure can't cover the border. The card is named after its type, for
// example "SWORD".
ui::View TypeCard(UnitType type, const char* face, ui::View picture, ui::ViewOf<Label> caption) {
  return ui::Stack(ui::Stack(std::move(picture)).Fill().Margin(5, 5, 5, 5).Clip(),
                   caption.TextSize(28).Lines(1).MaxSize(204).At(kBottom, {0, -6}))
      .Name(std::string(NameOf(type)))
      .Background(face)
      .Size(212, 168);
}

std::string LevelText(int number) { return Format("{0} {1}", GameLanguage::Get("txt_level"), number); }

ui::View UnitCard(UnitType type, UnitSkin skin, int level, bool isEnemy) {
  auto figure =
      ui::Make<Avatar>(type, skin, isEnemy ? TypeAvatar::Enemy : TypeAvatar::Player, kPixelsPerFigureUnit).Offset(0, 6);
  // Unit levels count from 0 but are shown from 1, so a stored level 0 reads as 1.
  return TypeCard(type, isEnemy ? "ui/card_red" : "ui/card_sky", std::move(figure), ui::Value(LevelText(level + 1)));
}

ui::View AbsentCard(UnitType type, const char* icon, std::string caption) {
  return TypeCard(type, "ui/card", ui::Icon(icon, 72).Offset(0, -16), ui::Value(std::move(caption)).Tint(kLilac));
}

ui::View Army(const char* titleKey, Color color, ui::Views cards) {
  return ui::Well(ui::Text(titleKey).TextSize(34).Tint(color).Lines(1), ui::Grid(kColumns, std::move(cards)).Gap(10))
      .Gap(6);
}

}  // namespace

ui::View PlayerArmyCards() {
  const UnitUpgrade& army = *UnitUpgrade::Instance();
  return Army("level_confirm_your_army", kBlueText,
              ui::Each(kTrainableTypes,
                       [&](UnitType type) {
                         const Character& character = DataManager::Instance()->Character(type);
                         // A locked type shows the campaign level that unlocks it, also counted
                         // from 0: a level_unlock of 4 is shown as 5.
                         if (!character.IsUnlocked())
                           return AbsentCard(type, "icons/lock", LevelText(character.level_unlock + 1));
                         return UnitCard(type, army.GetEquipSkinOf(type), army.GetLevel(type), false);
                       }))
      .Name("player_army");
}

ui::View EnemyArmyCards(const Level& level, const Player* opponent) {
  return Army("level_confirm_enemy_army", kRedText,
              ui::Each(kTrainableTypes,
                       [&](UnitType type) {
                         // One entry of this type among the level's units is enough for a full
                         // card; the number of entries isn't shown.
                         if (std::ranges::count(level.enemyUnits, type, &ReinforceUnit::type) == 0) {
                           return AbsentCard(type, "hub/absent", GameLanguage::Get("unit_not_allowed"));
                         }
                         // An opponent decides only the skin. The unit's level comes from `level`
                         // in either case.
                         const UnitSkin skin = opponent ? opponent->GetUnitSkin(type) : level.GetEnemySkin();
                         return UnitCard(type, skin, level.GetEnemyUnitLevel(type), true);
                       }))
      .Name("enemy_army");
}

}  // namespace sf
