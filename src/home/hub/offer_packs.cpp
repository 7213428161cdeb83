/*
 * Keeps in the preferences which pack a launch prefers and whether its offer was already taken.
 * DrawOfferOfLaunch has to run first in a launch, since it clears the mark that TakeOfferOfLaunch
 * sets.
 */
#include "home/hub/offer_packs.h"

#include "economy/shop/iap_pack.h"
#include "engine/core/random.h"
#include "engine/platform/store.h"
#include "foundation/settings/global_setting.h"
#include "foundation/types/enum_names.h"

namespace sf {
namespace {

constexpr char kPreferredPackKey[] = "CHECK_RANDOM_PACK";
constexpr char kWasOfferedKey[] = "SHOW_PACKS";

}  // namespace

bool IsOnOffer(OfferPack pack) {
  const char* boughtKey = pack == OfferPack::Limited ? kBoughtLimitedKey : kBoughtStarterKey;
  return GlobalSetting::Instance()->m_Is_Show_IAP && Prefs().GetInt(boughtKey) == 0;
}

void DrawOfferOfLaunch() {
  Prefs().SetInt(kPreferredPackKey, ToInt(Random::Pick(std::array{OfferPack::Limited, OfferPack::Starter})));
  Prefs().SetInt(kWasOfferedKey, 0);
}

std::optional<OfferPack> TakeOfferOfLaunch() {
  // The default of 1 counts as already offered, so nothing is offered before the first draw.
  const bool wasOffered = Prefs().GetInt(kWasOfferedKey, 1) != 0;
  Prefs().SetInt(kWasOfferedKey, 1);
  const OfferPack preferred{Prefs().GetInt(kPreferredPackKey)};
  if (wasOffered || (preferred != OfferPack::Limited && preferred != OfferPack::Starter)) return std::nullopt;

  // With Starter preferred but bought, Limited is tried next; meeting the preferred pack twice
  // does no harm.
  for (const OfferPack pack : {preferred, OfferPack::Limited, OfferPack::Starter}) {
    if (IsOnOffer(pack)) return pack;
  }
  return std::nullopt;
}

}  // namespace sf
