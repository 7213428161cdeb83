/*
 * Holds the layouts that can be passed as a PackLook, along with the small pieces they share. A
 * look receives a pack and a finished button, and returns a view with that button placed in it; it
 * keeps no state and knows nothing of buying. Upright and Contents do the shared work for the
 * special packs, and the looks differ mainly in size and in what they put in the middle.
 */
#include "economy/shop/pack_looks.h"

#include "foundation/hud/reward_slot.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/language/game_language.h"
#include "foundation/popups/popup_notification.h"

namespace sf {
namespace {

constexpr float kRaysSecondsPerTurn = 24;

// Two special packs have a colour of their own, and any other pack gets the red face.
Image FaceOf(const IAPPack& pack) {
  if (pack.iapPackName == IAPPackName::InfinityPack) return "ui/card_gold";
  return pack.iapPackName == IAPPackName::StarterPack ? "ui/card_blue" : "ui/card_red";
}

/// A picture in a turning halo.
ui::View Radiant(Image picture, float side) {
  // The rays are 1.3 times as wide as the picture, so that they show around it: a picture of 220
  // gets rays of 286.
  return ui::Stack(ui::Spinning(ui::Icon("ui/rays", side * 1.3f), kRaysSecondsPerTurn).CenterAt(kCenter),
                   ui::Icon(picture, side));
}

ui::View RewardRow(const IAPPack& pack, float side) {
  return ui::Row(ui::Each(pack.listReward, [side](const GameReward& reward) { return ui::RewardSlot(reward, side); }))
      .Gap(8);
}

/// What a special pack gives, on paper. At a `zoom` of 1 it suits a card.
ui::View Contents(const IAPPack& pack, float zoom) {
  // Sizes are given for a card and multiplied by the zoom. The poster's 1.6 turns the icon of 56
  // into 89.6 and the text of 28 into 44.8.
  const auto perk = [zoom](Image icon, std::string key) {
    return ui::Row(ui::Icon(icon, 56 * zoom), ui::InkText(std::move(key)).TextSize(28 * zoom).FillWidth().Align(kLeft))
        .Gap(12 * zoom)
        .FillWidth();
  };
  // The line about adverts goes on the paper for any pack. One of three endings follows: two perks
  // for InfinityPack, one for RemoveAds, and otherwise the row of rewards.
  ui::View paper = ui::Paper(perk("shop/no_adverts", "shop_perk_no_ads")).Gap(8 * zoom).Padding(16 * zoom).Fill();
  if (pack.iapPackName == IAPPackName::InfinityPack) {
    return paper.Holding(perk("shop/double_gold", "shop_perk_double_gold"),
                         perk("shop/talent_slot", "shop_perk_talent"));
  }
  if (pack.iapPackName == IAPPackName::RemoveAds) return paper.Holding(perk(ui::kAdvertIcon, "shop_perk_rewards_stay"));
  return paper.Holding(RewardRow(pack, 104 * zoom));
}

// The middle is the part that varies: a spacer for the plain look, the list of contents for the
// tall one.
ui::View Upright(const IAPPack& pack, ui::View middle, ui::View button) {
  return ui::Card(ui::Text(pack.TitleKey()).TextSize(42).Lines(1), Radiant(pack.picture, 220), std::move(middle),
                  button.Size(kFill, 92))
      .Gap(8)
      .Padding(18, 14)
      .Background(FaceOf(pack))
      .Fill();
}

}  // namespace

ui::View CurrencyCard(const GameReward& reward, Image picture, ui::View button) {
  // Only gems get the gem tint; a reward of any other type glows in the colour of gold.
  const bool isGems = reward.type == REWARD_TYPE::GEM;
  auto heap = ui::Stack(ui::Icon("ui/glow", 230).Tint(isGems ? kGemText : kGoldText).Alpha(0.7f).CenterAt(kCenter),
                        ui::Icon(picture, 190).CenterAt(kCenter, {0, -2}));
  auto amount = ui::Row(ui::Icon(reward.Icon(), 44), ui::Value(ToText(reward.value)).TextSize(44)).Gap(8);
  return ui::Card(std::move(amount), heap.Fill(), button.Size(kFill, 92)).Gap(0).Padding(18, 12).Fill();
}

ui::View SmallPackLook(const IAPPack& pack, ui::View button) {
  // Shows the first reward and no other, so the pack must have at least one: front() on an empty
  // list is undefined.
  return CurrencyCard(pack.listReward.front(), pack.picture, std::move(button));
}

ui::View WidePackLook(const IAPPack& pack, ui::View button) {
  auto details = ui::Column(ui::Text(pack.TitleKey()).TextSize(44).Lines(1).FillWidth().Align(kLeft),
                            ui::Row(RewardRow(pack, 112), button.Size(kFill, 100).MinSize(0)).Gap(12).FillWidth());
  return ui::Card(ui::Icon(pack.picture, 176), details.Gap(4).FillWidth())
      .AsRow()
      .Padding(18, 10)
      .Background("ui/card_purple")
      .Fill();
}

ui::View PlainPackLook(const IAPPack& pack, ui::View button) { return Upright(pack, ui::Spacer(), std::move(button)); }

ui::View TallPackLook(const IAPPack& pack, ui::View button) {
  return Upright(pack, Contents(pack, 1), std::move(button));
}

ui::View PosterPackLook(const IAPPack& pack, ui::View button) {
  // The button must hold a Label, since the result of Find is used directly. Its text is enlarged
  // here because the button arrives already made, in the size that suits a card.
  button->Find<Label>()->style.size = 64;
  return ui::Row(ui::Card(Radiant(pack.picture, 400)).Background(FaceOf(pack)).Size(540, kFill),
                 ui::Column(Contents(pack, 1.6f), button.Size(kFill, 132)).Fill())
      .Fill();
}

ui::View RemoveAdsInfoButton() {
  auto button = ui::IconButton("icons/info").Name("remove_ads_info").Size(90, 96);
  // OnTap takes an owner for its handler. There is no widget class around this free function, so
  // the button serves as its own owner.
  Button* owner = button.operator->();
  return button.OnTap(owner, [] {
    PlayClick();
    ShowNotice(GameLanguage::Get("shop_remove_ads_details"));
  });
}

}  // namespace sf
