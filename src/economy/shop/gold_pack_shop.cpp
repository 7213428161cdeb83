/*
 * Sells gold for gems from a card. A GoldPack is read from a table row, and the card made from it
 * hands each tap to OnBuyClick, which trades gems for gold or answers that there are too few.
 */
#include "economy/shop/gold_pack_shop.h"

#include "economy/shop/offer_popups.h"
#include "economy/shop/pack_looks.h"
#include "foundation/game_data.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "home/hub/offer_packs.h"
#include "online/analytics/global_event_manager.h"

namespace sf {

GoldPack::GoldPack(const Row& row)
    : reward(GameReward::Gold(row.Int("gold"))),
      gemPrice(row.Int("gems")),
      picture(row.Text("picture")),
      eventName(row.Text("event")) {}

GoldPackShop::GoldPackShop(GoldPack pack) : pack_(std::move(pack)) {
  name = pack_.eventName;
  Append(
      CurrencyCard(pack_.reward, pack_.picture,
                   ui::PriceButton(ui::kGemIcon, pack_.gemPrice).Name("buy").OnTap(this, &GoldPackShop::OnBuyClick)));
}

void GoldPackShop::OnBuyClick() {
  SoundManager::Instance()->PlayUIButtonClick();
  // Reported before the balance is checked, so it counts taps and not sales.
  GlobalEventManager::Instance()->OnClickTracking(pack_.eventName);
  PlayerData& profile = *PlayerData::Instance();
  // A balance equal to the price is enough: 100 gems buy a pack that costs 100 and leave 0. With
  // fewer, the starter pack is put forward while it is on offer.
  if (profile.Gem() >= pack_.gemPrice) {
    EffectUIManager::Instance()->CollectRewards(pack_.reward);
    profile.AddGem(-pack_.gemPrice);
  } else if (IsOnOffer(OfferPack::Starter)) {
    PopupLimitedStarterPack::Instance()->Show();
  } else {
    EffectUIManager::Instance()->SpawnMess(GameLanguage::Get("notice_not_enough_gem"));
  }
}

}  // namespace sf
