/*
 * Creates ranked accounts by taking each one through the social login, then the backend login with
 * its token, and last its name and points. SeedRankings repeats this for many names and ends
 * logged out, while RememberRankedLogin does it once, keeps the social login and stores the points
 * on the device as well.
 */
#include "playtest/rankings.h"

#include "foundation/storage/keys.h"
#include "foundation/tables/table.h"
#include "services/backend_service.h"
#include "services/local/local_social.h"
#include "services/service_settings.h"

namespace sf::playtest {
namespace {

void Enlist(Driver& driver, const std::string& name, int points) {
  LocalSocial& social = Service<LocalSocial>();
  social.Initialize({});
  driver.Until("the social service", [&] { return social.IsInitialized(); });
  social.LogInAs(name);
  Backend().LogIn(Service<ServiceSettings>().backendTitleId, social.CurrentToken().value().token, [](const auto&) {});
  driver.Until("the backend's login", [] { return Backend().IsLoggedIn(); });
  Backend().SetDisplayName(name, {});
  // With zero points nothing is sent to either board, though the account still gets its name.
  for (const char* board : {Const::PVP_LEADERBOARD, Const::WEEKLY_PVP_LEADERBOARD})
    if (points > 0) Backend().UpdateStatistic(board, points, {});
  Backend().ForgetCredentials();
}

}  // namespace

void SeedRankings(Driver& driver, int accounts) {
  const auto names = LoadTable("NameData.txt", [](const Row& row) { return row.Text("NAME"); });
  // Account 0 gets 10 points and account 4 gets 50; asking for more accounts than the table has
  // names throws from at().
  for (int index = 0; index < accounts; ++index) Enlist(driver, names.at(index), 10 * (index + 1));
  Social().LogOut();
}

void RememberRankedLogin(Driver& driver, const std::string& name, int points) {
  Enlist(driver, name, points);
  Prefs().SetInt(Const::RANK_POINT, points);
}

}  // namespace sf::playtest
