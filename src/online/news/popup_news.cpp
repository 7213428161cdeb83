/*
 * Shows the news text and rewards from AppConfig, and settles them when the popup goes. The
 * payment sits in Hide rather than behind the button, so it belongs to the closing and not to one
 * tap. hasNews is the guard: the first Hide clears it, pays and stores the news id, and a later
 * one only closes.
 */
#include "online/news/popup_news.h"

#include <ranges>

#include "engine/platform/store.h"
#include "foundation/hud/reward_slot.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/settings/app_config.h"
#include "home/hub/home_manager.h"
#include "online/account/facebook_login_manager.h"

namespace sf {
namespace {

/// Further rewards are paid, but not shown.
constexpr int kSlots = 6;

}  // namespace

ui::View PopupNews::Build() {
  const AppConfig& config = *AppConfig::Instance();
  auto message = ui::InkBody().TextSize(38).FillWidth().Align(kLeft);
  // The text comes from the configuration, so any markup in it is shown as it stands.
  message->SetPlainText(config.newsContent);
  auto page = ui::Paper(ui::Icon("online/news", 280), ui::ScrollColumn(std::move(message)).Padding(0, 0, 24, 0));
  const auto slot = [](const GameReward& reward) { return ui::RewardSlot(reward, 156); };
  auto rewards = ui::Well(ui::Each(config.listNewsRewards | std::views::take(kSlots), slot)).AsRow();
  return ui::Dialog("news_title", ui::Column(page.AsRow().Gap(36).Size(kFill, 380),
                                             rewards.FillWidth().Hidden(config.listNewsRewards.empty()),
                                             ui::Button("news_collect").MinSize(400).OnTap(this, &PopupNews::Close))
                                      .Width(1160))
      .Margin(0, 120, 0, 0);
}

void PopupNews::Show() {
  BasePopup::Show([] { EffectUIManager::Instance()->hUDManager->SetActive(true); });
}

void PopupNews::Hide() {
  AppConfig& config = *AppConfig::Instance();
  // Marked as read together with the payment, so that neither a second tap nor quitting now pays again.
  if (std::exchange(config.hasNews, false)) {
    if (!config.listNewsRewards.empty()) EffectUIManager::Instance()->CollectRewards(config.listNewsRewards);
    // The id itself is the key, so each news leaves a mark of its own.
    Prefs().SetInt(config.newsID, 1);
    FacebookLoginManager::Instance()->SaveProgress(config.newsID);
    Prefs().SetInt("WHATS_NEW", 1);
    // Instance may be null, and then there is no hub to refresh.
    if (auto* hub = HomeManager::Instance()) hub->CheckNews();
  }
  BasePopup::Hide();
}

}  // namespace sf
