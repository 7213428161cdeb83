/*
 * Makes the battle's support offers and hands out what they promise. Events from the battle reach
 * the Show methods and CheckPlayerMoreAdvantages, which decide whether an offer is due and let
 * Place slide its card into a free slot. A tap goes to Take, which obtains the payment, removes
 * the card, calls the grant and resumes the battle. The canShow flags limit how often an offer is
 * made, and listCurrentInstant_ records which card stands in which slot.
 */
#include "battle_ui/offers/support_offers.h"

#include "battle/commanders/player_control.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "foundation/hooks.h"
#include "foundation/kit/kit.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "online/ads/ads_manager.h"

namespace sf {
namespace {

/// The middle of the first slot, from the screen's top left corner.
const Vec2 kFirstSlot{96, 218};
constexpr float kSlotPitch = 169;
constexpr float kSlideSeconds = 0.4f;

/// Heal and time are offered from this level on, advantages once this many are won.
constexpr int kFirstRescueLevel = 5;
constexpr int kLevelsBeforeAdvantages = 2;
constexpr int kFreeTroops = 2;
constexpr int kAdvantagePopulation = 10;

Image TroopIcon(UnitType type) {
  switch (type) {
    case UnitType::ARCHER: return "field/troop_archer";
    case UnitType::SPEAR: return "field/troop_spear";
    case UnitType::MAGE: return "field/troop_mage";
    case UnitType::GIANT: return "field/troop_giant";
    default: return "field/troop_sword";
  }
}

// Take asks this twice, at the tap and again when the payment has come.
bool IsOpen(const OfferButton& offer) { return offer.IsActive() && !Battle().IsOver(); }
void ResumeBattle() { GameUIManager::Instance()->ResumeBattle(); }
bool OffersRescue() { return !IsShowpiece() && Battle().level.id >= kFirstRescueLevel; }
/// The first use on a profile is free.
bool IsAdvantageFree() { return Prefs().GetInt(Sync::FIRSTADVENTAGES) == 0; }

}  // namespace

SupportOffers::SupportOffers() {
  size = {kFill, kFill};
  // Binds the handle before the tap handler can run, so the handlers may dereference it.
  const auto offer = [this](const char* name, Image icon, std::string amount, Handle<OfferButton>& button, auto onTap) {
    Append(ui::Make<OfferButton>(icon, std::move(amount)).Name(name).Bind(button).OnTap(this, onTap));
  };
  offer("offer_advantages", "hud/offer_advantages", "+1000", goPlayerMoreAdvantages_,
        &SupportOffers::HanderOnClickPlayerMoreAdvantages);
  offer("offer_heal", "hud/offer_heal", "+50%", instantHealObj_,
        [this] { Take(*instantHealObj_, false, AdsLocation::InstantHeal, &SupportOffers::InstantHealActive); });
  offer("offer_time", "hud/offer_time", "+1:00", instantTimeObj_,
        [this] { Take(*instantTimeObj_, false, AdsLocation::InstantTime, &SupportOffers::InstantTimeActive); });
  // The troops alone lie above the dimming, which thus blocks all else.
  Append(ui::Solid(kBlack.WithAlpha(155 / 255.0f)).Name("blindX").Cover().BlockTouches().Bind(blindX_).Hidden());
  blindX_->Append(ui::Title("offer_take_troops").MaxSize(1300).At(kTop, {0, 480}));
  offer("offer_troops", Image(), "", instantTroopsObj_, &SupportOffers::OnInstantTroopsClick);
}

void SupportOffers::Awake() {
  GameEventManager& events = BattleEvents();
  // An empty kind means the ordinary offer, with the director's troops and an advert as the price.
  events.EvtOfferTroops.Connect(this, [this] { ShowInstantTroops({}); });
  events.EvtOfferFreeTroops.Connect(this, &SupportOffers::ShowInstantTroops);
  events.EvtOfferHeal.Connect(this, &SupportOffers::ShowInstantHeal);
  events.EvtOfferTime.Connect(this, &SupportOffers::ShowInstantTime);
  events.EvtOfferAdvantage.Connect(this, &SupportOffers::CheckPlayerMoreAdvantages);
}

// --- Making an offer

void SupportOffers::ShowInstantTroops(std::optional<UnitType> freeUnit) {
  // The order matters: a PvP battle returns before the flag is touched, and otherwise the first
  // call spends it, whether the troops are free or not.
  if (IsPvpBattle() || !std::exchange(canShowInstantTroops_, false)) return;
  isFreeInstantTroops_ = freeUnit.has_value();
  // A free archer gives {ARCHER, 2}; without a free kind, the director's type and number are
  // copied as they are now.
  troops_ = {freeUnit.value_or(Battle().instantTroopsType), freeUnit ? kFreeTroops : Battle().instantTroopsValue};
  instantTroopsObj_->SetOffer(TroopIcon(troops_.first), Format("+{0}", troops_.second), 1.25f);
  instantTroopsObj_->SetFree(isFreeInstantTroops_);
  const Tween slide = Place(*instantTroopsObj_);
  // The battle is stopped only when the card has reached its slot.
  if (freeUnit) slide.OnComplete([this] { ForceTroops(); });
}

void SupportOffers::ForceTroops() {
  // This also holds the countdown of LevelNotice, which skips its ticks while isPlaying is false.
  Battle().isPlaying = false;
  blindX_->SetActive(true);
  instantTroopsObj_->ShowHand(true);
}

void SupportOffers::ShowInstantHeal() {
  if (!OffersRescue() || !IsStoryBattle()) return;
  // The flag is looked at after the level checks, so a refusal there does not use up the one heal.
  if (std::exchange(canShowInstantHeal_, false)) Place(*instantHealObj_);
}

void SupportOffers::ShowInstantTime() {
  // There is no flag here: once taken, more time can be offered again in the same battle. While
  // the card is still open, Place ignores the call.
  if (OffersRescue() && Battle().Level_Type() != LevelType::kSurvival1) Place(*instantTimeObj_);
}

void SupportOffers::CheckPlayerMoreAdvantages() {
  using enum PLAYER_STATUS;
  const PLAYER_STATUS status = GlobalSetting::Instance()->STATUS;
  // The daily and endless modes qualify whenever they ask. The story needs an unspent flag and two
  // levels won: a highest level of 1 is refused and 2 passes.
  const bool isDue = status == PLAYING_DAILY_COMBAT || status == PLAYING_DAILY_SURVIVAL || status == PLAYING_ENDLESS ||
                     (status == PLAYING_STORY && canShowInstantAdvantages_ &&
                      PlayerData::Instance()->HighestLevel() >= kLevelsBeforeAdvantages);
  if (!isDue || IsShowpiece()) return;
  // Cleared in every mode, though only the story reads it.
  canShowInstantAdvantages_ = false;
  goPlayerMoreAdvantages_->SetFree(IsAdvantageFree());
  Place(*goPlayerMoreAdvantages_);
}

Tween SupportOffers::Place(OfferButton& offer) {
  // An open card keeps its slot and its slide. The caller then gets an empty Tween.
  if (offer.IsActive() || Battle().IsOver()) return {};
  // A free slot is sure to be found: there are four slots for four cards, and a card holds at most
  // one, since Place refuses an active card and Remove clears its slot. A fifth kind of offer
  // needs a longer array, as the result is used without a check for the end.
  const auto slot = std::ranges::find_if(listCurrentInstant_, [](OfferButton* each) { return !each; });
  *slot = &offer;
  offer.SetActive(true);
  offer.position = {-OfferButton::kSize.x, kFirstSlot.y};
  // The slots' middles lie at x 96, 265, 434 and 603.
  const float x = kFirstSlot.x + kSlotPitch * static_cast<float>(slot - listCurrentInstant_.begin());
  return offer.MoveXTo(x, kSlideSeconds).RealTime();
}

void SupportOffers::Remove(OfferButton& offer) {
  // The other cards stay where they are; the gap goes to the next offer, as Place takes the first
  // free slot.
  for (Handle<OfferButton>& slot : listCurrentInstant_) {
    if (slot.Get() == &offer) slot = nullptr;
  }
  // A card can be tapped while it slides in. For free troops the end of that slide would call
  // ForceTroops and stop the battle after they had been taken.
  offer.KillTweens();
  offer.SetActive(false);
}

// --- Taking one

void SupportOffers::Take(OfferButton& offer, bool isFree, AdsLocation location, Grant grant) {
  if (!IsOpen(offer)) return;
  PlayClick();
  const auto pay = [this, &offer, grant] {
    // Checked anew because the battle may have been decided, or the offer taken, while the advert
    // ran.
    if (!IsOpen(offer)) return;
    // The card goes before the grant, so a repeated call finds it closed and gives nothing.
    Remove(offer);
    (this->*grant)();
    ResumeBattle();
  };
  if (isFree) return pay();
  // The second callback only resumes the battle. The card keeps its slot and can be tapped again.
  AdsManager::Instance()->ShowVideoFor(location, Guarded(this, pay), Guarded(this, ResumeBattle));
  // The battle waits for the advert, if one has come.
  if (EffectUIManager::Instance()->blackMask->IsActive()) Battle().PauseGame();
}

void SupportOffers::OnInstantTroopsClick() {
  Take(*instantTroopsObj_, isFreeInstantTroops_, AdsLocation::InstantTroops, &SupportOffers::InstantTroopsActive);
}

void SupportOffers::HanderOnClickPlayerMoreAdvantages() {
  // The price is read at the tap, from the same saved value that set the card's label.
  Take(*goPlayerMoreAdvantages_, IsAdvantageFree(), AdsLocation::InstantAdvantages, &SupportOffers::Adventages);
}

void SupportOffers::InstantTroopsActive() {
  // Lifting the dimming also makes IsForced false, before Take resumes the battle.
  blindX_->SetActive(false);
  // The director may have drawn other troops since the card was filled, so the card's own pair is
  // put back before the grant.
  std::tie(Battle().instantTroopsType, Battle().instantTroopsValue) = troops_;
  Battle().InstantTroopsActive();
}

// A member of its own because Take calls a grant through a pointer to a SupportOffers method.
void SupportOffers::InstantHealActive() { Battle().InstantHealActive(); }

void SupportOffers::InstantTimeActive() { Battle().InstantTimeActive(); }

void SupportOffers::Adventages() {
  if (IsAdvantageFree()) {
    // Marks the free use as spent and saves it; from the next offer on, IsAdvantageFree is false
    // and an advert is asked for.
    Prefs().SetInt(Sync::FIRSTADVENTAGES, 1);
    Hooks().SaveProgress(Sync::FIRSTADVENTAGES);
  }
  SoundManager::Instance()->PlaySfxOverride("battle/reinforce");
  PlayerControl& player = *PlayerControl::Instance();
  // Passes the present limit plus 10: from 40 it asks for 50.
  player.GrantAdvantage(player.MAX_NUMBER_OF_UNIT + kAdvantagePopulation);
}

}  // namespace sf
