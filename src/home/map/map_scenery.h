#pragma once

#include "engine/core/node.h"

namespace sf {

/// Where a level stands on the map.
struct MapStop {
  Vec2 place;
  bool hasStatue = false;
  /// The trail to the next level, from `place`, in walking order.
  struct Footstep {
    Vec2 place;
    float degrees;
  };
  std::vector<Footstep> footsteps;
};

/// The picture of the campaign map, from assets/campaign_map.json. The small things in its seas differ at each visit.
class MapScenery : public Node {
 public:
  MapScenery();

  /// In level order.
  const std::vector<MapStop>& Stops() const { return stops_; }

 private:
  std::vector<MapStop> stops_;
};

}  // namespace sf
