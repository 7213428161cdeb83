/*
 * Drives the online popups the way a player would, by showing them, pressing named buttons and
 * letting time run, then checks rows, stored records and currencies. The leaderboard tests first
 * fill the backend with ranked accounts before the game starts. The lobby and tournament tests
 * also open, close and reopen popups while their contents are still filling, because work left
 * over from a closed popup must not bring it back.
 */
#include "battle/pvp/pvp_level_data.h"
#include "foundation/hud/reward_slot.h"
#include "foundation/popups/popup_notification.h"
#include "foundation/popups/popup_notification_warning.h"
#include "online/account/facebook_login_manager.h"
#include "online/leaderboard/item_rank.h"
#include "online/leaderboard/popup_pvp_leaderboard.h"
#include "online/lobby/player_item_pvp.h"
#include "online/lobby/popup_pvp_lobby.h"
#include "online/news/popup_news.h"
#include "online/profile/popup_choose_avatar.h"
#include "online/tournament/popup_tournament.h"
#include "services/notification_service.h"
#include "services/service_settings.h"
#include "support/online_test.h"

namespace sf {
namespace {

using namespace std::chrono_literals;

class OnlineScreensTest : public OnlineTest {
 protected:
  static PvpLevelData& Pvp() { return *PvpLevelData::Instance(); }
  // The raw stored text, so a test can tell whether a card was replaced without reading its
  // contents.
  static std::string CardRecord(int id) { return Prefs().GetString(PvpLevelData::CardKey(id)); }

  /// Leaves the device with a remembered login of that account.
  void Rank(const std::string& name, int points) {
    // The steps depend on each other: the token exists only after the social login, and the
    // backend login needs the token before points can be posted for that account. After several
    // calls the device remembers the last account.
    Social().Initialize({});
    RunFor(0.1f);
    Service<LocalSocial>().LogInAs(name);
    Backend().LogIn(Service<ServiceSettings>().backendTitleId, Social().CurrentToken()->token, [](const auto&) {});
    RunFor(0.1f);
    for (const char* board : {Const::PVP_LEADERBOARD, Const::WEEKLY_PVP_LEADERBOARD})
      Backend().UpdateStatistic(board, points, {});
    Prefs().SetInt(Const::RANK_POINT, points);
  }

