#pragma once

#include "economy/shop/iap_pack.h"
#include "foundation/kit/kit.h"

// The faces that goods wear in the shop and in the offers. Each fills the room it is given, around a button.
namespace sf {

using PackLook = ui::View (*)(const IAPPack& pack, ui::View button);

/// A heap of one currency under its amount.
ui::View CurrencyCard(const GameReward& reward, Image picture, ui::View button);
/// The same, for a pack.
ui::View SmallPackLook(const IAPPack& pack, ui::View button);
/// A strip, for a pack of several rewards.
ui::View WidePackLook(const IAPPack& pack, ui::View button);
/// Name and picture only, for a place that explains the pack itself.
ui::View PlainPackLook(const IAPPack& pack, ui::View button);
/// An upright card that lists what a special pack does.
ui::View TallPackLook(const IAPPack& pack, ui::View button);
/// The same, large enough to fill a popup.
ui::View PosterPackLook(const IAPPack& pack, ui::View button);

/// Explains what removing the adverts means.
ui::View RemoveAdsInfoButton();

}  // namespace sf
