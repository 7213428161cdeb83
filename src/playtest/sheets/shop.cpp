/*
 * Photographs the shops: skins, currency, limited packs, advert removal and boosters. EnterRich
 * gives the player the means to buy, and ShootAfter taps a list of nodes, waits and shoots. Within
 * a tour the popup stays open and purchases last, so each shot starts from where the one before it
 * ended. The skin tutorial alone enters the hub without those riches.
 */
#include "economy/skins/popup_set_skin.h"
#include "economy/skins/popup_skin_detail.h"
#include "economy/skins/skin_rules.h"
#include "foundation/game_data.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "playtest/menus.h"
#include "playtest/tour.h"

namespace sf::playtest {
namespace {

// The currencies are stored before the hub is entered, so it opens with them. The tutorial's skin
// is granted afterwards; the tutorial sheet does not come through here and so starts without that
// grant.
void EnterRich(Tour& tour) {
  Prefs().SetInt("key_gold", 24500);
  Prefs().SetInt("key_gem", 1350);
  Prefs().SetInt("key_shard", 42);
  EnterHub(tour, 12);
  GrantSkin(kTutorialSkinUnit, kTutorialSkin);
}

// The taps follow each other with no wait between them, and one wait covers them all. An empty
// list just waits and shoots what is already open.
void ShootAfter(Tour& tour, std::initializer_list<std::string_view> taps, std::string_view state = {},
                float seconds = 0.6f) {
  for (const std::string_view node : taps) tour.Tap(node);
  tour.Wait(seconds);
  tour.Shot(state);
}

const Sheet kSkins("PopupBuySkin", [](Tour& tour) {
  EnterRich(tour);
  ShootAfter(tour, {"HomeManager/skins"});
  // The shorter wait catches the purchase while its effect is still playing.
  ShootAfter(tour, {"skin_bone", "buy_skin"}, "bought", 0.4f);
  ShootAfter(tour, {"skin_ice"}, "gems");
  ShootAfter(tour, {"tab_giant", "skin_cursedpirates"}, "giant");
  ShootAfter(tour, {"tab_miner", "skin_jadekingdom"}, "miner");
  ShootAfter(tour, {"tab_mage", "view_minion"}, "minion");
  ShootAfter(tour, {"tab_goal", "statue_8"}, "statue");
});

// The same node name is tapped for every step, as the tutorial moves it along; skipping a shot's
// taps would shift the ones after it.
const Sheet kSkinTutorial("PopupBuySkin-tutorial", [](Tour& tour) {
  EnterHub(tour, 2);
  ShootAfter(tour, {"HomeManager/skins"}, "tile", 1);
  ShootAfter(tour, {"tutorial_step"}, "buy");
  ShootAfter(tour, {"tutorial_step"}, "close");
});

const Sheet kSkinDetail("PopupSkinDetail", [](Tour& tour) {
  EnterRich(tour);
  PopupSkinDetail::Instance()->Show(UnitType::SPEAR, UnitSkin::FIRE);
  ShootAfter(tour, {});
  // Tapping use on the skin changes the popup from its first look to that of an owned skin.
  ShootAfter(tour, {"skin_use"}, "owned");
});

const Sheet kSetSkin("PopupSetSkin", [](Tour& tour) {
  EnterRich(tour);
  PopupSetSkin::Instance()->Show(UnitSkin::ICE);
  ShootAfter(tour, {});
});

const Sheet kShop("ShopManager", [](Tour& tour) {
  EnterRich(tour);
  ShootAfter(tour, {"HomeManager/shop"});
  // Tapping a currency counter moves the shop to that currency's part, which takes longer to
  // settle than the default wait allows.
  ShootAfter(tour, {"txt_gem"}, "gems", 1.2f);
  ShootAfter(tour, {"txt_coin"}, "gold", 1.2f);
  ShootAfter(tour, {"remove_ads_info"}, "info");
});

const Sheet kOffers("PopupLimitedPack", [](Tour& tour) {
  EnterRich(tour);
  ShootAfter(tour, {"HomeManager/limited_pack"}, {}, 2.2f);
  // Buying takes two taps: the pack's button opens the purchase sheet, and the sheet's own button
  // completes it.
  tour.Tap("PopupLimitedPack/buy");
  tour.Tap("PurchaseSheet/buy");
  tour.Wait(1);
  tour.ShotAs("PopupConfirmPurchas");
  // The confirmation is closed first, so that the starter pack in the hub can be reached.
  tour.Tap("btn_ok");
  tour.Tap("HomeManager/starter_pack");
  tour.Wait(2.2f);
  tour.ShotAs("PopupLimitedStarterPack");
});

const Sheet kRemoveAds("OfferPackShop", [](Tour& tour) {
  EnterRich(tour);
  EffectUIManager::Instance()->ShowRemoveAd({});
  ShootAfter(tour, {}, "remove-ads");
});

const Sheet kBoosters("PowerUpShop", [](Tour& tour) {
  EnterRich(tour);
  ShootAfter(tour, {"HomeManager/boosters"});
  // Pack 0 is bought twice and packs 18 and 7 once, so the list shows different amounts when owned
  // booster 18 is tapped.
  ShootAfter(tour,
             {"pack_booster_0/buy", "pack_booster_0/buy", "pack_booster_18/buy", "pack_booster_7/buy", "owned_18"},
             "owned");
});

}  // namespace
}  // namespace sf::playtest
