#pragma once

#include "engine/core/calendar.h"
#include "engine/core/node.h"
#include "foundation/profile/displayed_counter.h"

namespace sf {

/// The player's profile: currencies, progress and day counters. Every setter stores its value at once.
class PlayerData : public Singleton<PlayerData> {
 public:
  PlayerData();

  // --- Currencies. The events fire on every change, also to the same amount.

  int Gold() const { return gold_; }
  void SetGold(int gold);
  int Gem() const { return gem_; }
  void SetGem(int gems);
  int Shard() const { return shard_; }
  void SetShard(int shards);
  /// A negative amount spends. The sum stays from 0 to the largest int.
  void AddGold(int amount);
  void AddGem(int amount);
  void AddShard(int amount);

  /// What the HUD's labels show while they walk to the real amounts.
  int FakeGold() const { return fakeGold_.Value(); }
  int FakeGem() const { return fakeGem_.Value(); }

  Signal<int> EvtGoldChange;
  Signal<int> EvtGemChange;

  // --- Progress

  /// The index of the campaign level selected to be played.
  int Level() const { return level_; }
  void SetLevel(int index);
  /// The number of campaign levels won, which is the index of the next new one.
  int HighestLevel() const { return highestLevel_; }
  void SetHighestLevel(int levels);
  int HighestEndlessLevel() const { return highestEndlessLevel_; }
  void SetHighestEndlessLevel(int levels);

  int RANKPOINT() const { return rankPoint_; }
  /// Also posts to both leaderboards. Does nothing while logged out.
  void SetRankPoint(int points);
  void ReloadRankPoint();

  /// How many researches have been bought.
  int AmountUpgradeTechnology() const { return amountUpgradeTechnology_; }
  void SetAmountUpgradeTechnology(int count);
  /// The strength of the unlocked army as one whole number, computed at every call.
  float POWER() const;

  // --- Preferences

  int Avatar() const { return avatar_; }
  void SetAvatar(int index);
  /// True while vibration is off, as it is at first.
  bool LockVibrate() const { return lockVibrate_; }
  void SetLockVibrate(bool locked);

  // --- Days. A day has changed when the day of the month has.

  static constexpr int kDaysPerWeek = 7;
  /// The stored key that holds 1 once the gift of that day of this week is claimed.
  static std::string WeekClaimKey(int day) { return "SEVEN_DAY_CLAIM_" + std::to_string(day); }
  /// The place in the week of gifts, 0 to 6.
  int Day() const { return day_; }
  void SetDay(int day);
  /// The day of the month on which Day last moved on.
  int Day7() const { return day7_; }
  void SetDay7(int dayOfMonth);
  TimeSpan TimeDay7() const { return timeDay7_; }
  void SetTimeDay7(TimeSpan span);
  DateTime TimeSpinLuckyWheel() const { return timeSpinLuckyWheel_; }
  void SetTimeSpinLuckyWheel(DateTime time);
  /// The present, if it was never stored.
  DateTime FirstTimePlay() const;
  void SetFirstTimePlay(DateTime time);

  /// On a new day, counts the day and offers its gift. Runs at launch.
  void CheckDailyGift();
  /// On a new day, moves Day on and resets the daily missions; a new week also clears the claims. Runs at launch and
  /// when the week's gifts open.
  void Check7day();

  // --- For this run only

  bool canTakeDailyGift = false;
  /// The difficulty of the coming campaign battle; only 0 is offered.
  int Level_Difficult = 0;
  bool x2Speed = false;
  bool debugView = false;
  /// The last story battle won a level that had not been won before.
  bool isNewLevel = false;

 private:
  // Not before the first frame: by then the account has loaded the progress record that Day is mirrored into.
  void Start() override { Check7day(); }
  void Update() override;

  int gold_;
  int gem_;
  int shard_;
  DisplayedCounter fakeGold_;
  DisplayedCounter fakeGem_;
  int level_;
  int highestLevel_;
  int highestEndlessLevel_;
  int rankPoint_;
  int amountUpgradeTechnology_;
  int avatar_;
  bool lockVibrate_;
  int day_;
  int day7_;
  TimeSpan timeDay7_;
  DateTime timeSpinLuckyWheel_;
};

}  // namespace sf
