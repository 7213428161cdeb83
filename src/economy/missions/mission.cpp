/*
 * Shows one mission as a row and pays its reward. The constructor builds the views and binds the
 * handles, then Refresh fills them from the record that Achievement keeps. OnClick pays, marks
 * that record, saves it, uploads the saved text and raises onClaimed. The row holds no copy of the
 * progress, so a change to the record shows only after another Refresh.
 */
#include "economy/missions/mission.h"

#include "engine/platform/store.h"
#include "foundation/kit/kit.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/storage/keys.h"
#include "online/account/play_fap_manager.h"

namespace sf {
namespace {

constexpr Color kClaimedText = Color::Hex(0x17ff00);

Image IconOf(TypeMisson kind) {
  using enum TypeMisson;
  switch (kind) {
    case DailyKillArchers:
    case AchievementTrainArchers: return "missions/bow";
    case DailyKillSpearmen:
    case AchievementTrainSpearmen: return "missions/spear";
    case DailyKillGiants: return "missions/club";
    case DailyKillSwordsmen: return "icons/sword";
    case DailyKillMages: return "missions/hat";
    case AchievementTrainMinners: return "missions/pickaxe";
    case AchievementFullPopulation: return "missions/banner";
    case DailyPassCampaigns: return "icons/swords";
    case DailyWatchRewardedAds: return ui::kAdvertIcon;
    case DailySpinLuckyWheel: return "missions/wheel";
    // Kinds without a picture of their own get the cup, so a newly added kind still has an icon.
    default: return "icons/cup";
  }
}

}  // namespace

Mission::Mission(TypeMisson typeMisson) : typeMisson_(typeMisson) {
  name = NameOf(typeMisson);
  flow = Flow::Row;
  gap = 24;
  size = {kFill, 154};
  padding = {20, 8, 20, 8};
  background = "ui/card";

  const GameReward& reward = Record().rewardMission;
  const AdsLocation location =
      typeMisson == TypeMisson::DailyPassCampaigns ? AdsLocation::Achievements : AdsLocation::DailyTasks;
  Append(ui::Stack(ui::Icon(IconOf(typeMisson), 88)).Background("ui/card_sky").Size(112));
  Append(ui::Column(ui::Value().TextSize(38).Lines(1).Align(kLeft).FillWidth().Bind(description_),
                    ui::Bar(ui::Blue).Height(44).Bind(bar_).Holding(ui::Value().TextSize(30).Bind(progress_)))
             .Gap(10)
             .FillWidth());
  Append(ui::Column(ui::Icon(reward.Icon(), 70), ui::Value(Format("X{0}", reward.value)).TextSize(34).Lines(1))
             .Gap(2)
             .Width(140));
  // The state text and the claim buttons share one place, and Refresh switches on exactly one of
  // them.
  Append(ui::Stack(ui::Value().Bind(state_), ui::Make<ClaimButtons>(location, [this](Claim claim) { OnClick(claim); })
                                                 .Gap(12)
                                                 .FillWidth()
                                                 .Bind(claimButtons_))
             .Width(540));
  // Has to come last, since it writes through the handles that the Bind calls above fill.
  Refresh();
}

void Mission::Refresh() {
  const AchivemenData& mission = Record();
  description_->SetText(mission.content);
  progress_->SetText(Format("{0}/{1}", mission.count, mission.max));
  // A target of 0 counts as 1, to avoid dividing by zero, and Clamp01 keeps an overshot count
  // within the bar: 3 of 10 gives 0.3, and 12 of 10 gives 1.
  bar_->value = Clamp01(static_cast<float>(mission.count) / std::max(mission.max, 1));
  claimButtons_->SetActive(mission.IsClaimable());
  state_->SetActive(!mission.IsClaimable());
  state_->SetKey(mission.wasClamp ? "popup_tasks_completed" : "popup_tasks_incompleted");
  state_->color = mission.wasClamp ? kClaimedText : kLilac;
  description_->color = progress_->color = mission.wasClamp ? kClaimedText : kWhite;
}

void Mission::OnClick(Claim claim) {
  AchivemenData& mission = Record();
  // Asked again at the moment of payment, as the record may have changed since the buttons were
  // last drawn.
  if (!mission.IsClaimable()) return;
  EffectUIManager::Instance()->CollectRewards(PayoutOf({mission.rewardMission}, claim));
  mission.wasClamp = true;
  mission.canClamp = false;
  // The flags are set before this, so that the record is saved as claimed. The upload below reads
  // the preferences and not the record, and so has to follow the save.
  Achievement::Instance()->SaveAchivement();
  PlayFapManager::Instance()->UpdateUserData(
      {{Const::ACHIEVEMENT_JSON, Const::ValidStringDataType(Prefs().GetString(Const::ACHIEVEMENT))}}, {},
      /*isLastUpdate=*/false);
  // The row does not redraw itself after a claim. It relies on a listener to call Refresh.
  onClaimed();
}

}  // namespace sf
