/*
 * Follows the endless mode's story page from the event that opens it to the battle scene or back
 * to the map. The text types itself out and a skip completes it; the go button cannot be reached
 * while typing goes on, so tests skip before they tap it. The fixture records save requests and
 * analytics events, which tells a run that started from one that was refused.
 */
#include "tutorial/story/tutorial_endless.h"
#include "engine/ui/inspect.h"
#include "foundation/hooks.h"
#include "foundation/language/game_language.h"
#include "foundation/popups/popup_notification.h"
#include "home/home_events.h"
#include "online/analytics/global_event_manager.h"
#include "support/data_test.h"
#include "tutorial/overlay/typed_text.h"

namespace sf {
namespace {

/// The campaign map's endless page, with a battle scene to go to.
class TutorialEndlessTest : public DataTest {
 protected:
  TutorialEndlessTest() {
    // An empty scene is enough, because only its name is looked at after the change.
    engine.AddScene(Const::SCENE_GAME, [](Node&) {});
    Scene().Add<TutorialEndless>();
    Hooks().SaveProgress.Connect(&Persistent(), [this](const std::string& key) { saved.push_back(key); });
    GlobalEventManager::Instance()->EvtSendEvent.Connect(
        &Persistent(), [this](const std::string& name, const EventParameters&) { sent.push_back(name); });
    Profile().SetHighestLevel(5);
  }

  // Gives null when no shown widget of this name has a point to tap. The first match decides, so
  // it also gives null if that widget is not a button.
  static Button* Reachable(std::string_view name) {
    for (Widget* widget : ui::ShownWidgets()) {
      if (widget->name == name && ui::TapPoint(*widget)) return dynamic_cast<Button*>(widget);
    }
    return nullptr;
  }
  void Tap(std::string_view name) {
    // A failed assertion leaves only this helper, not the test that called it, but it keeps the
    // null pointer below from being used.
    ASSERT_TRUE(Reachable(name)) << name;
    Reachable(name)->onTap();
    Step();
  }
  static std::string PageText() { return Scene().Find<TypedText>("story_text")->Text(); }

  std::vector<std::string> saved;
  std::vector<std::string> sent;
};

TEST_F(TutorialEndlessTest, ThePageTypesItsStoryAndItsButtonStartsTheRunAtTheHighestFloor) {
  Profile().SetHighestEndlessLevel(3);
  HomeEvents().ShowEndlessStory();
  RunFor(0.3f);
  EXPECT_FALSE(PageText().empty());
  EXPECT_LT(PageText().size(), GameLanguage::Get("tutorial_story_4").size());
  EXPECT_FALSE(Reachable("endless_story_go"));
  Tap("story_skip");
  EXPECT_EQ(PageText(), GameLanguage::Get("tutorial_story_4"));

  Tap("endless_story_go");
  DailyChallengesDataManager& challenges = *DailyChallengesDataManager::Instance();
  ASSERT_TRUE(challenges.ChallengeLevel);
  // The highest level serves as an index as it stands: 3 leads to entry 3, the fourth in the list.
  EXPECT_EQ(challenges.ChallengeLevel->id, challenges.listEndlessLevel[3].id);
  EXPECT_TRUE(State().CheckStatus(PLAYER_STATUS::PLAYING_ENDLESS));
  EXPECT_TRUE(State().CheckMode(PLAY_MODE::PVE));
  EXPECT_EQ(Prefs().GetInt(Sync::TUTORIALCAMPAIGN), 1);
  EXPECT_EQ(saved, std::vector<std::string>{Sync::TUTORIALCAMPAIGN});
  EXPECT_EQ(std::ranges::count(sent, "story_4"), 1);
  Step();
  EXPECT_EQ(SceneName(), Const::SCENE_GAME);
}

TEST_F(TutorialEndlessTest, PastTheLastFloorItSaysSoAndStartsNothing) {
  // The size of the list is one past its last index, so no floor is left to start.
  Profile().SetHighestEndlessLevel(static_cast<int>(DailyChallengesDataManager::Instance()->listEndlessLevel.size()));
  HomeEvents().ShowEndlessStory();
  RunFor(0.3f);
  Tap("story_skip");
  Tap("endless_story_go");
  Step(2);
  ASSERT_TRUE(PopupNotification::Shown());
  EXPECT_TRUE(std::ranges::any_of(ui::ShownWidgets(), [](Widget* widget) {
    return ui::TextOf(*widget) == GameLanguage::Get("notice_coming_soon");
  }));
  EXPECT_FALSE(Prefs().HasKey(Sync::TUTORIALCAMPAIGN));
  EXPECT_TRUE(saved.empty() && sent.empty());
  EXPECT_NE(SceneName(), Const::SCENE_GAME);
}

TEST_F(TutorialEndlessTest, ItShowsAgainOnEveryUseAndCanBeLeftWithoutARun) {
  // The second round shows that closing the page stores nothing that would keep it from opening
  // again.
  for (int time = 0; time < 2; ++time) {
    HomeEvents().ShowEndlessStory();
    RunFor(0.2f);
    EXPECT_TRUE(Scene().Find<TutorialEndless>()->IsShown());
    EXPECT_TRUE(Reachable("story_skip"));
    Tap("close");
    EXPECT_FALSE(Scene().Find<TutorialEndless>()->IsShown());
  }
  EXPECT_FALSE(Prefs().HasKey(Sync::TUTORIALCAMPAIGN));
}

}  // namespace
}  // namespace sf
