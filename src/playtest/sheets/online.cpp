/*
 * Photographs the online popups, from account and profile to rankings, news, the duel lobby and
 * the tournament. Each tour enters the hub, then opens its popup by tapping through the hub or by
 * calling Show on the instance. Stored values, remembered logins and rankings are set before the
 * hub is entered, while changes to live objects come after it and before the popup is shown. Some
 * tours take no shot of their own and end with the popup open and at rest.
 */
#include "battle/pvp/pvp_level_data.h"
#include "foundation/game_data.h"
#include "online/account/popup_facebook_profile.h"
#include "online/leaderboard/popup_total_hornor_rank.h"
#include "online/lobby/popup_pvp_lobby.h"
#include "online/news/popup_news.h"
#include "online/profile/popup_profile.h"
#include "online/tournament/popup_tournament.h"
#include "playtest/menus.h"
#include "playtest/rankings.h"
#include "playtest/tour.h"
#include "services/local/local_network.h"

namespace sf::playtest {
namespace {

// An empty state is handed on to Shot as it is; the tours use it for a sheet's main picture and
// name the others.
void ShootAfter(Tour& tour, float seconds, std::string_view state = {}) {
  tour.Wait(seconds);
  tour.Shot(state);
}

// Walks one account through its life: logged out, logged in, saving, in conflict with a cloud
// record, and failing. The steps build on each other, so their order matters.
const Sheet kAccount("PopupFacebookProfile", [](Tour& tour) {
  Prefs().SetInt("key_gold", 2350);
  EnterHub(tour);
  tour.Tap("HomeManager/profile");
  ShootAfter(tour, 0.5f, "logged_out");
  tour.Tap("btn_login");
  tour.Tap("LoginSheet/name");
  // The name opens a bold tag and never closes it, so the next profile shot shows how markup in a
  // player's name is drawn.
  tour.Type("<b>Marta the Bold");
  tour.Tap("LoginSheet/create");
  tour.Wait(1);
  tour.Tap("HomeManager/profile");
  ShootAfter(tour, 0.5f);
  tour.Tap("btn_save");
  ShootAfter(tour, 0.3f, "saving");
  tour.Wait(1);
  // The conflict is raised directly with a made-up cloud record, whose values are all text, so no
  // second device or older save is needed.
  PopupFacebookProfile::Instance()->ShowWarningPopup(
      {{"LAST_UPDATE_TIME", "2/27/2026 8:41:07 PM"}, {"GOLD", "128450"}, {"HIGHEST_ENDLESS_LEVEL", "12"}});
  ShootAfter(tour, 0.5f, "conflict");
  // The backend fails only from here on, leaving the login and the save above untouched. It has to
  // be set before the tap, whose request is the one meant to fail.
  Network().failing = {ServiceKind::Backend};
  tour.Tap("conflict_keep_cloud");
  ShootAfter(tour, 3, "error");
});

const Sheet kProfile("PopupProfile", [](Tour& tour) {
  RememberRankedLogin(tour, "Marta", 5);
  EnterHub(tour, 12);
  PopupProfile::Instance()->Show();
  ShootAfter(tour, 0.5f);
  tour.Tap("profile_change_avatar");
  tour.Tap("avatar_7");
  tour.Wait(0.5f);
  // The picker is filed under its own name instead of as a state of the profile.
  tour.ShotAs("PopupChooseAvatar");
});

const Sheet kPlayerConfirm("PopupPlayerConfirm", [](Tour& tour) {
  EnterHub(tour);
  PopupPlayerConfirm::Instance()->Show();
  tour.Wait(0.5f);
});

const Sheet kLeaderboard("PopupPvpLeaderboard", [](Tour& tour) {
  SeedRankings(tour, 60);
  // A long name with a size tag puts the player's own row to the test for both overflow and
  // markup.
  RememberRankedLogin(tour, "<size=90>Marta, Breaker of Statues and Keeper of Keys", 45);
  EnterHub(tour);
  tour.Tap("HomeManager/ranking");
  ShootAfter(tour, 5);
  // The scroll waits for the list's node to exist, then jumps to 0.93 of the way, far from where
  // the list opened.
  tour.UntilNode("all_time").Find<ScrollView>()->ScrollTo(0.93f);
  ShootAfter(tour, 0.2f, "around");
});

// Seeds no rankings, unlike the sheet above, and switches to the weekly list.
const Sheet kEmptyLeaderboard("PopupPvpLeaderboard-empty", [](Tour& tour) {
  RememberRankedLogin(tour, "Marta", 0);
  EnterHub(tour);
  tour.Tap("HomeManager/ranking");
  tour.Tap("rank_weekly");
  tour.Wait(2);
});

const Sheet kHonor("PopupTotalHornorRank", [](Tour& tour) {
  EnterHub(tour);
  PopupTotalHornorRank::Instance()->Show();
  tour.Wait(0.5f);
});

const Sheet kNews("PopupNews", [](Tour& tour) {
  EnterHub(tour);
  // The popup is filled from this shared config, so the text and the rewards are replaced before
  // Show.
  AppConfig& config = *AppConfig::Instance();
  config.newsContent =
      "The spring tournament has begun!\nEight commanders enter, and one statue is left standing.\nMiners now dig a "
      "little faster.\nThank you for playing: here is a gift for your army.\n";
  // One string holds three rewards, parted by commas, with underscores between the fields of each.
  config.listNewsRewards = ParseRewards("gold_500,gem_20,booster_3_2");
  PopupNews::Instance()->Show();
  tour.Wait(0.5f);
});

const Sheet kLobby("PopupPvPLobby", [](Tour& tour) {
  EnterHub(tour, 12);
  PopupPvPLobby::Instance()->Show(true);
  ShootAfter(tour, 4);
  tour.Tap("PopupPvPLobby/close");
  // Taking the value fails if no player is stored under this card's key, so the card must exist by
  // now. The changed copy counts only once it is saved under the same key.
  Player beaten = Player::Load(PvpLevelData::CardKey(2)).value();
  beaten.isDefeated = true;
  beaten.Save(PvpLevelData::CardKey(2));
  // The clock moves 13 hours while the lobby is closed, so the next Show meets both the beaten
  // card and the later time.
  tour.AdvanceClock(std::chrono::hours(13));
  tour.Wait(0.5f);
  PopupPvPLobby::Instance()->Show(false);
  ShootAfter(tour, 2, "beaten");
});

const Sheet kTournament("PopupTournament", [](Tour& tour) {
  Prefs().SetInt("key_gem", 25);
  EnterHub(tour, 12);
  PopupTournament::Instance()->Show();
  ShootAfter(tour, 0.5f);
  tour.Tap("tournament_enroll");
  // Each turn confirms the waiting notification, shoots the popup, then closes and reopens it one
  // round further on. The reopening is what the next turn's wait depends on; after "final" it
  // happens once more without a shot.
  for (const char* state : {"first_round", "second_round", "final"}) {
    tour.UntilNode("PopupNotification");
    tour.Tap("PopupNotification/btn_ok");
    ShootAfter(tour, 3, state);
    PopupTournament::Instance()->Hide();
    tour.Wait(0.5f);
    ++PvpLevelData::Instance()->currentRound;
    PopupTournament::Instance()->Show();
  }
});

}  // namespace
}  // namespace sf::playtest
