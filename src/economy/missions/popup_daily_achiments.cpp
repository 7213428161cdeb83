/*
 * Lists the missions of one page at a time, with a tab for each page. Build lays out the dialog
 * and binds the handles that ShowPage uses, so it has to run first. Awake and the tabs call
 * ShowPage, which makes the rows anew. A claim merely refreshes the rows that are there, so a
 * claimed one keeps its place until a page is shown again.
 */
#include "economy/missions/popup_daily_achiments.h"

#include "economy/gifts/prize_views.h"
#include "economy/missions/mission.h"

namespace sf {
namespace {

// Each key serves both as the caption of a tab and as the dialog's title while that page is shown.
constexpr char kDailyTitle[] = "popup_tasks_daily";
constexpr char kAchievementsTitle[] = "popup_tasks_achievements";

}  // namespace

ui::View PopupDailyAchiments::Build() {
  ui::View dialog =
      ui::Dialog(
          kDailyTitle,
          ui::Column(ui::Row(BuildTab(Page::Daily, "icons/clock", kDailyTitle).Name("tab_daily").Bind(dailyTab_),
                             BuildTab(Page::Achievements, "icons/cup", kAchievementsTitle)
                                 .Name("tab_achievements")
                                 .Bind(achievementsTab_)),
                     ui::Well(ui::ScrollColumn().Gap(12).Padding(0, 0, 18, 0).Align(kTop).Bind(list_)).Size(1600, 620)),
          this, &BasePopup::Close)
          .Bind(title_);
  return ui::BelowCurrencies(std::move(dialog));
}

ui::View PopupDailyAchiments::BuildTab(Page page, Image icon, std::string key) {
  return ui::Tab(ui::Row(ui::Icon(icon, 60), ui::Text(std::move(key)).Lines(1)))
      .Size(560, 92)
      .OnTap(this, [this, page] {
        PlayClick();
        ShowPage(page);
      });
}

void PopupDailyAchiments::ShowPage(Page page) {
  const bool daily = page == Page::Daily;
  title_->SetKey(daily ? kDailyTitle : kAchievementsTitle);
  dailyTab_->SetSelected(daily);
  achievementsTab_->SetSelected(!daily);

  // What can be claimed comes first, so that it is seen without scrolling.
  std::vector<AchivemenData> missions = Achievement::Instance()->lsAchivemenData;
  // Sorts a copy, so the order that Achievement keeps is left alone. Being stable, it preserves
  // that order within both groups: with only B and D claimable, A B C D becomes B D A C.
  std::ranges::stable_partition(missions, &AchivemenData::IsClaimable);
  list_->DestroyChildren();
  for (const AchivemenData& mission : missions) {
    if (mission.IsDaily() != daily) continue;
    // The row is given only the kind of mission and looks up the live record itself, so it does
    // not depend on the copy that ends with this call.
    list_->Add<Mission>(mission.typeMisson)->onClaimed.Connect(this, &PopupDailyAchiments::RefreshRows);
  }
  list_->ScrollTo(0);
}

// All of them, since the advert of a doubled claim counts for a mission of its own.
void PopupDailyAchiments::RefreshRows() {
  for (Mission* row : list_->FindAll<Mission>()) row->Refresh();
}

}  // namespace sf
