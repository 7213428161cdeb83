/*
 * Runs a worker's round as a small state machine inside the state SPECIAL: queue at a pile, mine
 * until the bag is full, walk home, hand in the gold. UpdateSpecial advances substate_, which
 * WalkTo also reads to choose speed and animation. Whoever sends him away from a pile must go
 * through LeavePile, so that his place in the queue is given up. A retreat interrupts the round,
 * and UpdateRetreat later picks the substate that fits what he still carries.
 */
#include "units/kinds/miner.h"

#include "battle/director/game_manager.h"
#include "battle/field/gold_pile.h"
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "foundation/army/character_data.h"
#include "units/boosters/booster_manager.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

constexpr int kBagSize = 100;
/// The gold is handed in this far from the middle, behind the statue.
constexpr float kDropOffX = 19;
constexpr float kLadenSpeed = 1.25f;
constexpr float kLadenPace = 2.25f;
/// Where the pick meets the rock, from his feet.
constexpr Vec2 kPickPoint{0.6f, 0.25f};

constexpr std::array kMineClips{"battle/mine_1", "battle/mine_2", "battle/mine_3"};
constexpr std::array kDropClips{"battle/gold_drop_1", "battle/gold_drop_2"};

}  // namespace

Miner::Miner()
    : Soldier({.type = UnitType::MINER, .animations = UnitAnimations::Of("Miner", {"Miner/mine"})},
              {.takesOrderedLevel = false, .takesEndlessLevel = false}) {}

void Miner::Spawn(const SpawnOrder& order) {
  Soldier::Spawn(order);
  state = UnitState::SPECIAL;
  substate_ = MinerSubState::APPROACH;
  goldHolding_ = 0;
  // For an enemy the damage stat serves as gold per second, so Soldier::Spawn must have set it
  // first.
  mineSpeed_ = IsEnemy() ? damage : baseData.MiningRate();
  // The player's boots and bags serve the miners of both sides.
  walkSpeed = baseData.MoveSpeed();
  bagSize_ = kBagSize + CharacterData::Instance()->GoldBagSize(kBagSize);
  // UpdateGoldBagSize adds to bagSize_, so the bag needs its base value before a skin may enlarge
  // it.
  if (const SkinStatueBase* skin = StatueSkinOf(IsEnemy())) skin->UpdateMiner(*this);
}

// Falling into formation puts him straight back to work. The gold in his bag stays, and if the bag
// is already full, his first tick of mining sends him home.
void Miner::UpdateFormation() {
  state = UnitState::SPECIAL;
  substate_ = MinerSubState::APPROACH;
}

void Miner::UpdateSpecial() {
  switch (substate_) {
    case MinerSubState::APPROACH: return Approach();
    case MinerSubState::MINE: return Mine();
    case MinerSubState::DROPOFF:
      if (!WalkTo({Field::OwnHalf(IsEnemy(), kDropOffX), Z()})) return;
      substate_ = MinerSubState::APPROACH;
      return DropGold();
  }
}

void Miner::UpdateRetreat() {
  // This runs on each tick of the retreat; after the first there is no pile left to leave.
  LeavePile();
  if (WalkTo({Field::OwnHalf(IsEnemy(), Field::MAX_X), Z()})) DropGold();
  if (ArmyOrder() == GlobalOrder::RETREAT) return;
  state = UnitState::SPECIAL;
  // He resumes by what he holds. If the order ends before he gets home with 60 in a bag of 100, he
  // goes back to a pile for the missing 40.
  substate_ = goldHolding_ >= bagSize_ ? MinerSubState::DROPOFF : MinerSubState::APPROACH;
}

void Miner::Approach() {
  if (!targetPile_) {
    targetPile_ = FindBestGoldPile();
    if (!targetPile_) return PlayIdleAnimation();
    targetPile_->MinerEnqueue(this);
  }
  // His place is asked for anew on each tick, so he moves up when the queue does.
  if (!WalkTo(targetPile_->GetQueuePosition(this))) return;

  FaceToward(targetPile_->X());
  if (!targetPile_->CanIMineNow(this)) return PlayIdleAnimation();
  substate_ = MinerSubState::MINE;
  // WalkTo left the time scale at walking pace, which would otherwise carry over into the mining
  // animation.
  GetSkeletonAnimation().timeScale = 1;
  LoopAnyOf(animations.action);
}

