#include "battle/unit/foe_index.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "battle/unit/unit_base.h"
#include "engine/core/time.h"

namespace sf {
namespace {

constexpr float Z_DISTANCE_MULTIPLIER_SQR = 9;
/// Past this, the units have moved so far that a new layout costs less than the longer searches.
constexpr float kMostSlack = 1;
/// Covers the rounding of the distances, so that a unit passed over is surely farther than the best.
constexpr float kRoundingMargin = 1e-3f;

}  // namespace

float WeightedDistanceSquared(const ObjectBase& a, const ObjectBase& b) {
  const float dx = a.X() - b.X();
  const float dz = a.Z() - b.Z();
  return dx * dx + Z_DISTANCE_MULTIPLIER_SQR * dz * dz;
}

FoeIndex::Nearest FoeIndex::Find(const ObjectBase& seeker, const std::vector<UnitBase*>& units) {
  if (isStale_ || laidOutInFrame_ != Time::Frame() || slack_ > kMostSlack) LayOut(units);

  Nearest found;
  unsigned bestRank = 0;
  const auto consider = [&](UnitBase& unit, unsigned rank) {
    if (!unit.IsStanding()) return;
    const float distance = WeightedDistanceSquared(seeker, unit);
    const bool isTieWon = distance == found.distanceSquared && found.unit && rank < bestRank;
    if (distance < found.distanceSquared || isTieWon) {
      found.unit = &unit;
      found.distanceSquared = distance;
      bestRank = rank;
    }
  };

  // Units at least `gap` away along x, less the way that they may have moved, can be no nearer than the best.
  const auto isBeyond = [&](float gap) {
    const float reach = gap - slack_ - kRoundingMargin;
    return reach > 0 && reach * reach > found.distanceSquared;
  };
  const auto middle = std::ranges::lower_bound(entries_, seeker.X(), {}, &Entry::x);
  for (auto entry = middle; entry != entries_.end() && !isBeyond(entry->x - seeker.X()); ++entry) {
    consider(*entry->unit, entry->rank);
  }
  for (auto entry = middle; entry != entries_.begin() && !isBeyond(seeker.X() - std::prev(entry)->x);) {
    --entry;
    consider(*entry->unit, entry->rank);
  }

  for (UnitBase* statue : statues_) {
    if (statue->IsStanding()) found.statue = statue;
  }
  unsigned rank = joinedRank_;
  for (UnitBase* unit : joined_) {
    if (unit->type != UnitType::GOAL) {
      consider(*unit, rank++);
    } else if (unit->IsStanding()) {
      found.statue = unit;
    }
  }
  return found;
}

void FoeIndex::LayOut(const std::vector<UnitBase*>& units) {
  // Units move little between two layouts. Taken in the order of the last one they are nearly sorted already, and an
  // insertion sort finishes the work with little to do. A unit's place in that order is only a hint: one that was not
  // in it goes last, and the sort puts every unit right whatever its hint.
  const auto previous = static_cast<unsigned>(entries_.size());
  const auto hint = [previous](const UnitBase& unit) { return std::min(unit.indexedSlot_, previous); };
  statues_.clear();
  joined_.clear();
  firsts_.assign(previous + 2, 0);
  for (UnitBase* unit : units) {
    if (unit->type == UnitType::GOAL) {
      statues_.push_back(unit);
    } else {
      ++firsts_[hint(*unit) + 1];
    }
  }
  std::partial_sum(firsts_.begin(), firsts_.end(), firsts_.begin());
  entries_.resize(units.size() - statues_.size());
  for (unsigned rank = 0; rank < units.size(); ++rank) {
    UnitBase& unit = *units[rank];
    if (unit.type != UnitType::GOAL) entries_[firsts_[hint(unit)]++] = {.x = unit.X(), .rank = rank, .unit = &unit};
  }
  const auto isBefore = [](const Entry& a, const Entry& b) { return a.x < b.x || (a.x == b.x && a.rank < b.rank); };
  for (size_t next = 1; next < entries_.size(); ++next) {
    const Entry entry = entries_[next];
    size_t slot = next;
    for (; slot > 0 && isBefore(entry, entries_[slot - 1]); --slot) entries_[slot] = entries_[slot - 1];
    entries_[slot] = entry;
  }

  for (unsigned slot = 0; slot < entries_.size(); ++slot) {
    UnitBase& unit = *entries_[slot].unit;
    unit.indexedSlot_ = slot;
    unit.indexedX_ = unit.X();
    unit.indexedInFrame_ = Time::Frame();
  }
  joinedRank_ = static_cast<unsigned>(units.size());
  slack_ = 0;
  laidOutInFrame_ = Time::Frame();
  isStale_ = false;
}

void FoeIndex::Joined(UnitBase& unit) {
  if (!isStale_ && laidOutInFrame_ == Time::Frame()) joined_.push_back(&unit);
}

void FoeIndex::Moved(const UnitBase& unit) {
  // Only the living are looked at, and only those of this frame's layout are passed over.
  if (unit.live && unit.indexedInFrame_ == laidOutInFrame_)
    slack_ = std::max(slack_, std::abs(unit.X() - unit.indexedX_));
}

}  // namespace sf
