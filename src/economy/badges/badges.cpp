/*
 * Drives the red dots that call the player's attention to something. RedDot keeps a test and
 * builds the pulsing badge, and each kind of dot hands in its own test and connects Check to the
 * events that can change the answer. A new dot needs both, since without a connected event its
 * answer would go stale.
 */
#include "economy/badges/badges.h"

#include "battle_ui/chests/chest_rules.h"
#include "economy/badges/affordability.h"
#include "economy/gifts/hour_gift_rules.h"
#include "engine/core/random.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/player_data.h"
#include "foundation/settings/global_setting.h"

namespace sf {

RedDot::RedDot(std::function<bool()> test, float slowest, float fastest) : test_(std::move(test)) {
  size = {kFill, kFill};
  anchor = kCenter;
  ignoresTouches = true;
  // The reciprocal turns a rate into a duration: rates from 0.1 to 0.8 give values from 10 down to
  // 1.25. Drawing it at random keeps neighbouring dots from beating in step.
  notiImg_ = Append(ui::Pulsing(ui::Icon("ui/badge", 40), 1.2f, 1 / Random::Range(slowest, fastest))
                        .Name("badge")
                        .CenterAt(kTopRight, {-16, 16}));
}

void RedDot::CheckWhenCurrencyChanges() {
  PlayerData::Instance()->EvtGoldChange.Connect(this, &RedDot::Check);
  PlayerData::Instance()->EvtGemChange.Connect(this, &RedDot::Check);
}

NotiCanBuySkin::NotiCanBuySkin() : RedDot(CheckAllSkin, 0.1f, 0.8f) { CheckWhenCurrencyChanges(); }

NotiCanSpendCurrency::NotiCanSpendCurrency() : RedDot([] { return CheckAllSkin() || CheckAllUnit(); }) {
  CheckWhenCurrencyChanges();
}

NotiCanUpgrade::NotiCanUpgrade() : RedDot([] { return CheckAllUnit() && CheckAllSkin(); }) {
  CheckWhenCurrencyChanges();
}

NotiCanClaimHourGift::NotiCanClaimHourGift() : RedDot([] { return NextHourGift() < kHourGifts; }) {
  // Done before the timer is connected, so that the first Check from it already sees the new day's
  // gifts.
  ResetHourGiftsOnNewDay();
  GlobalSetting::Instance()->EvtCounttime.Connect(this, &NotiCanClaimHourGift::Check);
}

NotiCanOpenProgressChest::NotiCanOpenProgressChest() : RedDot(HasMilestoneChestToOpen) {
  PopupManager::Instance()->EvtPopupClose.Connect(this, &NotiCanOpenProgressChest::Check);
}

}  // namespace sf
