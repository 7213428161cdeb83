/*
 * Draws the player's units and statue as animated figures, and the button that shows a price. One
 * skeleton serves for whatever a figure shows, so ShowUnit and ShowStatue each set its data, skin,
 * scale, shift, tint and loop anew. The button's hue follows the player's gold.
 */
#include "home/upgrades/upgrade_widgets.h"

#include "engine/anim/skeleton.h"
#include "foundation/army/unit_upgrade.h"
#include "foundation/hud/currency_hud.h"
#include "foundation/language/game_language.h"
#include "foundation/profile/player_data.h"
#include "units/skins/skin_mix.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

constexpr char kStanding[] = "Chung/idle";
// The giant holds his weapon far out, and has to stand back to stay in the picture.
constexpr float kGiantScale = 0.92f;
constexpr float kGiantShift = -0.45f;
/// How far a dialog's ribbon and close button rise above its panel.
constexpr float kRibbonRise = 52;

}  // namespace

UpgradeFigure::UpgradeFigure(float pixelsPerUnit) : Figure(pixelsPerUnit), skeleton_(Stage().Add<Skeleton>()) {
  size = {kFill, kFill};
  skeleton_->realTime = true;
}

void UpgradeFigure::ShowOwn(UnitType type) {
  if (type == UnitType::GOAL) return ShowStatue(SkinStatueManager::Instance()->CURRENTSKIN()->skeletonSkinName);
  ShowUnit(type, UnitUpgrade::Instance()->GetEquipSkinOf(type), kPlayerTint);
}

void UpgradeFigure::ShowUnit(UnitType type, UnitSkin skin, Color tint) {
  skeleton_->SetData(SkeletonOf(skin));
  skeleton_->SetSkins(SkinMixOf(skin, type));
  const bool isGiant = type == UnitType::GIANT;
  // Scale and shift are set for ordinary units too, since the skeleton may still carry the giant's
  // 0.92 and -0.45 or the statue's mirroring.
  skeleton_->scale = Vec2(isGiant ? kGiantScale : 1);
  skeleton_->position.x = isGiant ? kGiantShift : 0;
  skeleton_->tint = tint;
  skeleton_->Loop(kStanding);
}

void UpgradeFigure::ShowStatue(std::string skeletonSkin) {
  skeleton_->SetData("statue");
  skeleton_->SetSkin(std::move(skeletonSkin));
  // It is drawn facing left, and the units face right.
  skeleton_->scale = {-1, 1};
  skeleton_->position.x = 0;
  skeleton_->tint = kPlayerTint;
  skeleton_->Loop("idle");
}

void UpgradeFigure::Cheer() {
  // A skeleton without this animation just goes on with its loop.
  if (skeleton_->HasAnimation("Chung/Win")) skeleton_->PlayThenLoop("Chung/Win", kStanding);
}

UpgradeButton::UpgradeButton() : ChunkyButton(ui::Green) {
  size = {kFill, 168};
  Append(ui::Value().Bind(text_))->style.lineHeight = 1.0f;
}

void UpgradeButton::SetPrice(int price) {
  price_ = price;
  text_->SetText(Format("<size=48>{0}</size>\n<size=80>{1} <sprite=0>", GameLanguage::Get("upgrade_title"), price));
  // Colours the button for the new price at once.
  Update();
}

// Exactly enough gold counts: at a price of 500, 499 gold gives grey and 500 gives green.
void UpgradeButton::Update() { SetHue(PlayerData::Instance()->Gold() >= price_ ? ui::Green : ui::Grey); }

ui::View BelowCurrencyHud(ui::View dialog) {
  // The top margin adds the ribbon's rise to the HUD's height, as the ribbon sticks out above the
  // panel.
  return dialog.Margin(20, HUDManager::kHeight + kRibbonRise, 20, 6).Padding(44, 84, 44, 48);
}

}  // namespace sf
