#pragma once

#include <optional>

namespace sf {

/// The two packs that the hub and the map advertise. The numbers are stored.
enum class OfferPack { Limited = 1, Starter = 2 };

/// Whether offers are shown at all, and this one has not been bought.
bool IsOnOffer(OfferPack pack);

/// Draws which pack this launch prefers to offer.
void DrawOfferOfLaunch();
/// The pack to put before the player, at the first call of a launch only.
std::optional<OfferPack> TakeOfferOfLaunch();

}  // namespace sf
