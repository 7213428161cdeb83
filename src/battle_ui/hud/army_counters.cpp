/*
 * Shows the player's gold and unit count, read afresh from PlayerControl on each update, so no
 * amount is stored here. The two shortage events only make the matching counter pulse.
 */
#include "battle_ui/hud/army_counters.h"

#include "battle/commanders/player_control.h"
#include "battle/director/game_event_manager.h"
#include "foundation/kit/kit.h"
#include "units/effects/effect_manager.h"

namespace sf {
namespace {

constexpr float kPulseSeconds = 0.5f;

void Pulse(Widget& counter, Label& amount) {
  // Another shortage can come within the half second of the last pulse. Stopping the tweens and
  // restoring the scale keeps a new punch from starting on a swollen counter.
  counter.KillTweens();
  counter.scale = Vec2(1);
  counter.PunchScale(0.18f, kPulseSeconds);
  amount.KillTweens();
  amount.color = kRedText;
  amount.ColorTo(kWhite, kPulseSeconds, Ease::InQuad);
}

}  // namespace

ArmyCounters::ArmyCounters() {
  flow = Flow::Row;
  gap = 30;
  Append(ui::Pill(ui::kGoldIcon).Name("coinInGame").Width(240).Bind(coinInGame_).Bind(goldText_));
  Append(ui::Pill("hud/population").Name("population").Width(250).Bind(population_).Bind(supplyText_));
}

void ArmyCounters::Awake() {
  EffectManager::Instance()->iconGold = coinInGame_->Find<Picture>();
  BattleEvents().EvtLackOfGold.Connect(this, [this] { Pulse(*coinInGame_, *goldText_); });
  BattleEvents().EvtLackOfRoom.Connect(this, [this] { Pulse(*population_, *supplyText_); });
}

void ArmyCounters::Update() {
  const PlayerControl& player = *PlayerControl::Instance();
  // A fraction is cut off rather than rounded, so 99.9 reads as 99.
  goldText_->SetNumber(static_cast<int64_t>(player.Gold()));
  supplyText_->SetText(Format("{0}/{1}", player.TotalUnitNumber(), player.MAX_NUMBER_OF_UNIT));
}

}  // namespace sf
