#pragma once

#include "foundation/kit/kit.h"
#include "home/hub/offer_packs.h"

/// The buttons of the hub and the map. Each is known by its `name`, which also picks its icon and its caption.
namespace sf::ui {

/// An icon that floats over the scenery, with its caption across its foot.
ViewOf<sf::Button> MenuIcon(const std::string& name);
/// A chunky square with its icon standing out of it.
ViewOf<ChunkyButton> MenuTile(const std::string& name, Hue hue);
/// The large button that leads to the next battle. `caption` is bound to its second line.
ViewOf<ChunkyButton> LeadButton(const std::string& name, Image icon, std::string titleKey, Handle<Label>& caption);

}  // namespace sf::ui

namespace sf {

/// The buttons of the two offer packs, on a glow that draws the eye.
class OfferPackButtons : public Widget {
 public:
  explicit OfferPackButtons(Flow direction);

  Signal<OfferPack> onTap;

 private:
  /// Shows only the packs that are on offer.
  void ResetOfferPack();

  std::map<OfferPack, Handle<Widget>> buttons_;
};

}  // namespace sf
