#pragma once

#include "battle_ui/offers/offer_button.h"
#include "foundation/types/unit_types.h"
#include "online/analytics/vocabulary.h"

namespace sf {

/// The help that a battle offers for an advert, or now and then for nothing: troops, a heal, more time and more
/// advantages. The battle tells when the moment has come; this decides whether the offer is made.
class SupportOffers : public Widget {
 public:
  SupportOffers();

  /// The troops that the director has drawn or, with `freeUnit`, a free taste of that kind, which must be taken.
  void ShowInstantTroops(std::optional<UnitType> freeUnit);
  void ShowInstantHeal();
  void ShowInstantTime();
  void CheckPlayerMoreAdvantages();

  /// Whether the battle stands until the free troops are taken.
  bool IsForced() const { return blindX_->IsActive(); }

 private:
  using Grant = void (SupportOffers::*)();

  void Awake() override;
  /// Slides an offer into the first free slot, unless it has one.
  Tween Place(OfferButton& offer);
  void Remove(OfferButton& offer);
  void ForceTroops();
  /// Removes the offer and grants it, after an advert unless it is free.
  void Take(OfferButton& offer, bool isFree, AdsLocation location, Grant grant);

  void OnInstantTroopsClick();
  void HanderOnClickPlayerMoreAdvantages();
  void InstantTroopsActive();
  void InstantHealActive();
  void InstantTimeActive();
  void Adventages();

  Handle<Widget> blindX_;
  Handle<OfferButton> instantTroopsObj_;
  Handle<OfferButton> instantHealObj_;
  Handle<OfferButton> instantTimeObj_;
  Handle<OfferButton> goPlayerMoreAdvantages_;
  /// The offer in each slot.
  std::array<Handle<OfferButton>, 4> listCurrentInstant_;

  /// What the card shows, whatever the director draws later.
  std::pair<UnitType, int> troops_;
  bool isFreeInstantTroops_ = false;
  bool canShowInstantTroops_ = true;
  bool canShowInstantHeal_ = true;
  bool canShowInstantAdvantages_ = true;
};

}  // namespace sf
