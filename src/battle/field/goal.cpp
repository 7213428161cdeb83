/*
 * Runs a side's statue as a unit that takes hits, earns gold and decides the battle. Spawn sets
 * health, side, name and skin, then joins the count-time event, whose ticks pay the income. A hit
 * that lands goes from Hit through ShowBlow to Kill or AskForHelp, which may make an enemy statue
 * immortal for a while. Update shows the shield for either of two separate states, the immortal
 * time and the announcement. Kill settles the result at once and leaves Collapse and RaiseSmoke to
 * play on as tasks.
 */
#include "battle/field/goal.h"

#include "battle/ai/enemy_control.h"
#include "battle/camera/camera_shake.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "battle/unit/hp_bar.h"
#include "engine/anim/skeleton.h"
#include "engine/core/log.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "foundation/kit/palette.h"
#include "online/account/facebook_login_manager.h"
#include "units/effects/effect_manager.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

constexpr int TIME_EXTRA_TO_EARN = 30;
constexpr float kGoldBonusSeconds = 5;
/// At this share of its health, the player's statue has a heal offered.
constexpr double kHealOfferShare = 0.7;
constexpr float kShieldPulsesPerSecond = 0.75f;
constexpr int kSmokePuffs = 6;

// From the statue's foot, in world units.
constexpr Vec2 kBarPlace{0, 5};
constexpr Vec2 kNamePlace{0, -0.5f};
constexpr Vec2 kChipsPlace{0, 1.5f};

/// Only statues in a battle between players bear a name.
std::string OwnerName(bool isEnemy) {
  if (!IsPvpBattle()) return "";
  if (!isEnemy) {
    const FacebookLoginManager& account = *FacebookLoginManager::Instance();
    return account.isLoggedIn() ? account.userName : "Player";
  }
  const std::optional<Player>& opponent = DataManager::Instance()->pvpOpponentData;
  return opponent ? opponent->Name : "";
}

int StatueHealth(bool isEnemy) {
  const Statue statue = DataManager::Instance()->Statue();
  if (!isEnemy) return statue.HP();
  return IsPvpBattle() ? statue.PvpHp() : Battle().level.enemy_statue_hp;
}

int GoldPerSecond(bool isEnemy) {
  const Statue statue = DataManager::Instance()->Statue();
  if (!isEnemy) return statue.GoldPerSec();
  return static_cast<int>(IsPvpBattle() ? statue.PvpGoldPerSec() : Battle().level.enemy_gold_extra);
}

}  // namespace

Goal::Goal() : UnitBase({.type = UnitType::GOAL, .displayScale = 0.8f, .arrowHeight = 1.5f}) {
  offsetY = 0.5f;
  GetSkeletonAnimation().SetData("statue");

  shield_ = Add<Sprite>("field/statue_shield", 1);
  shield_->scale = Vec2(Template().displayScale);
  shield_->SetActive(false);

  TextStyle plainName = kOutlinedStyle;
  // A name is a player's own text, so rich text is off for it.
  plainName.rich = false;
  tvName_ = Add<WorldText>(plainName);
  tvName_->position = kNamePlace;
  tvName_->order = HealthBar().order;
}

void Goal::Spawn(const SpawnOrder& order) {
  healthMax = StatueHealth(order.isEnemy);
  // offsetY is taken off here because UpdateTransform adds it again: for an order.y of 0 the
  // height handed over is -0.5, and the statue is drawn at 0.
  EnterField({.x = order.x + Field::Forward(order.isEnemy) * 0.25f,
              .y = order.y - offsetY,
              .z = order.z,
              .isEnemy = order.isEnemy});
  state = UnitState::NONE;
  Side().goal = this;
  HealthBar().position = kBarPlace;
  HealthBar().scale = {3, 2};
  tvName_->SetText(OwnerName(IsEnemy()));
  GetSkeletonAnimation().Loop("idle");

  if (SkinStatueBase* skin = StatueSkinOf(IsEnemy())) {
    SetSkin(skin->skeletonSkinName);
    skin->UpdateGoal(*this);
  }
  secondsToBonus_ = TIME_EXTRA_TO_EARN;
  GlobalSetting::Instance()->EvtCounttime.Connect(this, &Goal::HandleCountTime);
}

// Unlike the soldiers, the statue is drawn facing left.
void Goal::ResetScale() { GetSkeletonAnimation().scale = {-Field::Forward(IsEnemy()) * displayScale, displayScale}; }

void Goal::SetSkin(const std::string& skin) { GetSkeletonAnimation().SetSkin(skin); }

void Goal::SetSkinLikePlayer() { SetSkin(StatueSkinOf(false)->skeletonSkinName); }

// The base Update is not called, so the place is not worked out anew each frame; the statue stays
// where Spawn put it.
void Goal::Update() {
  if (IsImmortal()) immortalTime_ -= Time::Delta();
  shield_->SetActive(live && (IsImmortal() || shieldAnnounced_));
  // Whole turns are dropped before the cast to float, so the angle keeps its precision as the
  // clock grows. At 10 seconds, 7.5 turns leave 0.5, or 180 degrees. The alpha swings between 0.35
  // and 0.95.
  const double turns = std::fmod(Time::RealNow() * kShieldPulsesPerSecond, 1);
  shield_->alpha = 0.65f + 0.3f * Direction(360 * static_cast<float>(turns)).x;
}

