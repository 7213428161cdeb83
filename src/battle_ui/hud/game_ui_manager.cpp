/*
 * Assembles the battle HUD and carries it from its first slide to its last fade. The constructor
 * parks the groups beyond the screen's edges, EvtGameStart moves them in through MoveObjectUI, and
 * EvtGameOver ends the HUD through Withdraw. In between, Update refreshes the clock, the attack
 * warning and the room for the banner, and ResumeBattle restarts a stopped battle once nothing
 * holds it.
 */
#include "battle_ui/hud/game_ui_manager.h"

#include "battle/ai/enemy_control.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle_ui/hud/army_counters.h"
#include "battle_ui/hud/bottom_bar.h"
#include "battle_ui/hud/hp_panel_manager.h"
#include "battle_ui/hud/mini_map_contro.h"
#include "battle_ui/hud/top_buttons.h"
#include "battle_ui/notices/level_message.h"
#include "battle_ui/notices/level_notice.h"
#include "battle_ui/notices/reinforcement_message.h"
#include "battle_ui/offers/support_offers.h"
#include "battle_ui/pause/popup_pause.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/settings/global_setting.h"
#include "online/ads/ads_manager.h"

namespace sf {
namespace {

constexpr float kSlideSeconds = 0.75f;
constexpr float kFadeSeconds = 0.4f;
/// From the screen's edges to the widgets along its top.
constexpr float kEdge = 24;
/// Where the notices hang, under the buttons.
constexpr float kNoticesY = 146;

ui::View AttackWarning() {
  return ui::Pulsing(ui::Row(ui::Icon("icons/swords", 64), ui::Text("hud_enemy_attacks").TextSize(32).Lines(1))
                         .Background("hud/plate_red")
                         .Gap(12)
                         .Padding(20, 12, 28, 12),
                     1.06f, 0.8f);
}

}  // namespace

GameUIManager::GameUIManager() : Singleton(Layer::kHud) {
  // Each group waits beyond its edge of the screen.
  Append(ui::Make<ArmyCounters>().At(kTopLeft, {kEdge + 10, -260}).Bind(counters_));
  // The health panel keeps itself hidden until an endless army is ready, so other battles show
  // only the map here.
  Append(ui::Column(ui::Make<MiniMapContro>().Bind(minimap), ui::Make<HPPanelManager>().Bind(hpEndlessMode))
             .Gap(4)
             .At(kTop, {0, -400})
             .Bind(topMiddle_));
  // This group waits to the right of the screen, not above it, so MoveObjectUI changes its x where
  // the others change y.
  Append(ui::Row(ui::Pill("icons/clock").Name("clock").Width(220).Margin(0, 14, 0, 0).Bind(tvTime_),
                 ui::Make<TopButtons>().Bind(panelTopRightObj))
             .Align(kTop)
             .At(kTopRight, {700, 14})
             .Bind(topRight_));
  Append(ui::Column(ui::Make<LevelNotice>().Bind(notice), AttackWarning().Bind(warningAttackObj_).Hidden())
             .Gap(12)
             .Align(kRight)
             .At(kTopRight, {-kEdge, kNoticesY})
             .IgnoreTouches());
  Append(ui::Make<BottomBar>().At(kBottom, {0, 260}).Bind(botPanel));

  Append(ui::Make<SupportOffers>().Bind(instantObj));
  // Two copies of one class: the first answers EvtReinforcementMessage, the second
  // EvtPlayerReinforcementMessage.
  Append(ui::Make<ReinforcementMessage>().Bind(reinforcementObj));
  Append(ui::Make<ReinforcementMessage>().Name("story").Bind(reinPlayer));
  Append(ui::Make<LevelMessage>().Bind(messageObj));
}

void GameUIManager::Awake() {
  GameEventManager& events = BattleEvents();
  events.EvtGameStart.Connect(this, &GameUIManager::MoveObjectUI);
  events.EvtGameOver.Connect(this, &GameUIManager::Withdraw);
  events.EvtReinforcementMessage.Connect(this, [this] { reinforcementObj->ShowReinforcement(); });
  events.EvtPlayerReinforcementMessage.Connect(
      this, [this](bool isWarning) { isWarning ? reinPlayer->ShowWarningTrainTroops() : reinPlayer->ShowStory4(); });
}

void GameUIManager::Start() { SoundManager::Instance()->PlaySfxRewind("battle/start"); }

void GameUIManager::Update() {
  tvTime_->SetText(ClockText(Battle().playingTime));
  warningAttackObj_->SetActive(EnemyControl::Instance()->IsAttackUnanswered());
  // The advert banner lies over the middle of the screen's top edge.
  topMiddle_->padding.top = AdsManager::BannerRoom();
}

void GameUIManager::MoveObjectUI() {
  // In real time, so that an early pause leaves no control half way.
  counters_->MoveYTo(kEdge + 4, kSlideSeconds).RealTime();
  // Each target belongs to the anchor set in the constructor: this group goes from y -400 to 14,
  // the right one from x 700 to -24. A changed anchor needs a changed target.
  topMiddle_->MoveYTo(14, kSlideSeconds).RealTime();
  topRight_->MoveXTo(-kEdge, kSlideSeconds).RealTime();
  botPanel->MoveYTo(0, kSlideSeconds).RealTime();
}

void GameUIManager::ResumeBattle() {
  // A message clears its shown mark before it calls OnAnswer, so the one being answered does not
  // hold the battle itself.
  const bool isHeld = PopupPause::Shown() || std::ranges::any_of(FindAll<BattleMessage>(), &BattleMessage::IsShown);
  if (isHeld || Battle().IsOver()) return;
  Battle().ContinueGame();
  // Cleared after ContinueGame, so that a forced offer has the last word: the battle is continued,
  // but not marked as playing.
  if (instantObj->IsForced()) Battle().isPlaying = false;
}

void GameUIManager::Withdraw() {
  // Hiding a message also cancels the pause it may still have pending, which could otherwise stop
  // time again after ContinueGame below.
  for (BattleMessage* message : FindAll<BattleMessage>()) message->Hide();
  if (PopupPause* menu = PopupPause::Shown()) menu->Hide();
  // Time must run for the result to come. A decided battle does not play on.
  Battle().ContinueGame();

  // Touches end at once, while the HUD stays active for the 0.4 seconds of the fade.
  ignoresTouches = true;
  FadeTo(0, kFadeSeconds).RealTime().OnComplete([this] { SetActive(false); });
}

void AddBattleHud(Node& root) {
  // Both bars are looked up by name and dereferenced, so they must already be under the root.
  root.Add<GameUIManager>()->botPanel->Host(*root.Find<Widget>("TrainBar"), *root.Find<Widget>("OrderBar"));
}

}  // namespace sf
