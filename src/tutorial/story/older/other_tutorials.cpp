/*
 * Holds three short lessons: retreat and defend, the mini-map, and the upgrades. TutorialRetreat
 * shows two panels, gives the player's army the order when one is confirmed, and changes the
 * enemy's AI type around the second. TutorialMiniMap builds its own popup of two pages and ends
 * with a camera sweep. TutorialUpgrade uses the shared board and destroys itself when done.
 * Progress goes into Prefs, for the first lesson at its end and for the others as soon as they
 * start.
 */
#include "tutorial/story/older/other_tutorials.h"

#include "battle/ai/enemy_control.h"
#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/director/game_manager.h"
#include "engine/platform/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/kit/kit.h"
#include "tutorial/overlay/game_ui_tutorial.h"

namespace sf {
namespace {

constexpr float kSecondsToDefend = 3;
/// Where the mini-map's sweep leaves the view: near the enemy's end of the field.
constexpr float kMiniMapSweep = 0.906f;

// Does nothing without a hub. A free function can't call the protected Hub(), so it asks for the
// instance itself.
void Mask(bool isOn) {
  if (GameUITutorial* hub = GameUITutorial::Instance()) isOn ? hub->SetMaskOn() : hub->SetMaskOff();
}

}  // namespace

// --- TutorialRetreat

TutorialRetreat::TutorialRetreat() {
  step1_ = AddPanel("retreat_ok", "Too many of them! Pull back to the statue, where its archers can help.", [this] {
    PlayClick();
    HandelOnClickStep1();
  });
  step2_ =
      AddPanel("defend_ok", "They are holding back. Hold the middle of the field and wait for them: defend!", [this] {
        PlayClick();
        HandelOnClickStep2();
      });
}

// Leaves the goal's hook first, so later hits can't open the panel again through it.
void TutorialRetreat::Step1() {
  if (GameUITutorial* hub = Hub()) hub->EvtGoalGetHIt.Disconnect(this);
  step_ = 1;
  Mask(true);
  step1_->SetActive(true);
  SetPlaying(false);
}

void TutorialRetreat::HandelOnClickStep1() {
  PlayerControl::Instance()->SetGlobalOrderRetreat(false);
  Mask(false);
  step1_->SetActive(false);
  SetPlaying(true);
  ShowControl("order_retreat", true);
}

void TutorialRetreat::HandleEnemyHit() {
  After(kSecondsToDefend, [this] { SuportEnemyhit(); });
}

void TutorialRetreat::SuportEnemyhit() {
  // The enemy copies the player's orders for the time of the lesson.
  EnemyControl::Instance()->aiType = AIType::DEBUG_MIMIC;
  EnemyControl::Instance()->SetGlobalOrder(GlobalOrder::DEFEND);
  Step2();
}

// Unlike Step1 it leaves the play flag alone, so this step doesn't stop the battle by it.
void TutorialRetreat::Step2() {
  step_ = 2;
  step2_->SetActive(true);
  Mask(true);
}

void TutorialRetreat::HandelOnClickStep2() {
  // The order goes out while the enemy's type is still DEBUG_MIMIC; NORMAL is set after it,
  // whatever the type was before the lesson.
  PlayerControl::Instance()->SetGlobalOrderDefend(true);
  EnemyControl::Instance()->aiType = AIType::NORMAL;
  step2_->SetActive(false);
  Mask(false);
  ShowControl("order_defend", true);
  // TutorialMiniMap writes the same key when it starts, so the value doesn't tell which of the two
  // lessons ran.
  Prefs().SetInt("unlockTut4", 1);
}

// --- TutorialMiniMap

TutorialMiniMap::TutorialMiniMap() {
  auto first =
      ui::Column(ui::Paper(ui::InkBody().TextSize(38).Width(760).Bind(content_)), ui::Button("btn_ok")
                                                                                      .Name("minimap_ok")
                                                                                      .OnTap(this,
                                                                                             [this] {
                                                                                               PlayClick();
                                                                                               HandleOkButtonInStep1();
                                                                                             }))
          .Gap(18)
          .Bind(objectStept1_);
  auto second = ui::Column(ui::Paper(ui::InkBody().TextSize(38).Width(760).With([](Label& label) {
                             label.SetText("Tap the map to look at the far end of the field.");
                           })),
                           ui::Button("btn_ok")
                               .Name("minimap_go")
                               .OnTap(this,
                                      [this] {
                                        PlayClick();
                                        Step2();
                                      }))
                    .Gap(18)
                    .Bind(objectStept2_)
                    .Hidden();
  // Both pages share one stack and show one at a time. The popup isn't made by AddPanel, so Update
  // doesn't shift it for the banner and it keeps its 380.
  Append(ui::Panel(ui::Title({}).Bind(tmpTitle_), ui::Stack(std::move(first), std::move(second)))
             .CenterAt(kTop, {0, 380})
             .Name("minimap_popup")
             .Bind(popup_));
}

void TutorialMiniMap::Start() {
  objectStept1_->SetActive(true);
  objectStept2_->SetActive(false);
  tmpTitle_->SetText("MINI MAP");
  content_->SetText("You can quickly navigate your war on the mini map!");
  // Written at the start, so a lesson left after the first page has its key set all the same.
  Prefs().SetInt("unlockTut4", 1);
  Begin(TutorialName::TutMiniMap);
}

void TutorialMiniMap::HandleOkButtonInStep1() {
  objectStept1_->SetActive(false);
  objectStept2_->SetActive(true);
}

void TutorialMiniMap::Step2() {
  ScreenMngr::Instance()->ScrollCamera(kMiniMapSweep);
  Complete(TutorialName::TutMiniMap);
  // Removes the popup only; the tutorial itself isn't destroyed here, and popup_ must not be used
  // afterwards.
  popup_->Destroy();
}

// --- TutorialUpgrade

void TutorialUpgrade::Start() {
  ShowBoard("UPGRADE YOUR ARMY!", "Spend your gold here to make every soldier of a kind stronger, for good.");
  Begin(TutorialName::TutUpgrade);
  Prefs().SetInt("unlockTut5", 1);
  Prefs().SetInt("suportTut5", 0);
}

// Destroy takes the whole tutorial with its board, so it comes last and no member is touched after
// it.
void TutorialUpgrade::HandleOnClick() {
  Complete(TutorialName::TutUpgrade);
  Destroy();
}

}  // namespace sf
