/*
 * Walks each of the older tutorials from its first board to its end in a battle with its HUD. The
 * constructor registers the scene and gathers the analytics events in sent; a test then opens the
 * arena, adds one tutorial with Place, and moves it on with taps, battle events and waits.
 * Progress is read from the step number, from whether the battle runs, from the stored unlock
 * marks and from the events sent. Place already runs a step, so whatever a tutorial reads at its
 * start must be set before it.
 */
#include "battle_ui/hud/bottom_bar.h"
#include "online/analytics/global_event_manager.h"
#include "support/hud_test.h"
#include "tutorial/overlay/game_ui_tutorial.h"
#include "tutorial/story/older/booster_tutorials.h"
#include "tutorial/story/older/first_battle_tutorials.h"
#include "tutorial/story/older/other_tutorials.h"

namespace sf {
namespace {

/// An arena whose scene holds the tutorial hub, into which a test places one of the older tutorials.
class OlderTutorialsTest : public HudTest {
 protected:
  OlderTutorialsTest() {
    engine.AddScene(Const::SCENE_GAME, [](Node& root) {
      BuildBattleScene(root);
      AddBattleHud(root);
      root.Add<GameUITutorial>();
    });
    GlobalEventManager::Instance()->EvtSendEvent.Connect(
        &Persistent(), [this](const std::string& name, const EventParameters& parameters) {
          // Only the first parameter is kept, and only if it is text: tutorial_begin with the word
          // TutMiner becomes "tutorial_begin:TutMiner", while an event without parameters, or with
          // another type in front, is stored by its name alone.
          const auto* word = parameters.empty() ? nullptr : std::get_if<std::string>(&parameters[0].value);
          sent.push_back(word ? name + ":" + *word : name);
        });
    Profile().SetHighestLevel(10);
  }

  // The step after adding lets the tutorial start before the caller looks at it. The scene owns
  // the tutorial, so the reference is good only as long as the tutorial stays there.
  template <class T>
  T& Place() {
    T& tutorial = *Scene().Add<T>();
    Step();
    return tutorial;
  }
  static int PlayerUnits(UnitType type) {
    return static_cast<int>(std::ranges::count(Side(kPlayer).units, type, &UnitBase::type));
  }
  bool Sent(std::string_view event) const { return std::ranges::find(sent, event) != sent.end(); }
  // The price is added before each tap, so the purchases do not depend on the gold at hand. The
  // button must still be reachable.
  void Train(UnitType type, int times) {
    for (int i = 0; i < times; ++i) {
      PlayerControl::Instance()->AddGold(Commander::CostOf(type));
      Tap(Format("train_{0}", NameOf(type)));
    }
  }

