/*
 * Builds a dialog with three difficulty tabs above one fixed panel that says the ranking is empty.
 * Select moves the mark between the tabs and leaves the panel as it is.
 */
#include "online/leaderboard/popup_total_hornor_rank.h"

#include "foundation/language/game_language.h"
#include "foundation/popups/popup_loading.h"
#include "online/leaderboard/item_rank.h"

namespace sf {
namespace {

constexpr int kDifficulties = 3;
/// The difficulty whose board the popup holds.
constexpr int kHardMode = 0;

}  // namespace

ui::View PopupTotalHornorRank::Build() {
  auto tabs = ui::Row(ui::Repeat(kDifficulties, [this](int hardMode) {
    const std::string key = Format("rank_difficulty_{0}", hardMode);
    return ui::Tab(ui::Text(key)).Name(key).Size(kFill, 100).Bind(tabs_).OnTap(this, [=, this] { Select(hardMode); });
  }));
  // Bind fills tabs_ while the row is built, so this has to come after it.
  tabs_[kHardMode]->SetSelected(true);
  return ui::Dialog("rank_honor_title",
                    ui::Column(tabs.FillWidth(), ui::Well(ui::NoRanks("rank_honor_empty")).Fill()).Size(1100, 640),
                    this, &PopupTotalHornorRank::Close);
}

void PopupTotalHornorRank::Select(int hardMode) {
  PlayClick();
  for (TabButton* tab : tabs_) tab->SetSelected(tab == tabs_[hardMode]);
  // Tab 0 only takes the mark; 1 and 2 also show the loading popup.
  if (hardMode != kHardMode)
    PopupLoading::Instance()->Show(GameLanguage::Get("please_wait"), GameLanguage::Get("loading_ranking"));
}

}  // namespace sf
