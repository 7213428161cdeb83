/*
 * Shows one unit type or the statue and sells its next level. ShowUnitInfo stores the type and
 * rewrites figure, name, level, price and stats; Refresh repeats that for the stored type after a
 * purchase, a granted pack or a change of font. ShowStatsOf swaps the stat rows alone, so the
 * panel can show the minion's stats while type_, and with it the buy button, stays on the mage.
 */
#include "home/upgrades/upgrade_info.h"

#include "economy/shop/free_advert_button.h"
#include "economy/shop/iap_manager.h"
#include "economy/shop/offer_popups.h"
#include "economy/shop/shop_manager.h"
#include "engine/render/particles.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/data_manager.h"
#include "foundation/hud/value_display.h"
#include "foundation/language/game_language.h"
#include "home/talents/talent_info.h"
#include "home/upgrades/upgrade_rules.h"
#include "home/upgrades/upgrade_stats.h"
#include "home/upgrades/upgrade_widgets.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

constexpr float kRaysSeconds = 1.1f;

struct StatLook {
  const char* icon;
  ui::Hue hue;
  /// Stats have no limit, so their bars only ever approach the end. This value fills half.
  float halfway;
};

/// In the order of UpgradeStat::Kind.
constexpr StatLook kStatLooks[] = {{"icons/heart", ui::Green, 350},
                                   {"icons/sword", ui::Red, 35},
                                   {"upgrades/pickaxe", ui::Blue, 35},
                                   {"icons/gold", ui::Gold, 450},
                                   {"icons/gold", ui::Gold, 6}};

// The bar is filled to value / (value + halfway). Health has a halfway of 350, so 350 fills half
// of it and 1050 fills three quarters.
ui::View StatRow(const UpgradeStat& stat) {
  const StatLook& look = kStatLooks[static_cast<size_t>(stat.kind)];
  // A negative value would give a negative share, or a division by zero at exactly minus halfway.
  // Cut to 0, it gives an empty bar.
  const float value = std::max(stat.value, 0.0f);
  return ui::Row(ui::Icon(look.icon, 72),
                 ui::Column(ui::Value(stat.text).TextSize(38).Lines(1).FillWidth().Align(kLeft),
                            ui::Bar(look.hue, value / (value + look.halfway)).Height(28))
                     .Gap(4)
                     .FillWidth())
      .Gap(16)
      .Fill();
}

// A unit is named by its type and the skin it wears. The statue takes its name from the current
// statue skin, and stays nameless if the language has no entry for that key.
std::string DisplayName(UnitType type) {
  if (type != UnitType::GOAL) {
    return GameLanguage::LocalizeUnitName(DataManager::Instance()->Character(type).GetSkin(), type);
  }
  const std::string& key = SkinStatueManager::Instance()->CURRENTSKIN()->statueName;
  return GameLanguage::Has(key) ? GameLanguage::Get(key) : "";
}

}  // namespace

UpgradeInfo::UpgradeInfo() {
  flow = Flow::Row;
  gap = 18;
  size = {1060, 632};
  Append(BuildPreview());
  Append(ui::Column(
             ui::Paper().Padding(24, 16).Gap(0).Fill().Bind(stats_), ui::Make<FreeAdvertButton>(kFreeUpgradeCoins),
             ui::Make<UpgradeButton>().Name("buy_upgrade").Bind(buyButton_).OnTap(this, &UpgradeInfo::OnUpgradeClick))
             .Gap(12)
             .Fill());
}

ui::View UpgradeInfo::BuildPreview() {
  // Kept in a local, because the particles must be added to its stage before it is moved into the
  // view below.
  auto sparkleStage = ui::Make<Figure>(100).Cover().Offset(0, -80);
  sparkles_ = sparkleStage->Stage().Add<Particles>("menus/upgrade");
  // Otherwise the burst meant for a purchase would also go off when the panel appears.
  sparkles_->playOnEnable = false;
  sparkles_->realTime = true;
  return ui::Stack(ui::Icon("ui/rays", 410).Tint(kGoldText).Alpha(0).CenterAt(kCenter, {0, 50}).Bind(rays_),
                   ui::Make<UpgradeFigure>(60).Margin(0, 0, 0, 76).Bind(figure_), std::move(sparkleStage),
                   ui::Column(ui::Value().TextSize(46).Lines(1).Bind(tvUnitName_),
                              ui::Value().TextSize(40).Tint(kGoldText).Lines(1).Bind(tvLevel_))
                       .Gap(0)
                       .Width(384)
                       .At(kTop, {0, 20}),
                   BuildMageView(UnitType::MAGE, btnViewMage_).At(kBottomLeft, {14, -14}),
                   BuildMageView(UnitType::MINION, btnViewMinion_).At(kBottomRight, {-14, -14}),
                   ui::Make<ValueDisplay>().Scale(0.85f).CenterAt(kCenter, {0, -40}).Bind(gains_))
      .Background("upgrades/stage")
      .Size(420, kFill);
}