// The announcement is timed in real seconds but immortalTime_ by Time::Delta, so the two need not
// end together.
Task Goal::ShowShield() {
  co_await Until([] { return !BattleEvents().isReinforcementMessageShown; });
  shieldAnnounced_ = true;
  Log::Info("Show shield");
  co_await RealSeconds(Battle().level.immortal_time);
  shieldAnnounced_ = false;
  Log::Info("hide shield");
}

void Goal::HandleCountTime() {
  Commander& commander = *Side().commander;
  commander.AddGold(GoldPerSecond(IsEnemy()));

  const float bonus = IsEnemy() ? Battle().level.enemy_gold_extra : Battle().level.player_gold_extra;
  // The countdown stands last, so a tick outside play or without a bonus does not use up any of
  // it. From 30, the thirtieth counted tick reaches 0 and pays.
  if (!Battle().isPlaying || bonus <= 0 || --secondsToBonus_ > 0) return;
  secondsToBonus_ = TIME_EXTRA_TO_EARN;
  commander.AddGold(static_cast<int>(bonus));
}

// Each call starts a loop of its own that does not end by itself, so two calls with 10 and 15 pay
// 25 in all every five seconds.
Task Goal::UpdateGoldBonus(int value) {
  while (true) {
    co_await Seconds(kGoldBonusSeconds);
    Side().commander->AddGold(value);
  }
}

void Goal::Hit(float amount, UnitBase*, bool) {
  if (!live || IsImmortal()) return;
  health -= amount;
  HealthBar().SetHP(health);
  ShowBlow();
  ReportEndlessHit(amount);
  // A fatal hit returns here, so a fallen statue neither offers a heal nor calls reinforcements.
  if (health <= 0) return Kill(nullptr);
  AskForHelp();
}

void Goal::ShowBlow() {
  if (Random::Range(0, 3) > 0) {
    const Vec2 scatter{Random::Range(-1.0f, 1.0f), Random::Range(-0.5f, 0.5f)};
    Particles* chips = sf::Spawn<Particles>("fx/rock_chips", kChipsPlace + scatter, this);
    chips->despawnWhenDone = true;
    chips->order = 1;
  }
  // A punch is dropped while the last one still runs, so that shakes do not pile up on the
  // skeleton.
  if (Random::Range(0, 4) == 1 && !shake_.IsRunning()) shake_ = GetSkeletonAnimation().PunchPosition({-0.03f, 0}, 0.3f);
}

// Where a heal is offered, each hit that leaves the statue at or below the share raises the event
// again: with 1000 health, from 700 down. The enemy's flag lets its call through once, and the
// immortal time is set before the call.
void Goal::AskForHelp() {
  if (!IsEnemy()) {
    const bool healIsOffered = IsStoryBattle() || IsEndlessBattle();
    if (healIsOffered && health <= kHealOfferShare * healthMax) BattleEvents().EvtOfferHeal();
  } else if (!reinforcementCalled_ && health / healthMax < Battle().level.hp_call_reinforcement) {
    reinforcementCalled_ = true;
    immortalTime_ = Battle().level.immortal_time;
    EnemyControl::Instance()->CallReinforcement();
  }
}

void Goal::Kill(UnitBase*, bool, bool) {
  // The exchange lets only the first call through, so the battle is not won or lost twice.
  if (!std::exchange(live, false)) return;
  HealthBar().HideHpBar();
  tvName_->SetActive(false);
  GetSkeletonAnimation().Play("collapse");
  Collapse();
  IsEnemy() ? Battle().Win() : Battle().Lose();

  if (IsShowpiece()) {
    CameraShake::Instance()->StopVibrate();
    CameraShake::VibrateDevice();
  } else {
    CameraShake::Instance()->VibrateGoal(0.35f, 0.05f);
  }
}

Task Goal::Collapse() {
  SoundManager::Instance()->PlaySfxNoRewind("battle/statue_collapse");
  SoundManager::Instance()->AssignSO(this, "battle/statue_break");
  // At least five blasts come, so the third, which raises the smoke, is reached.
  for (int blast = 0; blast < Random::Range(5, 9); ++blast) {
    EffectManager::Instance()->SpawnGoalExplosion(position + Vec2(Random::Range(-0.5f, 0.5f), 0));
    co_await Seconds(Random::Range(0.25f, 0.35f));
    if (blast == 2) RaiseSmoke();
  }
}

Task Goal::RaiseSmoke() {
  for (int index = 0; index < Random::Range(4, kSmokePuffs + 1); ++index) {
    Skeleton* puff = Add<Skeleton>("fx/smoke");
    puff->position.x = Field::OwnHalf(IsEnemy(), Random::Range(-0.5f, 1.2f));
    puff->scale = {Random::Range(0.8f, 1.0f), Random::Range(0.8f, 1.0f)};
    puff->order = 2;
    puff->Play("animation", [puff] { puff->Destroy(); });
    co_await Seconds(Random::Range(0.25f, 0.4f));
  }
}

}  // namespace sf
