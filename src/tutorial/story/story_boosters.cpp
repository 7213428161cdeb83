// The booster lesson of the third level, and the support giants that share its overlay.

#include "battle/camera/screen_mngr.h"
#include "battle/commanders/player_control.h"
#include "battle/controls/army_controls.h"
#include "battle/controls/order_buttons.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "battle_ui/hud/bottom_bar.h"
#include "battle_ui/hud/game_ui_manager.h"
#include "engine/core/random.h"
#include "engine/platform/store.h"
#include "engine/ui/inspect.h"
#include "foundation/kit/kit.h"
#include "foundation/language/game_language.h"
#include "online/analytics/global_event_manager.h"
#include "tutorial/overlay/pointing_hand.h"
#include "tutorial/overlay/tutorial_board.h"
#include "tutorial/story/story_intro.h"
#include "units/boosters/booster_manager.h"

namespace sf {
namespace {

constexpr int kBoosterLessonLevel = 3;
constexpr char kBoosterLessonKey[] = "TUTORIAL_BOOSTER";
constexpr char kSupportGiantKey[] = "Support_Booster_level_{0}";
constexpr int kSupportGiants = 3;
constexpr float kGiantSeconds = 1;
/// How far from the player's portal the giants come through.
constexpr float kPortalReach = 3.1f;
/// Real seconds after which the lesson shows, whether or not the camera has come to the statue.
constexpr float kLongestStopSeconds = 1.2f;
/// The hand's fingertip, a little into the button that it points at.
const Vec2 kHandIntoButton{0, 40};

void Report(const char* event) { GlobalEventManager::Instance()->Send(event); }

BottomBar& Bar() { return *GameUIManager::Instance()->botPanel; }

/// The HUD's control that an overlay button stands in for, if the HUD is there.
Widget* HudControl(std::string_view name) {
  GameUIManager* hud = GameUIManager::Instance();
  return hud ? hud->Find<Widget>(name) : nullptr;
}

template <class T>
ui::ViewOf<T> LessonButton(ui::ViewOf<T> button, const char* name, Handle<Widget>& handle) {
  return std::move(button).Name(name).Bind(handle).Hidden();
}

}  // namespace

ui::View StoryIntro::BuildBoosterLesson() {
  auto board = ui::Make<TutorialBoard>().Bind(lessonBoard_);
  // The booster tray, as the HUD would show it, with only the booster of the lesson in it.
  auto tray =
      Tray(ui::Row(LessonButton(ui::Make<CommandButton>(ui::Blue, "boosters/12", "home_booster_12_name").Width(300),
                                "lesson_elite", buttonCallElite_)
                       .OnTap(this, &StoryIntro::OnUseBooster),
                   LessonButton(ui::Make<CommandButton>(ui::Blue, "boosters/14", "story_call_giants").Width(220),
                                "lesson_giants", buttonCallGiant_)
                       .OnTap(this, &StoryIntro::OnUseCallGiant)))
          .Bind(lessonTray_)
          .Hidden();
  return ui::Solid(kDim.WithAlpha(0.55f))
      .Cover()
      .BlockTouches()
      .Name("booster_lesson")
      .Holding(std::move(board), std::move(tray),
               LessonButton(ui::Make<CommandButton>(ui::Gold, "hud/boosters", "hud_boosters").Width(220),
                            "lesson_boosters", buttonBooster_)
                   .OnTap(this, &StoryIntro::OnBoosterClick),
               LessonButton(ui::Make<CommandButton>(GlobalOrder::ATTACK), "lesson_attack", buttonAttack_)
                   .OnTap(this, &StoryIntro::OnClickAttack),
               ui::Make<PointingHand>(PointingHand::Gesture::Tap).Bind(hand_))
      .Bind(tutBooster_)
      .Hidden();
}

void StoryIntro::ShowTutorialBooster() {
  // An endless or challenge level may share the lesson's id; only the campaign's teaches.
  if (Prefs().HasKey(kBoosterLessonKey) || !IsStoryBattle()) return;
  StopForLesson(Lesson::Booster);
}

void StoryIntro::ShowSupportBoosterGiant(int level) {
  if (Prefs().HasKey(Format(kSupportGiantKey, level))) return;
  if (!isLessonUp_) supportLevel_ = level;
  StopForLesson(Lesson::Giant);
}

void StoryIntro::StopForLesson(Lesson lesson) {
  // A second call while the overlay is up would give a second free summon, and one after the result would set a
  // finished battle going again.
  if (isLessonUp_ || Battle().IsOver()) return;
  isLessonUp_ = true;
  lesson_ = lesson;
  BringToFront();
  // The overlay takes every touch at once, so that nothing of the HUD, the pause button included, is reached behind it.
  tutBooster_->SetActive(true);
  tutBooster_->alpha = 0;
  lessonBoard_->SetActive(false);
  lessonTray_->SetActive(false);
  hand_->Hide();
  for (Widget* button : {buttonBooster_.Get(), buttonCallElite_.Get(), buttonCallGiant_.Get(), buttonAttack_.Get()}) {
    button->SetActive(false);
  }
  ScreenMngr::Instance()->Lock();
  Battle().isPlaying = false;
  ScreenMngr::Instance()->MoveToMyGoal(Guarded(this, [this, lesson] { OnLessonStop(lesson); }));
  // The camera moves on game time: should a message pause the battle meanwhile, the lesson still comes, on real time,
  // so that its overlay never lies over the message without a way on.
  AfterReal(kLongestStopSeconds, [this, lesson] { OnLessonStop(lesson); });
}

void StoryIntro::OnLessonStop(Lesson lesson) {
  if (!isLessonUp_ || pointedAt_) return;
  tutBooster_->FadeTo(1, 0.25f).RealTime();
  if (lesson == Lesson::Giant) Prefs().SetInt(Format(kSupportGiantKey, supportLevel_), 1);
  PointAt(buttonBooster_, lesson == Lesson::Giant ? "tut_support_giant" : "tut_booster_switch");
}

void StoryIntro::PointAt(Handle<Widget> button, std::string boardKey) {
  for (Widget* each : {buttonBooster_.Get(), buttonCallElite_.Get(), buttonCallGiant_.Get(), buttonAttack_.Get()}) {
    each->SetActive(each == button.Get());
  }
  lessonTray_->SetActive(button == buttonCallElite_ || button == buttonCallGiant_);
  pointedAt_ = button;
  PlaceLessonButtons();
  lessonBoard_->Show();
  lessonBoard_->TypeContent(GameLanguage::Get(boardKey));
  hand_->Follow(button.Get(), kHandIntoButton);
  hand_->Show();
}

void StoryIntro::OnBoosterClick() {
  if (!isLessonUp_ || pointedAt_ != buttonBooster_) return;
  Report("tutorial_booster_switch");
  Bar().HandleButtonSwitchTutorial();
  if (lesson_ == Lesson::Giant) return PointAt(buttonCallGiant_, "tut_support_giant_call");
  PointAt(buttonCallElite_, "tut_booster_elite");
}

void StoryIntro::OnUseBooster() {
  if (!isLessonUp_ || pointedAt_ != buttonCallElite_) return;
  Report("tutorial_booster_use");
  // A gift of the lesson: the player's own boosters are not touched.
  BoosterManager::Instance()->SummonTheElite(false);
  Bar().ShowBoosters(false);
  PointAt(buttonAttack_, "tut_booster_attack");
}

void StoryIntro::OnClickAttack() {
  if (!isLessonUp_ || pointedAt_ != buttonAttack_) return;
  if (Battle().level.id == kBoosterLessonLevel && IsStoryBattle() && !Prefs().HasKey(kBoosterLessonKey)) {
    Report("tutorial_booster_attack");
    Prefs().SetInt(kBoosterLessonKey, 1);
  }
  EndLesson();
  ReleaseBattle();
  PlayerControl::Instance()->SetGlobalOrderAttack(true);
}

void StoryIntro::OnUseCallGiant() {
  if (!isLessonUp_ || pointedAt_ != buttonCallGiant_) return;
  const float x = Random::Range(0.0f, kPortalReach);
  Battle().SpawnPortal(false, x, 1);
  SpawnGiants(x);
  Bar().ShowBoosters(false);
  EndLesson();
  ReleaseBattle();
}

Task StoryIntro::SpawnGiants(float x) {
  for (int giant = 0; giant < kSupportGiants; ++giant) {
    co_await RealSeconds(kGiantSeconds);
    Battle().SpawnUnitWithCustomPosition(UnitType::GIANT, false, x, UnitSkin::NONE, false);
  }
}

void StoryIntro::EndLesson() {
  isLessonUp_ = false;
  pointedAt_ = {};
  tutBooster_->KillTweens();
  tutBooster_->SetActive(false);
  ScreenMngr::Instance()->Unlock();
}

void StoryIntro::ReleaseBattle() {
  if (!Battle().IsOver()) Battle().isPlaying = true;
}

void StoryIntro::PlaceLessonButtons() {
  if (!isLessonUp_) return;
  // Each button covers the HUD's control that it stands for, at whatever shape the screen has.
  const auto cover = [](Widget& button, std::string_view control, Vec2 fallback) {
    Widget* original = HudControl(control);
    const Rect rect = original && original->IsActive() ? ui::ScreenRect(*original) : Rect{};
    if (rect.Size().x > 0) {
      button.position = rect.min / CanvasScale();
      button.size = rect.Size() / CanvasScale();
    } else {
      button.position = fallback;
    }
    button.anchor = button.pivot = kTopLeft;
  };
  const Vec2 screen = CanvasSize();
  cover(*buttonBooster_, "switch", {20, screen.y - 168});
  cover(*buttonAttack_, "order_attack", {screen.x - 260, screen.y - 168});
  // The tray keeps its own place, which is the HUD's; it takes the HUD tray's width.
  if (Widget* trainBar = HudControl("TrainBar"); trainBar && trainBar->IsActive()) {
    lessonTray_->size.x = ui::ScreenRect(*trainBar).Size().x / CanvasScale();
  }
}

}  // namespace sf