void Miner::Mine() {
  // Gold grows with time, not with blows. At 5 a second, doubled by a gold rush, a bag of 100
  // fills in 10 seconds; the cap keeps a long frame from overfilling it.
  goldHolding_ = std::min(goldHolding_ + Time::Delta() * mineSpeed_ * Zeal(), bagSize_);
  if (goldHolding_ < bagSize_) return;
  LeavePile();
  substate_ = MinerSubState::DROPOFF;
}

// He names his own speed, so Freeze Time has no hold on him.
bool Miner::WalkTo(FieldPoint point) {
  const bool isLaden = substate_ == MinerSubState::DROPOFF;
  const float speed = (isLaden ? kLadenSpeed : walkSpeed) * slowFactor * marchFactor;
  if (MoveToward(point, false, speed)) return true;

  if (isLaden) {
    GetSkeletonAnimation().Loop("Miner/Miner_walk2");
  } else {
    PlayMoveAnimation();
  }
  // The animation keeps step with the ground he covers. Laden and slowed to half, he moves at
  // 0.625 and plays at 1.125 instead of 2.25.
  GetSkeletonAnimation().timeScale = isLaden ? kLadenPace * speed / kLadenSpeed : speed / baseWalkSpeed;
  return false;
}

GoldPile* Miner::FindBestGoldPile() const {
  // With no pile to go to, Approach leaves him idle.
  if (IsEnemy() && Battle().level.IsWaveBattle()) return nullptr;
  // The least busy, and of those the nearest to home.
  const auto cost = [](const GoldPile* pile) { return std::pair(pile->GetQueueNumber(), -std::abs(pile->X())); };
  GoldPile* best = nullptr;
  for (GoldPile* pile : Battle().goldPiles) {
    const bool isOnHisHalf = Field::Forward(IsEnemy()) * pile->X() <= 0;
    // Pairs compare by queue first. With equal queues at distances 8 and 12 from the middle, the
    // second costs less (-12 against -8) and wins; on a full tie the later pile in the list does.
    if (isOnHisHalf && (!best || cost(pile) <= cost(best))) best = pile;
  }
  return best;
}

void Miner::LeavePile() {
  // The pointer is cleared as it is read, so a repeated call, such as dying after a retreat began,
  // does not dequeue him twice.
  if (GoldPile* pile = std::exchange(targetPile_, nullptr)) pile->MinerDequeue(this);
}

void Miner::DropGold() {
  if (goldHolding_ <= 0) return;
  // The bag is emptied and the fraction dropped: 37.8 pays 37.
  const int gold = static_cast<int>(std::exchange(goldHolding_, 0));
  PlaySound(Random::Pick(kDropClips));
  if (!IsEnemy()) EffectManager::Instance()->SpawnPlusGold(position, gold);
  Side().commander->AddGold(gold);
}

float Miner::Zeal() const {
  const BoosterManager& boosters = *BoosterManager::Instance();
  return (IsEnemy() ? boosters.isEnemyUsingMinerGoldRush : boosters.wasMinerGoldRush) ? 2 : 1;
}

float Miner::AnimationPace() const {
  // The swing doubles along with the yield, while his walking keeps its own pace.
  return state == UnitState::SPECIAL && substate_ == MinerSubState::MINE ? Zeal() : 1;
}

void Miner::OnActionEvent(std::string_view event) {
  if (event != ACTION_EVENT) return;
  PlaySound(Random::Pick(kMineClips));
  // Multiplying by his facing mirrors the sideways part alone, so the sparks appear on the side he
  // looks to.
  EffectManager::Instance()->SpawnBurst("fx/mine_sparks", position + Vec2(Facing(), 1) * kPickPoint);
}

}  // namespace sf
