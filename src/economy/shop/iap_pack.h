#pragma once

#include "foundation/rewards/game_reward.h"
#include "foundation/tables/row.h"
#include "online/analytics/vocabulary.h"

namespace sf {

// Stored as 1 once that special pack is bought.
inline constexpr char kBoughtLimitedKey[] = "BOUGHT_PACK_1";
inline constexpr char kBoughtStarterKey[] = "BOUGHT_PACK_2";
inline constexpr char kBoughtRemoveAdsKey[] = "BOUGHT_PACK_ADS";

inline std::string PackTitleKey(IAPPackName name) { return "home_shop_" + ToLower(NameOf(name)); }

/// One row of the catalogue of packs that are sold for money.
struct IAPPack {
  explicit IAPPack(const Row& row);

  std::string TitleKey() const { return PackTitleKey(iapPackName); }
  /// Whether it does more than pay rewards. All three that do remove the adverts.
  bool IsSpecial() const;
  /// Whether a second purchase would buy nothing.
  bool IsSoldOnce() const;
  bool IsSoldOut() const;

  /// The product's id in the app store.
  std::string packID;
  IAPPackName iapPackName;
  /// In US dollars, as the catalogue writes it. The store has the last word on the price it shows.
  double listPrice;
  RewardList listReward;
  std::string picture;
  /// Reported at a tap, unless it is empty.
  std::string eventName;
};

/// Gives the player all that a paid pack holds, and reports the purchase.
void GrantPack(const IAPPack& pack, IAPLocation location);

}  // namespace sf
