#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace sf {

class ObjectBase;
class UnitBase;

/// The distance by which units choose whom to fight, squared, with depth counted three times.
float WeightedDistanceSquared(const ObjectBase& a, const ObjectBase& b);

/// One side's units in order of x, so that a unit that looks for the nearest of them looks only at those near it. It
/// is laid out anew at the first search of each frame. Units that join later in the frame are looked at one by one;
/// those that fall are passed over; and as the others move, the distance that they may have gone widens every search.
class FoeIndex {
 public:
  struct Nearest {
    /// The standing unit, not a statue, nearest to the seeker; of equals, the earliest in the side's list.
    UnitBase* unit = nullptr;
    float distanceSquared = std::numeric_limits<float>::max();
    /// The last standing statue in the side's list.
    UnitBase* statue = nullptr;
  };

  /// `units` is the list of the side that the index holds.
  Nearest Find(const ObjectBase& seeker, const std::vector<UnitBase*>& units);

  /// Each one right after it happens: a unit is put at the end of the side's list, or a unit of the side moves. The
  /// unit calls them itself, Moved from UnitBase::SetGround, through which every move goes.
  void Joined(UnitBase& unit);
  void Moved(const UnitBase& unit);
  /// A unit leaves the side for a new life, in the frame in which the index took it in.
  void Forget() { isStale_ = true; }

 private:
  struct Entry {
    float x;
    /// The place in the side's list when the index was laid out.
    unsigned rank;
    UnitBase* unit;
  };

  void LayOut(const std::vector<UnitBase*>& units);

  /// Sorted by x, and by rank among equals.
  std::vector<Entry> entries_;
  /// In the order of the side's list.
  std::vector<UnitBase*> statues_;
  /// Those that joined since the layout, in the order of the side's list.
  std::vector<UnitBase*> joined_;
  unsigned joinedRank_ = 0;
  /// Where the units of each place in the last layout start in the next; kept to spare an allocation a frame.
  std::vector<unsigned> firsts_;
  /// How far any unit of the layout has moved along x since.
  float slack_ = 0;
  int64_t laidOutInFrame_ = -1;
  bool isStale_ = true;
};

}  // namespace sf