  /// Opens the leaderboard, and tells what its parts hold: the number of rows, and the last rank that is written.
  std::string ReadLeaderboard() {
    auto* popup = PopupPvpLeaderboard::Instance();
    popup->Show();
    RunFor(6);
    std::string text;
    for (const char* part : {"all_time", "weekly", "own_row"}) {
      const std::vector<ItemRank*> rows = popup->Find(part)->FindAll<ItemRank>();
      // The rows' last rank shows where a list ends; "-" stands for a part without rows.
      const Label* rank = rows.empty() ? nullptr : rows.back()->Find<Label>("rank");
      text += Format("{0} to {1}; ", rows.size(), rank ? rank->Text() : "-");
    }
    EXPECT_TRUE(popup->Find("own_row")->IsActiveInTree()) << "the wait has ended";
    popup->Hide();
    RunFor(0.5f);
    return text;
  }
};

TEST_F(OnlineScreensTest, TheLeaderboardShowsTheTopOrTheWindowAlsoAfterAReloadAndEndsItsWait) {
  PowerOn("phone");
  // The rivals hold 10 to 590 points. Ann's 55 beats five of them and leaves 54 above her, so she
  // is 55th of 60. The all-time list shows a window of 51 rows ending at rank 60, the weekly list
  // the top 50.
  for (int i = 1; i < 60; ++i) Rank(Format("Rival {0}", i), 10 * i);
  Rank("Ann", 55);
  Start();
  RunFor(6);
  EXPECT_EQ(ReadLeaderboard(), "51 to 60; 50 to 50; 1 to 55; ");
  WallClock::Set(WallClock::Now() + 6min);
  EXPECT_EQ(ReadLeaderboard(), "51 to 60; 50 to 50; 1 to 55; ");

  PowerOn("tablet");
  Rank("Bob", 555);
  Start();
  RunFor(6);
  Network().failing = {ServiceKind::Backend};
  // The weekly rows arrived before the backend began to fail, so they stay. The all-time list is
  // empty and Bob's own row has no rank, but the wait must still end.
  EXPECT_EQ(ReadLeaderboard(), "0 to -; 50 to 50; 1 to -; ");
  Network().failing = {};
  // Only the rivals with 560 to 590 points are above Bob's 555, so he is 5th and the all-time list
  // shows the top 50 instead of a window.
  EXPECT_EQ(ReadLeaderboard(), "50 to 50; 50 to 50; 1 to 5; ");
}

TEST_F(OnlineScreensTest, NewsShowsWhatFitsAndPaysAllOfItOnce) {
  Launch("phone");
  AppConfig& config = *AppConfig::Instance();
  config.hasNews = true;
  config.newsID = "spring";
  config.listNewsRewards = RewardList(9, GameReward::Gold(10));
  PopupNews::Instance()->Show();
  RunFor(1);
  // Nine rewards are due but six slots are shown. Collecting must pay the hidden ones too, 9 x 10
  // = 90, and the second press must add nothing.
  EXPECT_EQ(PopupNews::Instance()->FindAll<ButtonGiftPopupConfirm>().size(), 6u);
  Press<PopupNews>("news_collect");
  Press<PopupNews>("news_collect");
  RunFor(3);
  EXPECT_EQ(Profile().Gold(), 90);
}

TEST_F(OnlineScreensTest, EachLaunchReplacesTheThreeRemindersInTheCurrentLanguage) {
  Launch("phone");
  const std::string english = Notifications().Scheduled().at(0).text;
  EXPECT_EQ(english, GameLanguage::Get("noti_daily_gifts"));
  GameLanguage::Instance()->SetLanguage("VI");
  Prefs().SetInt(Const::TAKE_DAILY, 0);
  RunFor(0.1f);

  Launch("phone");
  const std::vector<Notification> reminders = Notifications().Scheduled();
  // Three and not six: the second launch on the same phone replaces what the first one scheduled.
  ASSERT_EQ(reminders.size(), 3u);
  EXPECT_EQ(reminders[0].fireTime, MakeDate(2026, 3, 2, 11));
  EXPECT_EQ(reminders[1].fireTime, MakeDate(2026, 3, 2, 20));
  EXPECT_EQ(reminders[2].fireTime, MakeDate(2026, 3, 1, 12));
  EXPECT_EQ(reminders[2].repeatInterval, 24h);
  EXPECT_EQ(reminders[0].text, "Lượt quay miễn phí đã sẵn sàng.");
  EXPECT_EQ(Notifications().Channels().size(), 1u);
}

TEST_F(OnlineScreensTest, TheLobbyKeepsItsOpponentsAndNeverShowsABlankCard) {
  PowerOn("phone");
  // A reset time that cannot be read as a date must not keep the lobby from opening.
  Prefs().SetString(PvpLevelData::KEY_LAST_RESET, "some day");
  Start();
  PopupPvPLobby::Instance()->Show(true);
  RunFor(0.5f);
  // Hidden half a second after opening; the three seconds that follow would reveal a popup that
  // comes back by itself.
  PopupPvPLobby::Instance()->Hide();
  RunFor(3);
  EXPECT_FALSE(PopupManager::Instance()->HasPopupShowing());
  // The cards are prepared differently: 1 is readable but has an avatar out of range, 2 is broken,
  // 3 is missing and 4 is untouched. All four must end up playable, and the statue 4 proves that
  // card 1 was kept, not drawn anew.
  Player first = Player::Load(PvpLevelData::CardKey(1)).value();
  first.skinStatue = 4;
  first.avatar = 999;
  first.Save(PvpLevelData::CardKey(1));
  const std::string last = CardRecord(4);
  Prefs().SetString(PvpLevelData::CardKey(2), "{broken");
  Prefs().DeleteKey(PvpLevelData::CardKey(3));

  PopupPvPLobby* lobby = PopupPvPLobby::Instance();
  lobby->Show(false);
  RunFor(2);
  for (int id = 1; id <= 4; ++id) EXPECT_TRUE(lobby->Find<Button>(Format("card_{0}", id))->IsInteractable()) << id;
  EXPECT_EQ(lobby->Find<PlayerItemPvP>("card_1")->Opponent().skinStatue, 4);
  EXPECT_FALSE(lobby->Find<PlayerItemPvP>("card_1")->Opponent().unitConquerTalentDictionary.empty());

  EXPECT_FALSE(lobby->Find("reset")->IsActive());
  WallClock::Set(WallClock::Now() + 12h);
  RunFor(2);
  EXPECT_EQ(CardRecord(4), last) << "the countdown only swaps the buttons";
  Press<PopupPvPLobby>("reset");
  // The new opponent is stored at the press, while the card stays locked until it has finished
  // filling in.
  EXPECT_NE(CardRecord(4), last);
  EXPECT_FALSE(lobby->Find<Button>("card_4")->IsInteractable());
  RunFor(6);
  EXPECT_TRUE(lobby->Find<Button>("card_4")->IsInteractable());
  EXPECT_TRUE(lobby->Find("watch")->IsActive());
}

TEST_F(OnlineScreensTest, ATournamentCostsTenGemsAndCanBeGivenUpWhileItsSlotsFill) {
  Launch("phone");
  // One gem short of the price: enrolling is refused, and the notice has to be confirmed before
  // going on.
  Profile().SetGem(9);
  PopupTournament::Instance()->Show();
  Press<PopupTournament>("tournament_enroll");
  EXPECT_FALSE(Pvp().isInTournament);
  Press<PopupNotification>("btn_ok");

  Profile().SetGem(10);
  Press<PopupTournament>("tournament_enroll");
  Press<PopupTournament>("close");
  Press<PopupNotificationWarning>("btn_yes");
  RunFor(5);
  EXPECT_FALSE(PopupManager::Instance()->HasPopupShowing());
  EXPECT_FALSE(Pvp().isInTournament);
  // Giving up does not return the ten gems.
  EXPECT_EQ(Profile().Gem(), 0);
}

TEST_F(OnlineScreensTest, EachRoundMeetsAWinnerOfTheLastAndOnlyTheFinalPays) {
  Launch("phone");
  Profile().SetGem(10);
  PopupTournament::Instance()->Show();
  Press<PopupTournament>("tournament_enroll");
  // Names each opponent after its slot number, the same numbering the winners' list uses, so a
  // rival's name can be compared with that list.
  for (int i = 0; i < 7; ++i) Pvp().tournamentOpponentList[i].Name = std::to_string(i + 1);
  const std::vector<int> winners = Pvp().playerWinIn1stRound;
  // The first rival is slot 1, the second is the winner of the next pair, and the finalist is one
  // of the two winners from the other half.
  const std::set<int> rivals[] = {{1}, {winners[1]}, {winners[2], winners[3]}};
  for (int round = 0; round < 3; ++round) {
    RunFor(2);
    Press<PopupNotification>("btn_ok");
    Press<PopupTournament>("play");
    RunFor(5);
    EXPECT_EQ(Pvp().currentRound, round + 1);
    EXPECT_TRUE(rivals[round].contains(std::stoi(Pvp().Opponent()->Name)));
    // The first two rounds must offer an empty reward list.
    EXPECT_EQ(Pvp().pvpLevelData->WinRewards(), round == 2 ? Pvp().tournamentWinRewardsList : RewardList());
    PopupTournament::Instance()->Show();
  }
  for (const char* button : {"play", "tournament_enroll"})
    EXPECT_FALSE(PopupTournament::Instance()->Find(button)->IsActive()) << "after a tied final";
}

TEST_F(OnlineScreensTest, AStoredAvatarOutOfRangeCountsAsTheFirst) {
  Launch("phone");
  Profile().SetAvatar(4000);
  // The visible border marks the chosen avatar, so 4000 has to fall back to the first one.
  EXPECT_EQ(PopupChooseAvatar::Instance()->Find("avatar_0")->Find("border")->color.a, 1);
}

}  // namespace
}  // namespace sf
