/*
 * Hands out a pile's two digging places and keeps the waiting line behind them. MinerEnqueue and
 * MinerDequeue change that state, and GetQueuePosition turns a miner's place in it into a point on
 * the field. Miners are compared by address and not owned, so one that leaves without MinerDequeue
 * keeps its place.
 */
#include "battle/field/gold_pile.h"

#include "engine/render/sprite.h"

namespace sf {
namespace {

/// From the pile's middle to a digging place, and between those who wait.
constexpr float MINE_DISTANCE = 0.8f;
constexpr float SPACING_X = 0.4f;

}  // namespace

GoldPile::GoldPile(FieldPoint place) {
  Add<Sprite>("field/gold_pile");
  SetPosition(place.x, 0, place.z);
  SetScale(0.4f);
}

void GoldPile::MinerEnqueue(const UnitBase* miner) {
  if (const auto free = std::ranges::find(slots_, nullptr); free != slots_.end()) {
    *free = miner;
  } else {
    minerQueue_.push_back(miner);
  }
}

void GoldPile::MinerDequeue(const UnitBase* miner) {
  std::erase(minerQueue_, miner);
  const auto slot = std::ranges::find(slots_, miner);
  if (slot == slots_.end()) return;
  *slot = minerQueue_.empty() ? nullptr : minerQueue_.front();
  // With nobody waiting, *slot is null and this erases nothing.
  std::erase(minerQueue_, *slot);
}

FieldPoint GoldPile::GetQueuePosition(const UnitBase* miner) const {
  const float outwards = X() >= 0 ? 1 : -1;
  if (miner == slots_[0]) return {X() + outwards * MINE_DISTANCE, Z()};
  if (miner == slots_[1]) return {X() - outwards * MINE_DISTANCE, Z()};
  const auto placeInLine = std::ranges::find(minerQueue_, miner) - minerQueue_.begin();
  // The first in line stands 0.8 + 0.4 * 2 = 1.6 from the middle.
  return {X() + outwards * (MINE_DISTANCE + SPACING_X * (placeInLine + 2)), Z()};
}

int GoldPile::GetQueueNumber() const {
  return static_cast<int>(std::ssize(minerQueue_) + std::ssize(slots_) - std::ranges::count(slots_, nullptr));
}

}  // namespace sf
