// The hub's buttons: where each stands, and what a tap on it opens and reports.

#include "economy/badges/badges.h"
#include "economy/challenges/popup_daily_challenges.h"
#include "economy/shop/power_up_shop.h"
#include "economy/skins/popup_buy_skin.h"
#include "foundation/debug/popup_cheat.h"
#include "foundation/game_data.h"
#include "foundation/hud/power_display.h"
#include "foundation/popups/popup_notification.h"
#include "home/hub/home_manager.h"
#include "home/map/campaign_progress.h"
#include "home/menu_buttons.h"
#include "home/shared_doors.h"
#include "home/technology/popup_technology.h"
#include "home/upgrades/upgrade_ui_manager.h"
#include "online/account/facebook_login_manager.h"
#include "online/account/popup_facebook_profile.h"
#include "online/analytics/global_event_manager.h"
#include "online/leaderboard/popup_pvp_leaderboard.h"
#include "online/news/popup_news.h"

namespace sf {
namespace {

constexpr float kEdge = 24;

GlobalEventManager& Reports() { return *GlobalEventManager::Instance(); }

/// Follows `open` with a report of where the player went.
Action Tracked(Action open, std::string location) {
  // Captures by copy, since the button keeps the Action long after this function has returned. The
  // report comes second, when the popup or scene has already been asked for.
  return [=] {
    open();
    Reports().OnClickTracking(location);
  };
}

/// The same for a gift that has an event of its own.
Action Counted(std::string event, Action open, std::string location) {
  // A tap on the wheel thus sends click_lucky_spin, opens the wheel and then reports the location
  // wheel.
  return [event, tracked = Tracked(std::move(open), std::move(location))] {
    Reports().Send(event);
    tracked();
  };
}

// Wrapped in Tracked by BuildBattles, so one tap gives two reports: the button open_story here and
// the location story afterwards.
void OnPlayClick() {
  SoundManager::Instance()->PlaySfxRewind("ui/campaign");
  Reports().OnButtonClick("open_story");
  Doors::ToScene(Const::SCENE_SELECTLEVEL);
}

void OnDailyChallengeClick() {
  PlayClick();
  PopupDailyChallenges::Instance()->Show();
}

// Reports for itself and is bound without Tracked, as OnSkinClick is; wrapping either would add a
// second report for the tap.
void OnUpgradeClick() {
  Reports().OnButtonClick("open_upgrade");
  PlayClick();
  UpgradeUIManager::Instance()->Show();
}

void ShowPopupTechnology() {
  PopupTechnology::Instance()->Show();
  Reports().OnButtonClick("open_technology");
}

void OnSkinClick() {
  Reports().OnButtonClick("open_skin");
  PlayClick();
  PopupBuySkin::Instance()->ShowPopupSkin();
}

void OnBoosterClick() {
  PlayClick();
  PowerUpShop::Instance()->Show();
}

void OnNewsClick() {
  PlayClick();
  PopupNews::Instance()->Show();
}

void ShowPopupPvpLeaderboard() {
  // Sent before the login check, so taps of logged-out players, who get a notice instead of the
  // ranking, are counted too.
  Reports().OnClickTracking("ranking");
  if (FacebookLoginManager::Instance()->isLoggedIn()) return PopupPvpLeaderboard::Instance()->Show();
  PopupNotification::Instance()->Show(GameLanguage::Get("popup_pvp_rank_title"),
                                      GameLanguage::Get("notice_login_required"));
}

void ShowPopupCheat() { PopupCheat::Instance()->Show(); }

void OnPackClick(OfferPack pack) {
  Doors::Pack(pack);
  Reports().OnClickTracking(pack == OfferPack::Limited ? "pack_strength" : "starter");
}

// The handle is a member passed by reference: Bind fills it, and CheckBadges later uses it to show
// the dot, which starts hidden.
ui::View Dot(Handle<Widget>& handle) { return ui::Badge().Offset(-16, 16).Hidden().Bind(handle); }

void IconButtonIdle(Widget& button) { button.MoveBy({0, -8}, 1, Ease::Linear).Loops(kForever, LoopMode::Yoyo); }

}  // namespace

// Runs before Start, which relies on the handles bound here: CheckNews, the avatar and CheckBadges
// use them at once.
HomeManager::HomeManager() : Singleton(Layer::kScreen) {
  Append(BuildAccountRow().At(kTopLeft, {kEdge, 14}));
  // The account row is 120 high from 14 down, so it ends at 134 and leaves 36 free above the
  // gifts.
  Append(BuildGifts().At(kTopLeft, {kEdge - 8, 170}));
  Append(ui::Make<OfferPackButtons>(Flow::Column).At(kTopRight, {-kEdge, 170}).Bind(packLayout_));
  Append(BuildArmyRow().At(kBottomLeft, {kEdge, -kEdge}));
  Append(BuildBattles().At(kBottomRight, {-kEdge, -kEdge}));
  // packLayout_ is bound while its view is made, so the connection has to come after the Append.
  packLayout_->onTap.Connect(this, OnPackClick);
}

ui::View HomeManager::BuildAccountRow() {
  // The pill is 330 wide and stands at the right of 376, so it begins at 46 and its text, with 84
  // of padding, at 130. The card at the left is 90 + 2 * 14 = 118 wide, which lets it overlap the
  // pill but not the number.
  auto profile = ui::Tappable(
      ui::Stack(ui::Make<PowerDisplay>().Lines(1)).Background("ui/pill").Size(330, 68).Padding(84, 0, 16, 0).At(kRight),
      ui::Card(ui::Icon("hub/profile", 90).Bind(facebookAvatar_)).Background("ui/card_gold").Padding(14).At(kLeft));
  return ui::Row(profile.Name("profile").Size(376, 120).OnTap(this, &PopupFacebookProfile::ShowIfOnline),
                 ui::MenuIcon("ranking").OnTap(this, ShowPopupPvpLeaderboard),
                 ui::MenuIcon("news").Bind(btnNews_).OnTap(this, Tracked(OnNewsClick, "whats_new")),
                 ui::MenuIcon("cheats").Hidden(!AppConfig::Instance()->isDebug).OnTap(this, ShowPopupCheat))
      .Gap(12);
}

// The daily gift is the fifth entry of two columns and so alone in the last row: when CheckBadges
// hides it, the others stay where they are. The hour gift brings its own badge, which has no
// handle here and is not set by CheckBadges.
ui::View HomeManager::BuildGifts() {
  return ui::Grid(2,
                  ui::MenuIcon("missions")
                      .Holding(Dot(notiAchievement_))
                      .OnTap(this, Tracked(Doors::Missions, "achievements")),
                  ui::MenuIcon("weekly_gift")
                      .Holding(Dot(noti7day_))
                      .OnTap(this, Counted("click_weekly", Doors::SevenDayGifts, "weeky_gifts")),
                  ui::MenuIcon("wheel")
                      .Holding(Dot(notiLucky_))
                      .OnTap(this, Counted("click_lucky_spin", Doors::LuckyWheel, "wheel")),
                  ui::MenuIcon("hour_gift")
                      .Holding(ui::Make<NotiCanClaimHourGift>())
                      .OnTap(this, Counted("click_hour_gifts", Doors::HourGifts, "hour_gifts")),
                  ui::MenuIcon("daily_gift").Bind(btnDailyGift_).OnTap(this, Tracked(Doors::DailyGift, "daily_gifts")))
      .Gap(14);
}

ui::View HomeManager::BuildArmyRow() {
  return ui::Row(ui::MenuTile("upgrade", ui::Blue).Holding(ui::Make<NotiCanUpgrade>()).OnTap(this, OnUpgradeClick),
                 ui::MenuTile("technology", ui::Blue)
                     .Holding(Dot(notiTech_))
                     .OnTap(this, Tracked(ShowPopupTechnology, "technology")),
                 ui::MenuTile("skins", ui::Blue).Holding(ui::Make<NotiCanBuySkin>()).OnTap(this, OnSkinClick),
                 ui::MenuTile("boosters", ui::Blue).OnTap(this, Tracked(OnBoosterClick, "boosters")),
                 ui::MenuTile("shop", ui::Gold)
                     .Hidden(!GlobalSetting::Instance()->m_Is_Show_IAP)
                     .OnTap(this, Tracked([] { Doors::Shop(0); }, "shop")))
      .Gap(16);
}

ui::View HomeManager::BuildBattles() {
  // Counted from 1 for the player: a record of 4 shows floor 5, which OnEndlessClick takes from
  // index 4 of the list.
  auto floor = ui::Text("campaign_title", PlayerData::Instance()->HighestEndlessLevel() + 1);
  Handle<Label> level;
  auto campaign = ui::LeadButton("campaign", "hub/campaign", "hub_campaign", level);
  // LeadButton hands the label back through level, so the key can be set only after that call.
  level->SetKey("new_story_title", LevelToPlay() + 1);
  return ui::Column(ui::Row(ui::MenuTile("challenges", ui::Red)
                                .With(IconButtonIdle)
                                .OnTap(this, Tracked(OnDailyChallengeClick, "challenges")),
                            ui::MenuTile("endless", ui::Red)
                                .Holding(floor.TextSize(26).Tint(kGoldText).At(kTop, {0, 68}))
                                .OnTap(this, &HomeManager::OnEndlessClick),
                            ui::MenuTile("pvp", ui::Red).With(IconButtonIdle).OnTap(this, &HomeManager::OnPvpClick))
                        .Gap(16),
                    campaign.OnTap(this, Tracked(OnPlayClick, "story")))
      .Gap(14);
}

}  // namespace sf
