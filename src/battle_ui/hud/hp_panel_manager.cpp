/*
 * Keeps the two health totals of an endless battle. Init measures both sides when the army is
 * ready and brings the panel in. From then on the player's gauge follows the gains and losses that
 * events report, while the enemy's is summed again from its units on each update. Both pass
 * through Gauge::Set, which clamps the value and refreshes bar and number.
 */
#include "battle_ui/hud/hp_panel_manager.h"

#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle/unit/unit_base.h"
#include "foundation/game_data.h"
#include "foundation/kit/kit.h"

namespace sf {
namespace {

constexpr float kSlideSeconds = 0.5f;

float Total(bool isEnemy, float UnitBase::*health) {
  float sum = 0;
  // The member pointer lets one loop add up either current or maximum health. A negative value
  // counts as 0, so 50, -20 and 30 give 80, not 60.
  for (const UnitBase* unit : Battle().Side(isEnemy).units) sum += std::max(unit->*health, 0.0f);
  return sum;
}

/// A bar that drains towards the shield with its side's level.
ui::View GaugeView(HPPanelManager::Gauge& gauge, bool isEnemy) {
  return ui::Stack(ui::Bar(isEnemy ? ui::Red : ui::Blue)
                       .Height(50)
                       .With([&](ProgressBar& bar) { bar.fromRight = isEnemy; })
                       .Bind(gauge.bar),
                   ui::Value().TextSize(30).Lines(1).Bind(gauge.tvHP),
                   ui::Stack(ui::Value().TextSize(32).Lines(1).Bind(gauge.tvLevel))
                       .Background(isEnemy ? "hud/crest_red" : "hud/crest_blue")
                       .Size(76, 80)
                       .Padding(4, 0, 4, 8)
                       .At(isEnemy ? kRight : kLeft))
      .Size(300, 80)
      .Padding(isEnemy ? 0 : 56, 0, isEnemy ? 56 : 0, 4);
}

}  // namespace

void HPPanelManager::Gauge::Set(float health) {
  value = std::clamp(health, 0.0f, maximum);
  // A maximum of 0, as for a side without units, gives an empty bar instead of a division by zero.
  // 300 of 400 gives 0.75.
  bar->value = maximum > 0 ? value / maximum : 0;
  tvHP->SetNumber(static_cast<int64_t>(value));
}

HPPanelManager::HPPanelManager() {
  flow = Flow::Row;
  gap = 4;
  ignoresTouches = true;
  Append(GaugeView(PlayerHP, false));
  Append(ui::Icon("icons/swords", 60));
  Append(GaugeView(EnemyHP, true));
  // Only Init shows the panel again.
  SetActive(false);
}

void HPPanelManager::Awake() {
  GameEventManager& events = BattleEvents();
  events.EvtEndlessArmyReady.Connect(this, &HPPanelManager::Init);
  events.EvtEndlessHpAdded.Connect(this, &HPPanelManager::UpdatePlayerHpScoreWhenSpawnUnit);
  events.EvtEndlessHpLost.Connect(this, &HPPanelManager::UpdatePlayerHpScoreWhenGetHit);
}

void HPPanelManager::Init() {
  // The maximum must be set before Set, which clamps to it; against the initial 0, any health
  // would come out as 0.
  PlayerHP.maximum = Total(false, &UnitBase::healthMax);
  PlayerHP.Set(Total(false, &UnitBase::health));
  PlayerHP.tvLevel->SetNumber(UnitUpgrade::Instance()->GetLevel(UnitType::GOAL) + 1);
  EnemyHP.maximum = Total(true, &UnitBase::healthMax);
  EnemyHP.Set(EnemyHP.maximum);
  EnemyHP.tvLevel->SetNumber(PlayerData::Instance()->HighestEndlessLevel() + 1);

  SetActive(true);
  position.y = -80;
  alpha = 0;
  MoveYTo(0, kSlideSeconds).RealTime();
  FadeTo(1, kSlideSeconds).RealTime();
}

void HPPanelManager::UpdatePlayerHpScoreWhenSpawnUnit(float value) {
  // The maximum grows first, or the clamp would swallow the gain: a full 500 plus 100 becomes 600
  // of 600.
  PlayerHP.maximum += value;
  PlayerHP.Set(PlayerHP.value + value);
}

// The maximum stays as Init took it, so the bar measures what is left of that army.
void HPPanelManager::Update() { EnemyHP.Set(Total(true, &UnitBase::health)); }

}  // namespace sf
