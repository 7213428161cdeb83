#pragma once

#include "engine/core/engine.h"
#include "foundation/types/battle_types.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// What a countdown notice counts down to.
enum class NOTICE_TYPE { TIME_ATTACK, TIME_END };

/// What a battle announces. The simulation runs the same whether or not a HUD or a tutorial listens.
class GameEventManager : public Singleton<GameEventManager> {
 public:
  // --- The course of the battle

  /// The level is chosen; commanders and field are set up next.
  Signal<> EvtLevelChosen;
  Signal<> EvtGameStart;
  /// The camera's opening sweep has come back to the player's statue, and the player may take command.
  Signal<> EvtSweepEnded;
  Signal<> EvtSpeedChanged;
  /// Makes every unit of the player drop its target and fall in.
  Signal<> EvtCallReinforce;
  /// Raised once, when the battle is decided.
  Signal<GameResult> EvtGameOver;
  /// Raised once, a few seconds later, for the end-of-battle popup.
  Signal<GameResult> EvtShowResult;

  // --- For the HUD

  /// With the seconds that are left.
  Signal<NOTICE_TYPE, int> EvtNotice;
  /// A text for the message box, which pauses the battle.
  Signal<std::string> EvtLevelMessage;
  /// The moment for an offer has come; it may come many times. The HUD decides whether to show it.
  Signal<> EvtOfferTroops;
  Signal<> EvtOfferHeal;
  Signal<> EvtOfferTime;
  /// In an endless battle: health has joined, or left, the player's side.
  Signal<float> EvtEndlessHpAdded;
  Signal<float> EvtEndlessHpLost;
  /// Troops of this kind are to be offered for nothing.
  Signal<UnitType> EvtOfferFreeTroops;
  /// The same for the advantage that an advert buys.
  Signal<> EvtOfferAdvantage;
  /// A unit could not be trained.
  Signal<> EvtLackOfGold;
  Signal<> EvtLackOfRoom;
  /// The present wave, and how many there are.
  Signal<int, int> EvtWave;
  /// The last unit of an endless battle's enemy army is on the field.
  Signal<> EvtEndlessArmyReady;
  /// The camera has come to look at the enemy's first reinforcements.
  Signal<> EvtReinforcementMessage;
  /// The special level's message to the player; true for its warning to train troops.
  Signal<bool> EvtPlayerReinforcementMessage;
  /// Kept by the HUD.
  bool isReinforcementMessageShown = false;

  // --- For the tutorials and the story

  /// Asked at each tap on a train button; false swallows the tap.
  std::function<bool(UnitType)> mayTrain = [](UnitType) { return true; };
  /// The player's unit is about to be trained.
  Signal<UnitType> EvtTrainUnit;
  /// The player's army has been given an order, new or not.
  Signal<GlobalOrder> EvtPlayerOrder;
  /// The moment for a lesson has come; it may come many times.
  Signal<> EvtShowOrderRetreat;
  Signal<> EvtShowOrderDefense;
  Signal<> EvtShowTutorialBooster;
  /// The level's message has been read, in the level of a tutorial that is still to be done.
  Signal<> EvtTutorialGameplayStart;
  Signal<> EvtTutorialRetreatStart;
  /// The pause menu has closed for the how-to-play panel, which is to pause the battle again.
  Signal<> EvtShowHowToPlay;
  /// The HUD's switch has opened the booster bar.
  Signal<> EvtCallBooster;
  /// A booster has been fired from the bar.
  Signal<> EvtUseBooster;
  /// A unit of the player has spawned, or has been hit.
  Signal<UnitType> EvtSpawnUnit;
  Signal<> EvtGoalGetHIt;
  /// The level of that tutorial has been won for the first time.
  Signal<> EvtTutorialGameplayComplete;
  Signal<> EvtTutorialRetreatComplete;
  /// With the page to show.
  Signal<int> EvtShowStory;
};

/// The events of the running battle.
inline GameEventManager& BattleEvents() { return *GameEventManager::Instance(); }

}  // namespace sf
