/*
 * Shows one skin at a time, of a unit or of the statue, and reports taps on its buy and advert
 * buttons through signals. The constructor builds the controls for both cases once and binds their
 * handles; the two Update methods then fill them, and what one of them shows the other has to
 * hide. Paying, counting adverts and equipping are left to the listeners, which call an Update
 * method afterwards. The unit's stats are kept in unitInfo_, so that the mage's switch can come
 * back to them from the minion's.
 */
#include "economy/skins/skin_screen_skin.h"

#include "economy/shop/free_advert_button.h"
#include "economy/skins/skin_rules.h"
#include "economy/skins/skin_texts.h"
#include "engine/render/particles.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "home/upgrades/upgrade_widgets.h"
#include "units/skins/skin_mix.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

constexpr float kRaysSeconds = 1.1f;

ui::ViewOf<ChunkyButton> BuyButton(std::string name, Handle<Label>& price, float textSize) {
  return ui::Make<ChunkyButton>(ui::Green)
      .Name(std::move(name))
      .Fill()
      .Holding(ui::Value().TextSize(textSize).Bind(price));
}

}  // namespace

// Of the height of 632, the stats take 280, the buttons 148 and the two gaps 24, which leaves 180
// for the effect text between them.
SkinScreenSkin::SkinScreenSkin() {
  flow = Flow::Row;
  gap = 18;
  size = {1060, 632};
  Append(BuildStage());
  Append(ui::Column(ui::Paper().Padding(24, 16).Gap(0).Size(kFill, 280).Bind(stats_),
                    ui::Well(ui::Body().TextSize(36).Bind(skinEffectText_)).Padding(26, 12).Fill(), BuildButtons())
             .Gap(12)
             .Fill());
}

ui::View SkinScreenSkin::BuildStage() {
  auto sparkleStage = ui::Make<Figure>(100).Cover().Offset(0, -80);
  sparkles_ = sparkleStage->Stage().Add<Particles>("menus/upgrade");
  // Keeps the sparkles from starting when the stage appears; ShowEffect plays them.
  sparkles_->playOnEnable = false;
  sparkles_->realTime = true;
  auto heading = ui::Column(ui::Value().TextSize(42).Lines(1).Bind(skinNameDisplay_),
                            ui::Value().TextSize(32).Tint(kGoldText).Lines(1).Bind(levelDisplay_));
  // The rays start at alpha 0, so they stay unseen until ShowEffect lights them.
  return ui::Stack(ui::Icon("ui/rays", 410).Alpha(0).CenterAt(kCenter, {0, 50}).Bind(rays_),
                   ui::Make<UpgradeFigure>(60).Margin(0, 0, 0, 76).Bind(figure_), std::move(sparkleStage),
                   heading.Gap(0).Width(396).At(kTop, {0, 16}),
                   BuildMageSwitch(UnitType::MAGE, btnUnit_).At(kBottomLeft, {14, -14}),
                   BuildMageSwitch(UnitType::MINION, btnMinion_).At(kBottomRight, {-14, -14}))
      .Background("skins/stage")
      .Size(420, kFill);
}

// Both tabs share one handler: the minion's tab passes true to it, the mage's false.
ui::View SkinScreenSkin::BuildMageSwitch(UnitType type, Handle<TabButton>& button) {
  auto figure = ui::Make<UpgradeFigure>(12);
  figure->ShowUnit(type, UnitSkin::NONE, kPlayerTint);
  const auto show = [this, type] {
    PlayClick();
    OnMinionInfoClick(type == UnitType::MINION);
  };
  return ui::Tab(std::move(figure)).Name("view_" + ToLower(NameOf(type))).Size(100).Bind(button).OnTap(this, show);
}

ui::View SkinScreenSkin::BuildButtons() {
  auto advert =
      ui::Make<ChunkyButton>(ui::Blue)
          .Name("skin_advert")
          .Fill()
          .Holding(ui::Icon(ui::kAdvertIcon, 66), ui::Value().TextSize(44).Lines(1).Bind(skinVideoRewardDisplay_));
  auto buyUnit = BuyButton("buy_skin", unitSkinPrice_, 56).OnTap(this, [this] { onBuyUnitSkin(); });
  auto buyStatue = BuyButton("buy_statue", statueSkinPrice_, 46).OnTap(this, [this] { onBuyStatueSkin(); });
  // The alternatives lie on top of each other in one strip, and the Update methods choose which is
  // active.
  return ui::Stack(ui::Row(advert.Bind(buttonSkinVideoReward_).OnTap(this, [this] { onVideoReward(); }),
                           buyUnit.Bind(buttonBuyUnitSkin_))
                       .Gap(12)
                       .Fill()
                       .Bind(unitButtons_),
                   buyStatue.Bind(buttonBuyStatueSkin_),
                   ui::Make<FreeAdvertButton>(kFreeSkinGems).Fill().Bind(buttonFreeGems_))
      .Size(kFill, 148);
}