  std::vector<std::string> sent;
};

TEST_F(OlderTutorialsTest, TheMinerBoardLeadsFromFourMinersToEightSwordsmenAndTheAttack) {
  OpenArena();
  auto& tutorial = Place<TutorialMiner>();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Sent("tutorial_begin:TutMiner"));
  EXPECT_FALSE(Reachable("pause") || Reachable("train_MINER"));
  Tap("board_ok");
  // The spotlight lets only the miner's button through.
  EXPECT_FALSE(Reachable("train_SWORD"));
  Train(UnitType::MINER, 4);
  // The step is awaited for up to five seconds. An assertion is used because the taps below make
  // no sense without the next board.
  ASSERT_TRUE(RunUntil([&] { return tutorial.Step() == 4; }, 5));
  EXPECT_TRUE(Sent("tutorial_complete:TutMiner") && Sent("tutorial_begin:TutTroop"));
  Tap("board_ok");
  Train(UnitType::SWORD, 8);
  ASSERT_TRUE(RunUntil([&] { return tutorial.Step() == 7; }, 5));
  Tap("board_ok");
  // The spotlight has moved on to the attack order, so the miner's button that was open before is
  // now closed.
  EXPECT_FALSE(Reachable("train_MINER"));
  Tap("order_attack");
  EXPECT_EQ(tutorial.Step(), 9);
  EXPECT_TRUE(IsRunningAt(1));
  EXPECT_EQ(Prefs().GetInt("unlockTut1"), 1);
  EXPECT_EQ(Prefs().GetInt(Sync::FIRSTTIMEOPPEN), 1);
  EXPECT_TRUE(Sent("tutorial_complete:TutAttack"));
}

TEST_F(OlderTutorialsTest, TheSevenPanelsPressTheTrainButtonsForThePlayer) {
  OpenArena();
  auto& tutorial = Place<TutorialLevel1Lanscape>();
  EXPECT_FALSE(Battle().isPlaying);
  Tap("step1");
  // Two presses bring two miners, and the battle is running again after them.
  Tap("step2", 2);
  EXPECT_EQ(PlayerUnits(UnitType::MINER), 2);
  EXPECT_TRUE(Battle().isPlaying);
  ASSERT_TRUE(RunUntil([&] { return tutorial.Step() == 3; }, 12));
  Tap("step3");
  // Added first so that none of the eight presses fails for want of gold.
  PlayerControl::Instance()->AddGold(5000);
  Tap("step4", 8);
  EXPECT_EQ(PlayerUnits(UnitType::SWORD), 8);
  ASSERT_TRUE(RunUntil([&] { return tutorial.Step() == 5; }, 20));
  Tap("step5");
  Tap("step6");
  EXPECT_EQ(PlayerControl::Instance()->globalOrder, GlobalOrder::ATTACK);
  EXPECT_EQ(Prefs().GetInt("unlockTut1"), 1);
  ASSERT_TRUE(RunUntil([&] { return tutorial.Step() == 7; }, 3));
  Tap("step7");
  EXPECT_TRUE(Battle().isPlaying);
  for (const char* event : {"TutMiner_Step_1", "TutMiner_Step_2", "TutTroop_Step_1", "TutTroop_Step_2",
                            "TutAttack_Step_1", "TutAttack_Step_2"}) {
    EXPECT_TRUE(Sent(event)) << event;
  }
}

TEST_F(OlderTutorialsTest, TheBoosterBoardFollowsEachHookOnceAndThenTheAttack) {
  Prefs().SetInt("TUTORIAL_BOOSTER", 1);
  for (Powerup& booster : DataManager::Instance()->powerup_data.Powerups) booster.SetAmount(1);
  OpenArena();
  auto& tutorial = Place<TutorialBooster>();
  EXPECT_EQ(tutorial.Step(), 1);
  BattleEvents().EvtGoalGetHIt();
  // The first hit leads from step 1 to step 2; the second must change nothing.
  BattleEvents().EvtGoalGetHIt();
  EXPECT_EQ(tutorial.Step(), 2);
  Tap("board_ok");
  Tap("switch");
  EXPECT_EQ(tutorial.Step(), 4);
  BattleEvents().EvtUseBooster();
  EXPECT_EQ(tutorial.Step(), 5);
  EXPECT_TRUE(Sent("tutorial_complete:TutBooster"));
  // The hooks have let go: another use or switch leads nowhere.
  BattleEvents().EvtUseBooster();
  BattleEvents().EvtCallBooster();
  EXPECT_EQ(tutorial.Step(), 5);
  // Nothing is tapped here: step 5 gives way to step 6 with time alone.
  RunFor(3.5f);
  EXPECT_EQ(tutorial.Step(), 6);
  Tap("board_ok");
  Tap("order_attack");
  EXPECT_EQ(tutorial.Step(), 8);
  EXPECT_EQ(Prefs().GetInt("unlockTut3"), 1);
  EXPECT_TRUE(IsRunningAt(1));
}

TEST_F(OlderTutorialsTest, TheSecondLevelsPanelsPayTheEliteFromThePlayersBoosters) {
  Powerup& elite = *DataManager::Instance()->Powerup(PowerupName::SummonTheElite);
  // Starting from two shows that exactly one is spent: the count must read 1 after the third
  // panel.
  elite.SetAmount(2);
  OpenArena();
  Place<TutotiaLv2Lanscape>();
  BattleEvents().EvtGoalGetHIt();
  EXPECT_FALSE(Battle().isPlaying);
  Tap("lv2_step1");
  Tap("lv2_step2");
  Tap("lv2_step3");
  EXPECT_EQ(elite.Amount(), 1);
  EXPECT_TRUE(Battle().isPlaying);
  // The battle runs on for a while between the third panel and the fourth, and is then stopped
  // again without any tap.
  RunFor(2.5f);
  EXPECT_FALSE(Battle().isPlaying);
  Tap("lv2_step4");
  Tap("lv2_step5");
  EXPECT_TRUE(Battle().isPlaying);
  EXPECT_EQ(Prefs().GetInt("unlockTut3"), 1);
  EXPECT_TRUE(Sent("TutBooster_Step_5") && Sent("tutorial_complete:TutBooster"));
}

TEST_F(OlderTutorialsTest, TheRetreatLessonLetsTheEnemyMimicUntilThePlayerDefends) {
  OpenArena();
  auto& tutorial = Place<TutorialRetreat>();
  // This lesson is driven by direct calls: Step1 stops the battle with its panel, and after
  // HandleEnemyHit and a wait the enemy is found mimicking the player.
  tutorial.Step1();
  EXPECT_FALSE(Battle().isPlaying);
  Tap("retreat_ok");
  EXPECT_EQ(PlayerControl::Instance()->globalOrder, GlobalOrder::RETREAT);
  tutorial.HandleEnemyHit();
  RunFor(3.5f);
  EXPECT_EQ(EnemyControl::Instance()->aiType, AIType::DEBUG_MIMIC);
  Tap("defend_ok");
  EXPECT_EQ(EnemyControl::Instance()->aiType, AIType::NORMAL);
  EXPECT_EQ(PlayerControl::Instance()->globalOrder, GlobalOrder::DEFEND);
  EXPECT_EQ(Prefs().GetInt("unlockTut4"), 1);
}

TEST_F(OlderTutorialsTest, TheMiniMapNoteAndTheUpgradeWordEndForGood) {
  OpenArena();
  Place<TutorialMiniMap>();
  // The mark is stored as soon as the note is placed, before either button is tapped.
  EXPECT_EQ(Prefs().GetInt("unlockTut4"), 1);
  Tap("minimap_ok");
  Tap("minimap_go");
  EXPECT_FALSE(Reachable("minimap_go"));
  EXPECT_TRUE(Sent("tutorial_complete:TutMiniMap"));

  Prefs().SetInt("suportTut5", 1);
  // A handle instead of a reference, since the tutorial is gone once its board is answered: the
  // handle then tests false, where a reference would dangle.
  const Handle<TutorialUpgrade> upgrade = &Place<TutorialUpgrade>();
  EXPECT_EQ(Prefs().GetInt("unlockTut5"), 1);
  // The default of 1 tells a stored 0 from a missing key, which would read as 1 and fail.
  EXPECT_EQ(Prefs().GetInt("suportTut5", 1), 0);
  Tap("board_ok");
  EXPECT_FALSE(upgrade);
  EXPECT_TRUE(Sent("tutorial_complete:TutUpgrade"));
}

}  // namespace
}  // namespace sf
