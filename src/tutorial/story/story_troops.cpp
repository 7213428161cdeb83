// The call for troops: a panel that has the player train a band of swordsmen from its own button.

#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/controls/unit_portrait.h"
#include "battle/director/game_manager.h"
#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/settings/app_config.h"
#include "tutorial/story/story_intro.h"

namespace sf {
namespace {

// Set once the target has been met; from then on the call does not open again.
constexpr char kGameplayKey[] = "TUTORIAL_GAMEPLAY";

int Target() { return AppConfig::Instance()->minSwordsmenNumberInL1; }

}  // namespace

ui::View StoryIntro::BuildTroopsCall() {
  auto train =
      ui::Tappable(
          ui::Card(UnitPortrait(UnitType::SWORD, 170).Fill()).Size(170, 210).Background("ui/card_sky"),
          ui::Stack(ui::Icon("controls/count", 84), ui::Value("0").TextSize(36).At(kCenter).Bind(trainCountText_))
              .Size(84)
              .CenterAt(kTopRight, {-6, 6})
              .Bind(unitCount_))
          .Name("call_train")
          .OnTap(this, &StoryIntro::TutorialTrainSwordman);
  // The train card and the ok button share one slot, so showing one must go with hiding the other.
  auto panel = ui::Panel(ui::Column(ui::Body().TextSize(40).Width(760).Align(kCenter).Bind(descriptionText_),
                                    ui::Stack(ui::Pulsing(std::move(train)).At(kCenter).Bind(tutorialCenter_),
                                              ui::Button("btn_ok")
                                                  .Name("call_done")
                                                  .At(kCenter)
                                                  .Bind(tutorialButton_)
                                                  .OnTap(this, &StoryIntro::OnTroopsReady))
                                        .Size(400, 240))
                             .Gap(24)
                             .Align(kTop));
  return ui::Solid(kDim.WithAlpha(0.4f))
      .Cover()
      .BlockTouches()
      .Name("call_troops")
      .Holding(std::move(panel).At(kCenter, {0, -60}))
      .Bind(tutorialGameplay_)
      .Hidden();
}

// The count starts from the swordsmen already built in this battle, not from zero. With a target
// of 5 and 3 built, two taps are left.
void StoryIntro::ShowTutorialGameplay() {
  trainCount_ = PlayerControl::Instance()->Record().built[UnitType::SWORD];
  // With the target already met there is nothing to ask: the call is marked as done and the
  // buttons are swapped, but this branch neither opens the panel nor stops the battle.
  if (trainCount_ == Target()) {
    Prefs().SetInt(kGameplayKey, 1);
    tutorialCenter_->SetActive(false);
    tutorialButton_->SetActive(true);
    return;
  }
  if (Prefs().HasKey(kGameplayKey) || Battle().IsOver()) return;
  descriptionText_->SetKey("tut_gameplay_call_troops", Target());
  BringToFront();
  // Paired with the Unlock() in OnTroopsReady(), or in OnBattleOver() if the battle ends first.
  ScreenMngr::Instance()->Lock();
  Battle().isPlaying = false;
  tutorialGameplay_->SetActive(true);
  tutorialCenter_->SetActive(true);
  tutorialButton_->SetActive(false);
  trainCountText_->SetNumber(trainCount_);
  // No badge for a count of zero; the first tap brings it out.
  unitCount_->SetActive(trainCount_ != 0);
}

void StoryIntro::TutorialTrainSwordman() {
  unitCount_->SetActive(true);
  PlayerControl::Instance()->TrainUnit(UnitType::SWORD);
  // The count goes on even when the commander has no gold for the swordsman: the call is for the taps.
  trainCountText_->SetNumber(++trainCount_);
  SoundManager::Instance()->PlaySfxRewind("ui/button");
  // The tap that reaches the target swaps the card for the ok button, so no further swordsman can
  // be ordered from here.
  if (trainCount_ != Target()) return;
  tutorialCenter_->SetActive(false);
  tutorialButton_->SetActive(true);
  // Saved at the last tap rather than at the ok button, so a battle that ends in between does not
  // bring the call back.
  Prefs().SetInt(kGameplayKey, 1);
}

// The panel must be hidden before the release: while it is active, Update() sets isPlaying back to
// false every frame.
void StoryIntro::OnTroopsReady() {
  PlayClick();
  tutorialGameplay_->SetActive(false);
  ScreenMngr::Instance()->Unlock();
  ReleaseBattle();
}

}  // namespace sf
