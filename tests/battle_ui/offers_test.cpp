/*
 * Checks the help offered during a battle: when an offer appears, where it stands, what it costs
 * and what it grants. Offers are raised through battle events or directly on the HUD, taken by a
 * tap, and in most cases paid for by an advert that stops time. The tests then compare units,
 * gold, the unit limit and the remaining time with the values from before.
 */
#include "battle_ui/offers/support_offers.h"
#include "support/hud_test.h"

namespace sf {
namespace {

class OffersTest : public HudTest {
 protected:
  // Taps the offer, which must stop time, then closes the advert after `seconds`. In the tests
  // below 3 seconds are too few to earn the reward and 6 are enough.
  void WatchAdvertFor(std::string_view offer, float seconds) {
    Tap(offer);
    EXPECT_EQ(Time::Scale(), 0);
    RunFor(seconds);
    Tap("close");
  }
  static size_t Count(UnitType type) { return Side(kPlayer).UnitsOf(type).size(); }
  static float PlaceOf(std::string_view offer) { return Hud().Find<Widget>(offer)->Center().x; }
};

TEST_F(OffersTest, TheFirstAdvantageIsFreeAndTheNextCostsAWholeAdvert) {
  OpenArena();
  const float gold = PlayerControl::Instance()->Gold();
  Tap("offer_advantages", 2);
  // Two taps must pay once: a second grant would add another 1000, far outside the margin of 30.
  EXPECT_NEAR(PlayerControl::Instance()->Gold(), gold + 1000, 30);
  RunFor(4);
  EXPECT_EQ(Count(UnitType::SWORD), 10);
  EXPECT_EQ(PlayerControl::Instance()->MAX_NUMBER_OF_UNIT, 60);

  // A second message does not bring it back, but the next battle does.
  Battle().ShowHelp();
  Tap("ok");
  EXPECT_FALSE(Reachable("offer_advantages"));
  OpenArena();
  WatchAdvertFor("offer_advantages", 3);
  Tap("btn_ok");
  // An advert closed early leaves the limit at 50, but the battle goes on and the offer can be
  // tried again; the full advert then raises the limit to 60.
  EXPECT_EQ(PlayerControl::Instance()->MAX_NUMBER_OF_UNIT, 50);
  EXPECT_TRUE(IsRunningAt(1));
  RunFor(3);
  WatchAdvertFor("offer_advantages", 6);
  EXPECT_EQ(PlayerControl::Instance()->MAX_NUMBER_OF_UNIT, 60);
  EXPECT_TRUE(IsRunningAt(1));
}

TEST_F(OffersTest, ANewOfferTakesTheFirstFreeSlot) {
  OpenArena();
  Hud().instantObj->ShowInstantHeal();
  RunFor(1);
  const float first = PlaceOf("offer_advantages");
  Tap("offer_advantages");
  // Five requests for the same offer must fill one slot. Tapping the advantages frees the first
  // slot for time, heal keeps the second, and troops get the third, 2 * 169 to the right.
  for (int i = 0; i < 5; ++i) Hud().instantObj->ShowInstantTime();
  Hud().instantObj->ShowInstantTroops({});
  RunFor(1);
  EXPECT_FLOAT_EQ(PlaceOf("offer_time"), first);
  EXPECT_FLOAT_EQ(PlaceOf("offer_heal"), first + 169);
  EXPECT_FLOAT_EQ(PlaceOf("offer_troops"), first + 2 * 169);
}

TEST_F(OffersTest, TroopsAreTheOnesShownAndTimeMayBeBoughtAgain) {
  OpenArena([](Level& level) { level.time = 200; });
  const auto draw = [](UnitType type, int count) {
    Battle().instantTroopsType = type;
    Battle().instantTroopsValue = count;
    BattleEvents().EvtOfferTroops();
  };
  draw(UnitType::SPEAR, 4);
  // This draw changes the battle's type and count while the spears are on offer. The player must
  // still get the 4 spears shown, not 2 giants.
  draw(UnitType::GIANT, 2);
  WatchAdvertFor("offer_troops", 6);
  RunFor(4);
  EXPECT_EQ(Count(UnitType::SPEAR), 4);
  EXPECT_EQ(Count(UnitType::GIANT), 0);

  BattleEvents().EvtOfferTime();
  const int left = Battle().remainTime;
  WatchAdvertFor("offer_time", 6);
  // One advert adds 60 seconds; the margin of 2 covers what the clock loses meanwhile.
  EXPECT_NEAR(Battle().remainTime, left + 60, 2);
  EXPECT_FALSE(Reachable("offer_time"));
  BattleEvents().EvtOfferTime();
  RunFor(1);
  EXPECT_TRUE(Reachable("offer_time"));
}

TEST_F(OffersTest, FreeTroopsHoldTheBattleUntilTheyAreTaken) {
  OpenArena();
  BattleEvents().EvtOfferFreeTroops(UnitType::MAGE);
  RunFor(1);
  Battle().ShowHelp();
  Tap("ok");
  // The free troops hold the battle through isPlaying while time runs at 1, so closing the help
  // must not set it going.
  EXPECT_FALSE(Battle().isPlaying);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Reachable("offer_advantages") || Reachable("train_SWORD"));
  Tap("offer_troops");
  RunFor(3);
  EXPECT_EQ(Count(UnitType::MAGE), 2);
  EXPECT_TRUE(IsRunningAt(1) && Reachable("offer_advantages"));

  // Taken while still sliding in, they force nothing.
  OpenArena();
  BattleEvents().EvtOfferFreeTroops(UnitType::GIANT);
  Tap("offer_troops");
  EXPECT_TRUE(IsRunningAt(1));
}

TEST_F(OffersTest, NothingIsGrantedOrRestartedAfterTheResult) {
  OpenArena();
  BattleEvents().EvtOfferHeal();
  Tap("offer_heal");
  // The battle is lost while the advert is open. Six seconds would normally earn the reward, yet
  // closing it must neither bring units nor resume play.
  Battle().Lose();
  RunFor(6);
  Tap("close");
  EXPECT_EQ(Count(UnitType::SWORD), 0);
  EXPECT_FALSE(Battle().isPlaying);
}

TEST_F(OffersTest, EarlyLevelsAndDuelsGetNoRescue) {
  for (const bool isDuel : {false, true}) {
    isDuel ? StartBattle(PLAYER_STATUS::PLAYING_PVP) : StartStory(3);
    RunFor(2);
    BattleEvents().EvtOfferHeal();
    // The duel tries troops and the early level tries time, both after a heal. Buttons may exist,
    // but none may be active.
    isDuel ? BattleEvents().EvtOfferTroops() : BattleEvents().EvtOfferTime();
    EXPECT_TRUE(std::ranges::none_of(Hud().FindAll<OfferButton>(), &Node::IsActive));
  }
}

}  // namespace
}  // namespace sf
