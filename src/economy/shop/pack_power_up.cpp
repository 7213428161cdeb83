/*
 * Sells a booster for gems on a card that remembers just the booster's id. A tap checks the
 * balance, adds one to the stock, takes the price, reports both sides of the trade and then raises
 * onBought. A player short of gems is led to an offer instead.
 */
#include "economy/shop/pack_power_up.h"

#include "economy/shop/offer_popups.h"
#include "economy/shop/shop_manager.h"
#include "foundation/game_data.h"
#include "online/analytics/global_event_manager.h"
#include "units/boosters/booter_power_up.h"

namespace sf {

PackPowerUp::PackPowerUp(const Powerup& booster) : idPack(booster.id) {
  name = Format("pack_booster_{0}", idPack);
  size = {852, 164};
  // The texts are found by id: booster 3 uses home_booster_3_name and home_booster_3.
  auto texts = ui::Column(ui::InkText(Format("home_booster_{0}_name", idPack)).Lines(1).FillWidth().Align(kLeft),
                          ui::InkBody(Format("home_booster_{0}", idPack)).TextSize(28).FillWidth().Align(kLeft));
  auto buy = ui::PriceButton(ui::kGemIcon, booster.price).Name("buy").OnTap(this, &PackPowerUp::HandleClamp);
  Append(ui::Paper(BoosterTile(booster, 132), texts.Gap(0).FillWidth(), buy.MinSize(0).Size(208, 104))
             .AsRow()
             .Gap(16)
             .Padding(16, 8)
             .Fill());
  Append(ui::Stack().Background("shop/highlight").Cover().Hidden().Bind(bgSelect_));
}

void PackPowerUp::HandleClamp() {
  SoundManager::Instance()->PlayUIButtonClick();
  Powerup& booster = *DataManager::Instance()->Powerup(idPack);
  PlayerData& profile = *PlayerData::Instance();
  // The check comes before any change, so at a price of 50 a player with 49 gems loses nothing,
  // while one with exactly 50 can buy.
  if (profile.Gem() < booster.price) return OfferMore(ShopManager::kGems);

  booster.SetAmount(booster.Amount() + 1);
  profile.AddGem(-booster.price);
  GlobalEventManager& events = *GlobalEventManager::Instance();
  // The id is added to the value of MinerGoldRush, so id 0 reports that word itself. The
  // enumerators that follow must stay in the order of the ids.
  events.OnSpendGem(EventWord(SourceGemSpend{ToInt(SourceGemSpend::MinerGoldRush) + idPack}), booster.price);
  events.OnEarnPowerUp(SourceResourceEarn::InBooster, 1, booster.name);
  // Raised last, so that listeners which read the amount again find the new one.
  onBought();
}

}  // namespace sf
