/*
 * Shows the week's gifts and pays the days that are open. Each Show reads the week's offer anew
 * and rebuilds the tiles and the footer from it. The footer holds claim buttons when something can
 * be claimed and a countdown to midnight otherwise. A claim pays the days of the stored offer,
 * then hides the popup.
 */
#include "economy/gifts/popup_7day.h"

#include "economy/gifts/countdown.h"
#include "economy/gifts/prize_views.h"
#include "engine/platform/store.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/profile/player_data.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

constexpr int kLastDay = PlayerData::kDaysPerWeek - 1;

ui::View LastDayPrizes() {
  const auto prize = [](const GameReward& reward) { return ui::Prize({reward}, 120); };
  return ui::Column(ui::Icon("gifts/chest", 200), ui::Grid(2, ui::Each(WeekRewards(kLastDay), prize)).Gap(14)).Gap(0);
}

/// One day's tile: gold while it can be claimed, and ticked off afterwards.
ui::View DayRewards(int day, bool canClamp) {
  // Days count from 0 here and in the rules; only the label and the tile's name add 1.
  const bool claimed = IsWeekDayClaimed(day);
  const bool isLast = day == kLastDay;
  ui::View prizes = isLast ? LastDayPrizes() : ui::Prize(WeekRewards(day), 156);
  // A claimable day is gold before anything else is considered; the last day's purple shows only
  // while it is neither claimable nor claimed.
  return ui::Card(ui::Shine(isLast ? 400 : 280).Hidden(!canClamp), ui::Text("popup_weekly_gifts_day", day + 1).Lines(1),
                  prizes.Alpha(claimed ? 0.35f : 1),
                  ui::Icon("icons/check", 130).CenterAt(kCenter, {0, 10}).Name("claimed").Hidden(!claimed))
      .Name(Format("day_{0}", day + 1))
      .Background(canClamp  ? "ui/card_gold"
                  : claimed ? "ui/well"
                  : isLast  ? "ui/card_purple"
                            : "ui/card_blue")
      .Gap(10)
      .Size(isLast ? 420 : 320, isLast ? kFill : 300);
}

}  // namespace

ui::View Popup7day::Build() {
  ui::View dialog = ui::Dialog("popup_weekly_gifts_title",
                               ui::Column(ui::Row().Bind(tiles_), ui::Stack().Size(900, 112).Bind(footer_)).Gap(28),
                               this, &BasePopup::Close);
  return ui::BelowCurrencies(std::move(dialog));
}

void Popup7day::Show() {
  BasePopup::Show();
  Prefs().SetInt("FIRST_TIME_VISITING_HOME", 1);
  // Fills the two containers that Build binds, so the view has to exist by now.
  SetUp();
}

void Popup7day::SetUp() {
  offer_ = OpenWeek();
  const auto tile = [this](int day) { return DayRewards(day, Contains(offer_.days, day)); };
  // The popup can be shown again, and without this a second set of tiles would join the first.
  tiles_->DestroyChildren();
  // All days but the last go three to a row, and the last stands beside them as a taller tile.
  tiles_->Append(ui::Grid(3, ui::Repeat(kLastDay, tile)));
  tiles_->Append(tile(kLastDay));

  footer_->DestroyChildren();
  if (offer_.canClaim) {
    footer_->Append(
        ui::Make<ClaimButtons>(AdsLocation::WeeklyRewards, [this](Claim claim) { HandleClamp(claim); }).FillWidth());
  } else {
    footer_->Add<Countdown>("popup_weekly_gifts_next_day_in")->CountToMidnight();
  }
}

void Popup7day::HandleClamp(Claim claim) {
  // Uses the offer the tiles were drawn from, so the days paid are the days shown.
  EffectUIManager::Instance()->CollectRewards(ClaimWeekDays(offer_.days, claim));
  Hide();
}

}  // namespace sf
