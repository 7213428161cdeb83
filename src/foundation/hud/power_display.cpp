/*
 * Shows the power score as a rounded whole number and counts to a new one when the refresh event
 * arrives. ShowPower does all the writing, so the remembered score matches the text, even halfway
 * through a count.
 */
#include "foundation/hud/power_display.h"

#include "foundation/kit/palette.h"
#include "foundation/profile/player_data.h"
#include "foundation/screen_hooks.h"
#include "foundation/util/counting.h"

namespace sf {
namespace {

constexpr float kDelaySeconds = 0.3f;
constexpr float kCountSeconds = 0.7f;
/// The inline picture of crossed swords.
constexpr int kPowerSprite = 30;

int Power() { return RoundToInt(PlayerData::Instance()->POWER()); }

}  // namespace

PowerDisplay::PowerDisplay() : Label(kOutlinedStyle) { maxLines = 1; }

void PowerDisplay::Awake() {
  ShowPower(Power());
  UiHooks().UpdatePowerScoreEvent.Connect(this, &PowerDisplay::UpdatePowerScore);
}

void PowerDisplay::UpdatePowerScore() {
  // The previous count is finished first, so two never run together. The new one waits 0.3 s and
  // then takes 0.7 s, starting from the score last shown.
  count_.Complete();
  count_ = ChangeValueInt(*this, currentPower_, Power(), kCountSeconds, [this](int power) {
             ShowPower(power);
           }).Delay(kDelaySeconds);
}

void PowerDisplay::ShowPower(int power) {
  currentPower_ = power;
  SetText(Format("<sprite index={0}>{1}", kPowerSprite, power));
}

}  // namespace sf
