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
#include "tutorial/overlay/typed_text.h"

namespace sf {
namespace {

constexpr TextStyle kPageStyle{.font = Font::Body, .size = 34, .lineHeight = 1.28f};
/// The share of the way to the text's end that the page scrolls in a frame, while it types.
constexpr float kScrollFollow = 0.1f;

}  // namespace

TutorialEndless::TutorialEndless() : Singleton(Layer::kTutorial) {
  name = "TutorialEndless";
  size = {kFill, kFill};
  auto buttons = ui::Stack(ui::Button("story_skip", ui::Blue).Name("story_skip").Bind(btnSkip_).OnTap(this, &TutorialEndless::OnSKip),
                           ui::Button("endless_story_go").Name("endless_go").Bind(btnGoCampaign_).OnTap(
                               this, &TutorialEndless::OnCampaignClick))
                     .Size(440, 160);
  auto page = ui::Row(ui::Icon("story/endless").Size(1000, 750),
                      ui::Column(ui::Paper(ui::ScrollColumn(ui::Make<TypedText>(kPageStyle)
                                                                .Tint(kPlum)
                                                                .Width(kFill)
                                                                .Align(kTopLeft)
                                                                .Name("story_text")
                                                                .Bind(tvContent_))
                                               .Fill()
                                               .Bind(scroll_))
                                     .Size(600, 560),
                                 std::move(buttons))
                          .Gap(26));
  Append(ui::Solid(kDim)
             .Cover()
             .BlockTouches()
             .Name("endless_story")
             .Holding(ui::Dialog("endless_story_title", std::move(page), this, &TutorialEndless::OnClose).At(kCenter, {0, 30}))
             .Bind(tutEndlessStory_)
             .Hidden());
  tvContent_->onFinished.Connect(this, [this] {
    btnSkip_->SetActive(false);
    btnGoCampaign_->SetActive(true);
  });
}

void TutorialEndless::Awake() { HomeEvents().ShowEndlessStory.Connect(this, &TutorialEndless::ShowStory); }

void TutorialEndless::ShowStory() {
  tutEndlessStory_->SetActive(true);
  AnimText();
}

void TutorialEndless::AnimText() {
  btnGoCampaign_->SetActive(false);
  btnSkip_->SetActive(true);
  scroll_->ScrollTo(0);
  tvContent_->Type(GameLanguage::Get("tutorial_story_4"));
}

void TutorialEndless::Update() {
  if (!tvContent_->IsShowingAll()) scroll_->ScrollTo(scroll_->Progress() + (1 - scroll_->Progress()) * kScrollFollow);
}

void TutorialEndless::OnSKip() { tvContent_->ShowAll(); }

void TutorialEndless::OnCampaignClick() {
  DailyChallengesDataManager& challenges = *DailyChallengesDataManager::Instance();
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

void TutorialEndless::OnClose() {
  PlayClick();
  tvContent_->ShowAll();
  tutEndlessStory_->SetActive(false);
  ShowCurrencyHud(true);
}

}  // namespace sf
