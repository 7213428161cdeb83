#pragma once

#include "foundation/kit/controls.h"
#include "foundation/rewards/game_reward.h"
#include "foundation/storage/keys.h"
#include "online/analytics/vocabulary.h"

namespace sf {

/// A reward that an advert pays, a few times a day.
struct FreeAdvert {
  const char* buttonName;
  GameReward reward;
  int perDay;
  /// With the number left today, the number a day and the amount.
  const char* caption;
  /// Stored: how many were watched, and when that count last started anew.
  const char* countKey;
  const char* dayKey;
  AdsLocation location;
  /// The click reports, if any, for a tap and for a payment.
  const char* tapReport = nullptr;
  const char* paidReport = nullptr;
  /// The count is mirrored into the cloud save.
  bool isSynced = false;

  void ResetOnNewDay() const;
  int LeftToday() const;
};

inline constexpr FreeAdvert kFreeUpgradeCoins{.buttonName = "free_coins",
                                              .reward = GameReward::Gold(1000),
                                              .perDay = 5,
                                              .caption = "({0}/{1}) {2} <sprite=0>",
                                              .countKey = Sync::FREEUPGRADECOINS,
                                              .dayKey = "FREE_UPGRADE_COINS_CHECK",
                                              .location = AdsLocation::FreeCoinUpgrade,
                                              .tapReport = "upgrade_free_coins"};

inline constexpr FreeAdvert kFreeSkinGems{.buttonName = "free_gems",
                                          .reward = GameReward::Gem(20),
                                          .perDay = 5,
                                          .caption = "({0}/{1}) {2} <sprite=1>",
                                          .countKey = Sync::FREESHOPGEMS,
                                          .dayKey = "FREE_GEM_CHECK",
                                          .location = AdsLocation::FreeGemSkins,
                                          .tapReport = "skins_free_gems"};

inline constexpr FreeAdvert kFreeShopGold{.buttonName = "free_gold",
                                          .reward = GameReward::Gold(2000),
                                          .perDay = 3,
                                          .caption = "{0}/{1}",
                                          .countKey = Sync::FREEGOLD,
                                          .dayKey = "LAST_DAY_FREE_GOLD",
                                          .location = AdsLocation::FreeCoinUpgrade,
                                          .paidReport = "shop_free_coins",
                                          .isSynced = true};

/// Offers a FreeAdvert, and turns grey when today's are used up. The day starts anew only when a button is made.
class FreeAdvertButton : public ChunkyButton {
 public:
  explicit FreeAdvertButton(const FreeAdvert& offer);

 private:
  void Refresh();
  void OnClick();

  FreeAdvert offer_;
  Handle<Label> caption_;
};

}  // namespace sf