void SkinScreenSkin::UpdateSkinUnitDisplay(const SkinProperty& row, UnitType unit, bool isComingSoon) {
  const bool owned = OwnsSkin(unit, row.type);
  unit_ = unit;
  // A coming-soon skin is looked up as NONE, which keeps the stats of its own row off the screen.
  unitInfo_ = GetInfo(unit, isComingSoon ? UnitSkin::NONE : row.type, owned);
  figure_->ShowUnit(unit, row.type, kPlayerTint);
  ShowHeading(SkinTitle(unit, row.type), unit);
  // Reads unit_ and unitInfo_, so both have to be set by now. It also turns the switch back to the
  // unit if the minion was on show.
  OnMinionInfoClick(false);
  skinEffectText_->SetText(row.LocalizedDescription());

  unitSkinPrice_->SetText(SkinPriceText(row));
  skinVideoRewardDisplay_->SetText(
      Format("{0}/{1}", AdvertsWatchedFor(unit, row.type), GetVideoRewardTotalCount(row.price)));
  // Adverts are a second way to get a gem skin; for a gold skin the buy button has the row to
  // itself.
  buttonSkinVideoReward_->SetActive(row.gemUnlock);
  unitButtons_->SetActive(!owned && !isComingSoon);
  // May still be active from a statue skin that was on show before.
  buttonBuyStatueSkin_->SetActive(false);
  buttonFreeGems_->SetActive(owned);
}

void SkinScreenSkin::UpdateSkinStatueDisplay(const SkinStatueBase& skin) {
  const bool owned = SkinStatueManager::Instance()->HasBought(skin.ID);
  figure_->ShowStatue(skin.skeletonSkinName);
  // GOAL supplies the statue's level and, not being MAGE, hides the switch between mage and
  // minion.
  ShowHeading(ToUpper(GameLanguage::Get(skin.statueName)), UnitType::GOAL);
  ShowStats(GetStatueStat(), {"icons/heart", "icons/sword", ui::kGoldIcon});
  skinEffectText_->SetKey(skin.description, skin.stat1, skin.stat2);

  statueSkinPrice_->SetText(StatuePriceText(skin));
  unitButtons_->SetActive(false);
  buttonBuyStatueSkin_->SetActive(!owned);
  buttonFreeGems_->SetActive(owned);
}

void SkinScreenSkin::ShowHeading(std::string skinName, UnitType type) {
  skinNameDisplay_->SetText(std::move(skinName));
  // Levels are stored from 0 and shown from 1, so a stored 4 reads as 5.
  levelDisplay_->SetText(
      ToUpper(Format("{0} {1}", GameLanguage::Get("txt_level"), UnitUpgrade::Instance()->GetLevel(type) + 1)));
  btnUnit_->SetActive(type == UnitType::MAGE);
  btnMinion_->SetActive(type == UnitType::MAGE);
}

void SkinScreenSkin::OnMinionInfoClick(bool show) {
  btnUnit_->SetSelected(!show);
  btnMinion_->SetSelected(show);
  if (show) return ShowStats(GetMinionInfo(), {"icons/heart", "icons/sword"});
  ShowStats(unitInfo_, {"icons/heart", unit_ == UnitType::MINER ? "upgrades/pickaxe" : "icons/sword", ui::kGoldIcon});
}

// The text needs at least as many lines as there are icons, because at() throws when one is
// missing. Further lines, such as an empty one after a closing line break, are ignored.
void SkinScreenSkin::ShowStats(std::string_view text, std::initializer_list<const char*> icons) {
  const std::vector<std::string> lines = Split(text, '\n');
  // The rows are rebuilt because their number changes: three for a unit or the statue, two for the
  // minion.
  stats_->DestroyChildren();
  for (size_t line = 0; const char* icon : icons) {
    stats_->Append(ui::Row(ui::Icon(icon, 66), ui::Value(lines.at(line++)).Lines(1).FillWidth().Align(kLeft)).Fill());
  }
}

void SkinScreenSkin::ShowEffect() {
  figure_->Cheer();
  sparkles_->Play();
  // An earlier celebration may still be running; its tweens would go on changing the same alpha
  // and rotation as the new ones.
  rays_->KillTweens();
  rays_->alpha = 1;
  rays_->FadeTo(0, kRaysSeconds, Ease::InQuad).RealTime();
  // The turn starts from the present angle, so rays that rest at -60 go on to -120.
  rays_->RotateTo(rays_->rotation - 60, kRaysSeconds).RealTime();
}

// Changes the label alone: the price in the skin's row stays as it is, and the next
// UpdateSkinUnitDisplay writes it back.
Widget* SkinScreenSkin::ShowTutorialBuySkin() {
  unitSkinPrice_->SetKey("shop_free");
  return buttonBuyUnitSkin_;
}

}  // namespace sf
