/*
 * Runs the countdown plate and the wave bar that can follow it. SetNotice stores the type and time
 * and brings the plate in; after that each EvtCounttime takes off one second through
 * HandleChangeTime, until Hide slides the plate out. The wave text is kept up to date by its own
 * event, whether its bar is visible or not.
 */
#include "battle_ui/notices/level_notice.h"

#include "battle/director/battle_kind.h"
#include "battle/director/game_manager.h"
#include "foundation/game_data.h"
#include "foundation/kit/kit.h"

namespace sf {
namespace {

constexpr float kSlideSeconds = 0.75f;
/// Far enough to the right to be off the screen.
constexpr float kOutsideX = 520;

// Both plates start switched off and off the screen, which is where SlideIn expects them.
ui::View Plate(Image icon, ui::View text) {
  return ui::Row(ui::Icon(icon, 68), std::move(text))
      .Background("hud/plate")
      .Gap(16)
      .Padding(20, 14, 28, 14)
      .Offset(kOutsideX, 0)
      .Hidden();
}

void SlideIn(Widget& plate) {
  plate.SetActive(true);
  // A slide out may still be running. Left alone, it would pull against this one and switch the
  // plate off at its end.
  plate.KillTweens();
  plate.MoveXTo(0, kSlideSeconds).RealTime();
}

}  // namespace

// Minutes do not roll over into hours: 3600 gives "60:00".
std::string ClockText(int seconds) { return Format("{0:00}:{1:00}", seconds / 60, seconds % 60); }

LevelNotice::LevelNotice() {
  flow = Flow::Column;
  gap = 12;
  align = kRight;
  Append(Plate("hud/hourglass", ui::Value().MinSize(130).Bind(tvNotice_)).Bind(panel_));
  Append(
      Plate("hud/wave", ui::Row(ui::Text("hud_wave").TextSize(32), ui::Value().Tint(kGoldText).Bind(tvWave_)).Gap(12))
          .Name("waveObj")
          .Bind(waveObj_));
}

void LevelNotice::Awake() {
  BattleEvents().EvtNotice.Connect(this, &LevelNotice::SetNotice);
  BattleEvents().EvtWave.Connect(this,
                                 [this](int wave, int waves) { tvWave_->SetText(Format("{0}/{1}", wave, waves)); });
  GlobalSetting::Instance()->EvtCounttime.Connect(this, &LevelNotice::HandleChangeTime);
}

void LevelNotice::SetNotice(NOTICE_TYPE type, int time) {
  type_ = type;
  remainTime_ = time;
  setInFrame_ = Time::Frame();
  // Only a hidden plate slides in. A correction during the countdown changes the text and leaves
  // the plate where it is.
  if (!std::exchange(isShow_, true)) SlideIn(*panel_);
  InfoUpdate();
}

void LevelNotice::HandleChangeTime() {
  if (!isShow_ || !Battle().isPlaying || setInFrame_ == Time::Frame()) return;
  // Zero is shown for a full tick before the plate goes: from 2 the ticks show 00:01 and 00:00,
  // and the third hides it. A negative time shows no clock and hides on its first counted tick.
  if (remainTime_ <= 0) return Hide();
  --remainTime_;
  InfoUpdate();
}

void LevelNotice::InfoUpdate() {
  const bool isAttack = type_ == NOTICE_TYPE::TIME_ATTACK;
  tvNotice_->SetText(Format("<size=30><color=#F9FAFA>{0}</color>\n<color={1}>{2}</color></size>",
                            GameLanguage::Get(isAttack ? "attack_in" : "end_in"), isAttack ? "#F5AB00" : "#00E5E5",
                            remainTime_ < 0 ? std::string() : ClockText(remainTime_)));
}

void LevelNotice::Hide() {
  isShow_ = false;
  panel_->KillTweens();
  panel_->MoveXTo(kOutsideX, kSlideSeconds).RealTime().OnComplete([this] {
    panel_->SetActive(false);
    // Tied to the end of the slide, so a SetNotice that comes during it stops this step too, and
    // the wave bar waits for the next Hide.
    if (Battle().Level_Type() == LevelType::kSurvival2 && !IsEndlessBattle()) SlideIn(*waveObj_);
  });
}

}  // namespace sf
