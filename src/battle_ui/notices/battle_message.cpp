/*
 * Runs a speaker's message from its appearance to its answer. Show fills the panel, starts the
 * entrance and launches AwaitAnswer, which opens the button after a short wait and then pauses the
 * battle if asked. The button clears `isShown_` and leaves what follows to OnAnswer. The tweens
 * and the wait use real time, so they go on while the battle is stopped.
 */
#include "battle_ui/notices/battle_message.h"

#include "battle/director/game_manager.h"
#include "engine/anim/skeleton.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/kit/kit.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

constexpr float kSecondsToPause = 0.5f;
constexpr float kInSeconds = 0.3f;
constexpr float kOutSeconds = 0.2f;
constexpr float kClosedScale = 0.7f;

ui::View PortraitOf(const Speaker& speaker) {
  const char* pose = speaker.type == UnitType::ARCHER ? "Archer/Archer_idle" : "Chung/idle";
  // The enemy looks the other way, as it does on the field.
  return ui::Puppet(SkeletonOf(speaker.skin), SkinMixOf(speaker.skin, speaker.type), pose, 42)
      .With([&](Figure& figure) {
        figure.Find<Skeleton>()->tint = speaker.isEnemy ? kEnemyTint : kPlayerTint;
        if (speaker.isEnemy) figure.scale.x = -1;
      });
}

}  // namespace

BattleMessage::BattleMessage(std::string buttonKey) {
  size = {kFill, kFill};
  solid = true;
  color = kDim.WithAlpha(0.35f);
  blocksTouches = true;

  auto ok = ui::Button(std::move(buttonKey)).Name("ok").MinSize(320).Bind(button_).OnTap(this, [this] {
    // Reads and clears the mark in one step, so a second tap does nothing, and the message no
    // longer counts as shown when OnAnswer runs.
    if (!std::exchange(isShown_, false)) return;
    PlayClick();
    OnAnswer();
  });
  auto speech =
      ui::Row(ui::Stack().Background("ui/card_sky").Size(280, 340).Padding(0, 0, 0, 26).Bind(portrait_),
              ui::Column(ui::Paper(ui::InkBody().TextSize(40).Bind(tvMessage_)).Size(760, 210), std::move(ok)))
          .Gap(28);
  Append(ui::Dialog({}, std::move(speech)).Offset(0, -40).Bind(panel_).Bind(titleText_));
  SetActive(false);
}

void BattleMessage::Show(const Speaker& speaker, std::string title, std::string text, bool pausesBattle) {
  if (Battle().IsOver()) return;
  // The panel is reused, so the last speaker has to go first.
  portrait_->DestroyChildren();
  portrait_->Append(PortraitOf(speaker));
  titleText_->SetText(std::move(title));
  tvMessage_->SetText(std::move(text));

  isShown_ = true;
  ignoresTouches = false;
  SetActive(true);
  BringToFront();
  // A message shown again within 0.2 seconds of Hide is still fading out, and the end of that fade
  // would switch it off.
  KillTweens();
  panel_->KillTweens();
  alpha = 0;
  panel_->scale = Vec2(kClosedScale);
  FadeTo(1, kOutSeconds).RealTime();
  panel_->ScaleTo(1, kInSeconds, Ease::OutBack).RealTime();

  // Drops an earlier wait, which could otherwise pause the battle for a message that has been
  // replaced.
  StopTasks();
  AwaitAnswer(pausesBattle);
}

Task BattleMessage::AwaitAnswer(bool pausesBattle) {
  // For half a second the button is deaf, so a tap aimed at the field as the message appears does
  // not answer it.
  button_->ignoresTouches = true;
  co_await RealSeconds(kSecondsToPause);
  button_->ignoresTouches = false;
  if (pausesBattle) Battle().PauseGame();
}

void BattleMessage::Hide() {
  isShown_ = false;
  ignoresTouches = true;
  // Cancels a pause still pending in AwaitAnswer, so a message hidden early does not stop the
  // battle afterwards.
  StopTasks();
  KillTweens();
  panel_->KillTweens();
  panel_->ScaleTo(kClosedScale, kOutSeconds, Ease::InQuad).RealTime();
  FadeTo(0, kOutSeconds).RealTime().OnComplete([this] { SetActive(false); });
}

}  // namespace sf
