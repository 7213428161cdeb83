#pragma once

#include "foundation/levels/level.h"
#include "foundation/popups/popup.h"
#include "foundation/storage/keys.h"
#include "online/analytics/vocabulary.h"

namespace sf {

class RewardLines;

/// What the end of a battle asks of the story: `Service<ResultHooks>()`.
struct ResultHooks {
  /// Runs behind the closed curtain when the last campaign level has been won, and has to lead on from there.
  Action showStoryEnd = [] { LoadScene(Const::SCENE_HOME); };
};

/// Closes every battle. It records the progress when it opens, pays the rewards once when the player claims them, and
/// leads to the next scene.
class PopupEndgameLandscape : public SingletonPopup<PopupEndgameLandscape> {
 public:
  // --- One entry for each mode and outcome (result_entries.cpp)

  /// Opens it by the entry for the battle that has just ended. A mode without one opens nothing.
  static void ShowResult(GameResult result);

  void ShowVictoryStory(const Level& level);
  void ShowDefeatStory(const Level& level);
  void ShowVictoryEndless(const Level& level);
  void ShowDefeatEndless(const Level& level);
  void ShowVictoryPvP(const Level& level);
  void ShowDefeatPvP(const Level& level);
  void ShowTiePvP(const Level& level);
  void ShowVictoryTournament(const Level& level);
  void ShowDefeatTournament(const Level& level);
  void ShowVictoryCombat(const Level& level);
  void ShowDefeatCombat(const Level& level);
  void ShowVictoryTreasure(const Level& level);
  void ShowDefeatTreasure(const Level& level) { ShowDefeatCombat(level); }

 private:
  /// It only ever moves forward, which is why nothing is paid twice.
  enum class Step { Offers, Bonus, Leaving };

  ui::View Build() override;
  void Open(GameResult result, const Level& level, RewardList rewards);
  void Celebrate();
  void ShowLines(const RewardList& rewards, std::string captionKey = {});

  // --- The buttons

  void Offer(ui::View button, float delay = 0);
  void OfferClaim();
  void OfferReturn(std::string textKey);
  void OfferDoubling();
  void ShowSkip(bool canSkip);
  void ShowButtonNoThanks();
  /// Takes away every button, also those still to appear.
  void WithdrawOffers();

  void OnClaimRewardClick();
  void OnRetryClick();
  void OnUpgradeClick();
  void OnX2Click();
  void OnBonusAdsClick();
  void OnButtonNoThanksClick();
  void OnSkipClick();
  void OnNextTreasureStageClick();
  void OnMoreGoldTreasureClick();
  void StartNextTreasureStage(int extraGold);
  /// Runs `pay` after a whole advert, unless the popup has moved on meanwhile.
  void WatchAdvert(AdsLocation location, AdsLocation completedAs, Action pay);

  // --- Paying and leaving (result_claim.cpp)

  /// Without `quit`, the rewards are held back while the bonus advert is on offer.
  void Claim(int rate, std::string scene, bool quit = true);
  void BeginBonusStep();
  /// Pays what is held, and closes.
  void PayAndLeave();
  Task WaitClose();
  void Leave();

  bool IsWin() const { return result_ == GameResult::WIN; }
  /// Where a story or an endless battle was started from.
  static std::string SceneOfMode();

  Level level_;
  GameResult result_ = GameResult::NONE;
  /// Before rates and bonuses.
  RewardList rewardLst_;
  /// False for a defeat, and for a campaign level that had been won before.
  bool isNewLevel_ = false;
  Step step_ = Step::Offers;
  /// Claimed, but not yet paid.
  RewardList subList_;
  std::string scene_;

  Handle<Widget> backdrop_;
  Handle<Widget> sheet_;
  Handle<Label> tvLabelReward_;
  Handle<RewardLines> tvGold_;
  Handle<Label> remark_;
  Handle<Widget> offers_;
  Handle<Widget> buttonNoThanks_;
};

}  // namespace sf