// The small figure is set once, here. Afterwards ShowUnitInfo only shows both tabs for the mage
// and hides them for every other type.
ui::View UpgradeInfo::BuildMageView(UnitType type, Handle<TabButton>& button) {
  auto figure = ui::Make<UpgradeFigure>(12).Margin(0, 0, 0, 2);
  figure->ShowOwn(type);
  return ui::Tab(std::move(figure))
      .Name("view_" + ToLower(NameOf(type)))
      .Size(100)
      .Bind(button)
      .OnTap(this, [this, type] {
        PlayClick();
        ShowStatsOf(type);
      });
}

void UpgradeInfo::Awake() {
  // The shop's free gold starts its day here as well as in the shop.
  kFreeShopGold.ResetOnNewDay();
  IAPManager::Instance()->EvtPackGranted.Connect(this, &UpgradeInfo::Refresh);
  GameLanguage::Instance()->evtChangeFont.Connect(this, &UpgradeInfo::Refresh);
  // Gives the panel its first content: the statue, unless another type has been set before, since
  // type_ starts as GOAL.
  Refresh();
}

void UpgradeInfo::ShowUnitInfo(UnitType type) {
  type_ = type;
  const int level = ShownLevel(type);
  figure_->ShowOwn(type);
  tvUnitName_->SetText(DisplayName(type));
  tvLevel_->SetText(Format("{0} {1}", GameLanguage::Get("txt_level"), level));
  buyButton_->SetActive(CanUpgrade(type));
  buyButton_->SetPrice(UpgradePrice(level));
  btnViewMage_->SetActive(type == UnitType::MAGE);
  btnViewMinion_->SetActive(type == UnitType::MAGE);
  ShowStatsOf(type);
  if (TalentInfo* talents = TalentInfo::Instance()) talents->ShowTalentInfo(type);
}

// Leaves type_ alone, so the next Refresh returns from the minion's stats to the mage's.
void UpgradeInfo::ShowStatsOf(UnitType type) {
  btnViewMage_->SetSelected(type == UnitType::MAGE);
  btnViewMinion_->SetSelected(type == UnitType::MINION);
  // The rows are rebuilt rather than rewritten because their number varies: the minion has two,
  // units and the statue have three.
  stats_->DestroyChildren();
  for (const UpgradeStat& stat : UpgradeStatsOf(type)) stats_->Append(StatRow(stat));
}

// The gain is worked out for type_, even while the minion's stats are on show.
void UpgradeInfo::ShowTalentGain(const TalentData& talent) { gains_->Show(type_, talent); }

Widget* UpgradeInfo::BuyButton() const { return buyButton_; }

void UpgradeInfo::OnUpgradeClick() {
  PlayClick();
  // BuyUpgrade also refuses at the highest level, but ShowUnitInfo hides the button there, so a
  // refusal here means that gold is short.
  if (!BuyUpgrade(type_)) return OfferMore(ShopManager::kGold);
  Refresh();
  ShowUpgradeEffect();
  SoundManager::Instance()->PlaySfxNoRewind("rewards/upgrade");
  // Raised last, so that listeners find the level stored and the panel redrawn. The tutorial
  // chooses its next step from here.
  onUpgraded();
}

void UpgradeInfo::ShowUpgradeEffect() {
  figure_->Cheer();
  sparkles_->Play();
  tvLevel_->PunchScale(0.35f, 0.4f, 1).RealTime();
  // A second purchase may come within the 1.1 seconds of the first. The old fade has to end, or it
  // would work against the new one on the same alpha.
  rays_->KillTweens();
  rays_->alpha = 1;
  rays_->FadeTo(0, kRaysSeconds, Ease::InQuad).RealTime();
  // Turns on from the present angle, so that quick purchases do not make the rays jump back.
  rays_->RotateTo(rays_->rotation - 60, kRaysSeconds).RealTime();
}

}  // namespace sf
