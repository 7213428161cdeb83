/*
 * Builds all of the story's overlays into one canvas, hidden until wanted, and runs the story
 * pages and the how-to-play panel. Battle events open them; each pauses the battle on the way in
 * and continues it when its button is tapped. The booster lesson and the call for troops hold the
 * battle differently: Update() keeps isPlaying false for as long as either is up. So whoever ends
 * one must first clear isLessonUp_ or hide the panel, and only then release the battle.
 */
#include "tutorial/story/story_intro.h"

#include "battle/camera/screen_mngr.h"
#include "battle/controls/unit_portrait.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "engine/core/log.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/kit/kit.h"
#include "foundation/language/game_language.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/storage/keys.h"
#include "tutorial/overlay/anim_box_tuto.h"
#include "tutorial/story/story_page.h"

namespace sf {
namespace {

/// Story page n shows picture n - 1.
constexpr std::array<const char*, 2> kStoryPictures{"story/page_1", "story/page_2"};

// The close button's press.
constexpr float kPressScale = 1.125f;
constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.15f;

/// A card of the how-to-play panel: a picture over a line of advice.
ui::View Advice(ui::View picture, std::string textKey) {
  return ui::Card(ui::Stack(std::move(picture)).Size(260, 220), ui::Body(std::move(textKey)).TextSize(30).Width(260))
      .Size(300, 440)
      .Align(kTop);
}

// Neighbours overlap by 20: two figures of 110 take 200, which fits the 260 of the card's picture.
ui::View Units(std::initializer_list<UnitType> types) {
  ui::Views figures;
  for (UnitType type : types) figures.push_back(UnitPortrait(type, 190).Size(110, 200));
  return ui::Row(std::move(figures)).Gap(-20).At(kBottom);
}

ui::View Orders() {
  return ui::Row(ui::Icon("icons/back", 76), ui::Icon("icons/shield", 76), ui::Icon("icons/swords", 76))
      .Gap(8)
      .At(kCenter);
}

}  // namespace

// The signal is connected last because page_ is bound only by BuildStory().
StoryIntro::StoryIntro() : Singleton(Layer::kTutorial) {
  name = "StoryIntro";
  size = {kFill, kFill};
  Append(BuildBoxes());
  Append(BuildTroopsCall());
  Append(BuildBoosterLesson());
  Append(BuildHowToPlay());
  Append(BuildStory());
  page_->onGo.Connect(this, &StoryIntro::OnCloseStory);
}

void StoryIntro::Awake() {
  GameEventManager& events = BattleEvents();
  events.EvtShowStory.Connect(this, &StoryIntro::ShowStory);
  events.EvtShowHowToPlay.Connect(this, &StoryIntro::ShowTutorial);
  events.EvtShowTutorialBooster.Connect(this, &StoryIntro::ShowTutorialBooster);
  events.EvtGameOver.Connect(this, [this](GameResult) { OnBattleOver(); });
}

// --- Story pages

ui::View StoryIntro::BuildStory() {
  return ui::Solid(kDim)
      .Cover()
      .BlockTouches()
      .Name("story_page")
      .Holding(ui::Panel(ui::Make<StoryPage>(kStoryPictures[0], "story_continue").Bind(page_)).At(kCenter))
      .Bind(container_)
      .Hidden();
}

// The pause is handed to the curtain as its callback, while the page opens and begins typing at
// once.
void StoryIntro::ShowStory(int id) {
  BringToFront();
  EffectUIManager::Instance()->AnimIn(Guarded(this, [] { Battle().PauseGame(); }));
  OpenStory(id);
}

void StoryIntro::ShowSubStory(int id) {
  BringToFront();
  Battle().PauseGame();
  OpenStory(id);
}

// Ids count from 1, so id 2 takes kStoryPictures[1]. An id outside the range is logged and leaves
// the former picture in place, but the page still opens and asks for the text under that id.
void StoryIntro::OpenStory(int id) {
  if (id >= 1 && id <= static_cast<int>(kStoryPictures.size())) {
    page_->SetPicture(kStoryPictures[id - 1]);
  } else {
    Log::Error("No picture for story page {0}", id);
  }
  container_->SetActive(true);
  // The press animation scales this button, so each page starts it from its plain size.
  page_->GoButton().scale = Vec2(1);
  id_ = id;
  page_->Type(GameLanguage::Get(Format("tutorial_story_{0}", id)));
}

void StoryIntro::Update() {
  // A message answered meanwhile lets the battle go on; a lesson holds it until its last button.
  if (isLessonUp_ || tutorialGameplay_->IsActive()) Battle().isPlaying = false;
  // Repeated each frame, so the lesson's buttons keep to the HUD's controls when the layout
  // changes.
  if (isLessonUp_) PlaceLessonButtons();
}

bool StoryIntro::IsStoryShown() const { return container_->IsActive(); }

void StoryIntro::OnSkip() { page_->OnSkip(); }

// Reached from the page's onGo. The button's own ignoresTouches serves as the lock: it is set for
// the 0.05 + 0.15 seconds of the press, so a second tap in that time neither continues the battle
// again nor starts a second animation.
void StoryIntro::OnCloseStory() {
  Widget& btnNext = page_->GoButton();
  if (!container_->IsActive() || btnNext.ignoresTouches) return;
  btnNext.ignoresTouches = true;
  Battle().ContinueGame();
  SoundManager::Instance()->PlaySfxNoRewind("ui/click");
  btnNext.ScaleTo(kPressScale, kPressSeconds).OnComplete([this, &btnNext] {
    btnNext.ScaleTo(1, kReleaseSeconds).OnComplete([this, &btnNext] {
      btnNext.ignoresTouches = false;
      container_->SetActive(false);
      // The opening battle is lost on purpose; once its last page is read, the campaign begins from its first level.
      if (Battle().IsOver()) return LoadScene(Const::SCENE_GAME);
      // Follows any page closed while the battle still runs, whatever its id.
      ShowBoxLevel1();
    });
  });
}

// --- How to play

ui::View StoryIntro::BuildHowToPlay() {
  using enum UnitType;
  auto cards = ui::Row(Advice(Units({MINER}), "how_to_play_mine"), Advice(Units({SWORD, ARCHER}), "how_to_play_train"),
                       Advice(Orders(), "how_to_play_orders"),
                       Advice(ui::Icon("hud/boosters", 170).At(kCenter), "how_to_play_boosters"),
                       Advice(ui::Icon("story/topple", 220).At(kCenter), "how_to_play_goal"))
                   .Gap(18);
  auto panel =
      ui::Dialog("how_to_play_title",
                 ui::Column(std::move(cards),
                            ui::Button("btn_understood").Name("understood").OnTap(this, &StoryIntro::OnUnderstood))
                     .Gap(30));
  return ui::Solid(kDim)
      .Cover()
      .BlockTouches()
      .Name("how_to_play")
      .Holding(std::move(panel).At(kCenter))
      .Bind(tutorial_)
      .Hidden();
}

// Raised twice: the canvas among its siblings, then the panel among the canvas's own children,
// where the story page was appended after it.
void StoryIntro::ShowTutorial() {
  BringToFront();
  tutorial_->SetActive(true);
  tutorial_->BringToFront();
  Battle().PauseGame();
}

void StoryIntro::OnUnderstood() {
  // Without this check a repeated call would continue a battle that something else had paused
  // since.
  if (!tutorial_->IsActive()) return;
  PlayClick();
  tutorial_->SetActive(false);
  Battle().ContinueGame();
}

// Takes down what would hold or clutter a finished battle, and gives back the camera lock that the
// lesson or the call for troops took. isPlaying is left alone, and so is an open story page, which
// OnCloseStory() can still close after the end.
void StoryIntro::OnBattleOver() {
  if (isLessonUp_) EndLesson();
  if (tutorialGameplay_->IsActive()) {
    tutorialGameplay_->SetActive(false);
    ScreenMngr::Instance()->Unlock();
  }
  for (AnimBoxTuto* box : Boxes()) box->SetActive(false);
}

}  // namespace sf
