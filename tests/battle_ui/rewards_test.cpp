/*
 * Checks what is paid for wins, adverts and chests. Reward lists are parsed from short texts and
 * compared after rates and bonuses are applied, while the victory popup is driven through its
 * claim button and judged by the purse, the pass keys and its widgets. Chest tests cover the odds
 * of a draw and the state of each milestone. Profile and prefs are shared, so each test sets the
 * progress it relies on first.
 */
#include "battle_ui/chests/chest_rules.h"
#include "battle_ui/results/popup_endgame_landscape.h"
#include "battle_ui/results/result_rules.h"
#include "support/data_test.h"

namespace sf {
namespace {

using Rewards = DataTest;

TEST_F(Rewards, GoldTakesTheRatesAndThenTheTechnologyBonusWhileBoostersIgnoreThem) {
  Prefs().SetInt(Const::GOLD_EARN_RATE, 2);
  CharacterData::Instance()->DataTechnology(TechnologyType::PlayingGoldTech).amount = 5;
  const RewardList list = ParseRewards("gold_130,gem_3,booster_3_1");
  // The earn rate makes 130 gold 260, and the technology adds 5 percent of the bare 130, 6.5 cut
  // to 6. With factor 10 that is 2600 + 6: the bonus is not multiplied. Gems follow the factor but
  // not the earn rate, and factor 0 drops both.
  EXPECT_EQ(AsPaid(list), ParseRewards("gold_266,gem_3,booster_3_1"));
  EXPECT_EQ(AsPaid(list, 10), ParseRewards("gold_2606,gem_30,booster_3_1"));
  EXPECT_EQ(AsPaid(list, 0), ParseRewards("booster_3_1"));
}

TEST_F(Rewards, TheBonusIsFixedOnlyForOpeningLevelsThatLieBehind) {
  Level level;
  level.winRewards = std::make_shared<RewardList>(ParseRewards("gem_1,gold_300"));
  // Levels 1 and 2 give a fixed 2000 once the highest level is past them. Otherwise the bonus is
  // twice the level's own 300 gold.
  for (const auto& [id, highest, gold] : {std::array{1, 2, 2000}, {2, 2, 600}, {2, 3, 2000}, {3, 9, 600}}) {
    level.id = id;
    Profile().SetHighestLevel(highest);
    EXPECT_EQ(AdvertBonus(level), (RewardList{GameReward::Gold(gold), GameReward::Gem(10)})) << id << " " << highest;
  }
}

TEST_F(Rewards, ALessonIsPaidOnceWithoutABonusAndMarksTheLevelThatWasPlayed) {
  State().SetStatus(PLAYER_STATUS::PLAYING_STORY);
  // As a finished tutorial leaves it.
  Profile().SetLevel(1);
  // The profile already points at level 1 while level 0 is the one shown, so the pass key must
  // come from the level handed to the popup.
  const Level& level = *Tables().Level(0);
  PopupEndgameLandscape* popup = PopupEndgameLandscape::Instance();
  popup->ShowVictoryStory(level);
  EXPECT_TRUE(Prefs().HasKey(PassKey(0, 0)));
  EXPECT_FALSE(Prefs().HasKey(PassKey(1, 0)) || Prefs().HasKey("FIRST_WIN"));

  const int before = Profile().Gold();
  Button* claim = popup->Find<Button>("claim");
  claim->onTap();
  // A second tap before the payout ends must not pay again.
  claim->onTap();
  RunFor(1.9f);
  EXPECT_EQ(Profile().Gold() - before, level.WinRewards().front().value);
}

TEST_F(Rewards, UntilTheLessonsAreWonAWinBeyondThemClosesWithoutTheBonusOffer) {
  State().SetStatus(PLAYER_STATUS::PLAYING_STORY);
  // `highest` and `index` are the profile's highest level and the level won; `isOffered` says
  // whether the bonus widget must exist after claiming.
  const struct {
    const char* what;
    int highest;
    int index;
    bool passedBefore;
    bool isOffered;
  } kCases[]{{"a first clear", 1, 1, false, false},
             {"a level past the highest, passed before", 2, 2, true, false},
             {"a replay", 2, 0, true, true},
             {"a first clear after the lessons", 4, 4, false, true}};
  for (const auto& [what, highest, index, passedBefore, isOffered] : kCases) {
    Profile().SetHighestLevel(highest);
    Profile().SetLevel(index);
    Prefs().SetInt(Const::COMPLETE_ALL_LEVEL, passedBefore ? 1 : 0);
    if (passedBefore) Prefs().SetInt(PassKey(index, 0), 1);
    PopupEndgameLandscape* popup = PopupEndgameLandscape::Instance();
    popup->ShowVictoryStory(*Tables().Level(index));
    popup->Find<Button>("claim")->onTap();
    RunFor(1);
    EXPECT_EQ(popup->Find<Widget>("bonus") != nullptr, isOffered) << what;
    // The popup goes before the next case, so that a bonus widget left over from this one cannot
    // be found there.
    popup->Destroy();
    Step();
  }
}

TEST_F(Rewards, OnlyTheFirstChestIsSureToBeRich) {
  const auto drawGold = [] {
    const RewardList rewards = DrawChestRewards();
    return std::ranges::find(rewards, REWARD_TYPE::GOLD, &GameReward::type)->value;
  };
  EXPECT_EQ(drawGold(), 2000);
  std::map<int, int> counts;
  for (int draw = 0; draw < 2000; ++draw) ++counts[drawGold()];
  // After the first chest the odds are 60, 30 and 10 percent. Over 2000 draws the standard
  // deviations are about 22, 20 and 13, so the margins leave more than three of them on either
  // side.
  EXPECT_NEAR(counts[500], 1200, 80);
  EXPECT_NEAR(counts[1000], 600, 80);
  EXPECT_NEAR(counts[2000], 200, 50);
}

TEST_F(Rewards, AMilestoneMustBePassedAndTheLastNeedsTheWholeCampaign) {
  Profile().SetHighestLevel(4);
  // Standing at level 4 is not passing it. With milestone 1 claimed and 4 locked, nothing is left
  // to open.
  EXPECT_EQ(MilestoneChestState(4), ChestState::Locked);
  MarkMilestoneChestClaimed(1);
  EXPECT_FALSE(HasMilestoneChestToOpen());
  Profile().SetHighestLevel(17);
  EXPECT_EQ(MilestoneChestState(13), ChestState::Claimable);
  // No higher level can show that 17 was passed, so it opens only with the flag for the whole
  // campaign.
  EXPECT_EQ(MilestoneChestState(17), ChestState::Locked);
  Prefs().SetInt(Const::COMPLETE_ALL_LEVEL, 1);
  EXPECT_EQ(MilestoneChestState(17), ChestState::Claimable);
}

}  // namespace
}  // namespace sf
