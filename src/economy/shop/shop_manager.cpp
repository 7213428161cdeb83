/*
 * Builds the shop as one horizontal strip and offers two ways to move along it. The catalogue is
 * sorted into sections, whose widgets are bound while the strip is made and then handed to the
 * jump buttons. Callers of Show give a scroll position instead, which is corrected for special
 * packs already bought. Show and Hide also keep isOpenShop up to date for the rest of the game.
 */
#include "economy/shop/shop_manager.h"

#include "economy/shop/free_advert_button.h"
#include "economy/shop/gold_pack_shop.h"
#include "economy/shop/iap_manager.h"
#include "economy/shop/offer_pack_shop.h"
#include "engine/platform/store.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/tables/table.h"
#include "home/upgrades/upgrade_widgets.h"

namespace sf {
namespace {

constexpr float kCardGap = 12;
constexpr float kStripHeight = 652;
// Two small cards and the gap between them fill the strip's height: (652 - 12) / 2 = 320, and 320
// + 12 + 320 = 652.
const Vec2 kSmallCard{340, (kStripHeight - kCardGap) / 2};
constexpr float kJumpSeconds = 1;
/// For each special pack that has left the strip, a scroll position counts for this much.
constexpr float kSoldOutScroll = 0.75f;

ui::View Small(ui::View card) { return card.Size(kSmallCard.x, kSmallCard.y); }

/// The catalogue's cards, sorted into the sections of the strip.
struct Sections {
  ui::Views specials, gems, bundles, gold;
};

Sections BuildSections() {
  Sections sections;
  // Pushed before the table is read, so the free gold comes first in its section.
  sections.gold.push_back(
      Small(CurrencyCard(kFreeShopGold.reward, "shop/gold_0", ui::Make<FreeAdvertButton>(kFreeShopGold))));
  for (const GoldPack& pack : LoadTable<GoldPack>("GoldPackData.txt")) {
    sections.gold.push_back(Small(ui::Make<GoldPackShop>(pack)));
  }
  for (const IAPPack& pack : IAPManager::Instance()->packs) {
    // Tested before the number of rewards, so a special pack with several rewards does not end up
    // among the bundles.
    if (pack.IsSpecial()) {
      sections.specials.push_back(ui::Make<OfferPackShop>(pack, TallPackLook).Size(400, kStripHeight));
    } else if (pack.listReward.size() > 1) {
      sections.bundles.push_back(ui::Make<OfferPackShop>(pack, WidePackLook).Fill());
    } else {
      // A pack with a single reward goes by its type, and whatever is not gems joins the gold. An
      // empty reward list would also get this far, so a pack that is not special must have at
      // least one reward.
      ui::Views& section = pack.listReward.front().type == REWARD_TYPE::GEM ? sections.gems : sections.gold;
      section.push_back(Small(ui::Make<OfferPackShop>(pack, SmallPackLook)));
    }
  }
  return sections;
}

ui::View TwoRows(ui::Views cards) {
  // Rounds up, so that an odd card still gets a column: 7 cards make 4 columns, and so do 8. An
  // empty section would give 0, which is raised to 1 below.
  const int columns = static_cast<int>(cards.size() + 1) / 2;
  return ui::Grid(std::max(columns, 1), std::move(cards)).Gap(kCardGap);
}

}  // namespace

ui::View ShopManager::Build() {
  Sections cards = BuildSections();
  // Bound as the strip is built and passed to JumpButton afterwards, so the strip has to be made
  // before the row of buttons.
  Handle<Widget> specials, gems, bundles, gold;
  auto strip = ui::ScrollRow(ui::Row(std::move(cards.specials)).Gap(kCardGap).Bind(specials),
                             TwoRows(std::move(cards.gems)).Bind(gems),
                             ui::Column(std::move(cards.bundles)).Gap(kCardGap).Size(810, kStripHeight).Bind(bundles),
                             TwoRows(std::move(cards.gold)).Bind(gold));
  auto jumps =
      ui::Row(JumpButton("icons/star", "shop_offers", specials), JumpButton(ui::kGemIcon, "txt_gem", gems),
              JumpButton("shop/bundle_1", "shop_bundles", bundles), JumpButton(ui::kGoldIcon, "txt_coin", gold),
              ui::Spacer(), ui::Text("shop_about_ads").TextSize(30).Tint(kLilac), RemoveAdsInfoButton());
  auto content = ui::Column(jumps.Gap(kCardGap).Size(kFill, 96),
                            ui::Well(strip.Gap(44).Padding(6, 0).Bind(scrollRect_)).Padding(6, 0).Fill());
  return BelowCurrencyHud(ui::Dialog("hub_shop", content.Gap(10).Size(1744, 780), this, &ShopManager::Close));
}

ui::View ShopManager::JumpButton(Image icon, std::string key, Widget* section) {
  // The section is captured as a pointer, but scrollRect_ is looked up at the tap, because Build
  // binds it after these buttons are made.
  return ui::Button(icon, std::move(key), ui::Blue).Size(310, 96).OnTap(this, [this, section] {
    PlayClick();
    scrollRect_->ScrollToShow(section, kJumpSeconds);
  });
}

void ShopManager::Show(float scrollValue) {
  EffectUIManager::Instance()->hUDManager->SetActive(true);
  EffectUIManager::Instance()->isOpenShop = true;
  BasePopup::Show();
  ScrollTo(scrollValue);
}

void ShopManager::ScrollTo(float value) {
  for (const char* key : {kBoughtLimitedKey, kBoughtRemoveAdsKey}) {
    // The factor applies once for each of the two packs bought. A position of 0.5 becomes 0.375
    // after one and 0.28125 after both.
    if (Prefs().GetInt(key) != 0) value *= kSoldOutScroll;
  }
  scrollRect_->ScrollTo(value);
}

void ShopManager::Hide() {
  EffectUIManager::Instance()->isOpenShop = false;
  BasePopup::Hide();
}

}  // namespace sf
