/*
 * Tells the endless-mode story over the map and turns its button into a run. The view is built
 * hidden, and a home event subscribed to in Awake shows it and starts the typing. From there the
 * player either goes on, which records the tutorial step and picks the level for the battle scene,
 * or closes, which hides the view again.
 */
#include "tutorial/story/tutorial_endless.h"

#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "foundation/hooks.h"
#include "foundation/kit/kit.h"
#include "foundation/language/game_language.h"
#include "foundation/popups/popup_notification.h"
#include "foundation/storage/keys.h"
#include "home/home_events.h"
#include "home/menu_state.h"
#include "online/analytics/global_event_manager.h"
#include "tutorial/story/story_page.h"

namespace sf {

TutorialEndless::TutorialEndless() : Singleton(Layer::kTutorial) {
  name = "TutorialEndless";
  size = {kFill, kFill};
  Append(ui::Solid(kDim)
             .Cover()
             .BlockTouches()
             .Name("endless_story")
             .Holding(ui::Dialog("endless_story_title",
                                 ui::Make<StoryPage>("story/endless", "endless_story_go").Bind(page_), this,
                                 &TutorialEndless::OnClose)
                          .At(kCenter, {0, 30}))
             .Bind(tutEndlessStory_)
             .Hidden());
  // page_ is filled in while the view is built, so this connection has to come after Append.
  page_->onGo.Connect(this, &TutorialEndless::OnCampaignClick);
}

void TutorialEndless::Awake() { HomeEvents().ShowEndlessStory.Connect(this, &TutorialEndless::ShowStory); }

void TutorialEndless::ShowStory() {
  tutEndlessStory_->SetActive(true);
  AnimText();
}

void TutorialEndless::AnimText() { page_->Type(GameLanguage::Get("tutorial_story_4")); }

void TutorialEndless::OnSKip() { page_->OnSkip(); }

void TutorialEndless::OnCampaignClick() {
  DailyChallengesDataManager& challenges = *DailyChallengesDataManager::Instance();
  // The highest level serves as a zero-based index, and a negative one counts as 0. With 10 levels
  // in the list, 9 picks the last, while 10 gets the notice and returns before anything is sent,
  // saved or loaded.
  const int floor = std::max(PlayerData::Instance()->HighestEndlessLevel(), 0);
  // Past the last endless level there is nothing to prepare: the hub's own endless button says so too.
  if (floor >= std::ssize(challenges.listEndlessLevel)) return ShowNotice(GameLanguage::Get("notice_coming_soon"));

  GlobalEventManager::Instance()->Send("story_4");
  Prefs().SetInt(Sync::TUTORIALCAMPAIGN, 1);
  Hooks().SaveProgress(Sync::TUTORIALCAMPAIGN);
  SoundManager::Instance()->PlayUIButtonClick();
  challenges.ChallengeLevel = challenges.listEndlessLevel[floor];
  LoadScene(Const::SCENE_GAME);
  SetComingBattle(PLAY_MODE::PVE, PLAYER_STATUS::PLAYING_ENDLESS);
  ShowCurrencyHud(false);
}

// Closing leaves the tutorial flag and the chosen level as they were.
void TutorialEndless::OnClose() {
  PlayClick();
  page_->OnSkip();
  tutEndlessStory_->SetActive(false);
  ShowCurrencyHud(true);
}

}  // namespace sf
