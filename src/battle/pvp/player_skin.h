#pragma once

#include <vector>

#include "foundation/types/unit_types.h"
#include "foundation/util/draws.h"

namespace sf {

/// A pool of skins for opponents to draw from, each with its weight.
class PlayerSkin {
 public:
  PlayerSkin(std::initializer_list<std::pair<UnitSkin, float>> entries) {
    for (const auto& [skin, weight] : entries) {
      skins_.push_back(skin);
      weights_.push_back(weight);
    }
  }

  UnitSkin RandomSkin() const { return skins_[LoadRandomByWeight(weights_)]; }

 private:
  std::vector<UnitSkin> skins_;
  std::vector<float> weights_;
};

}  // namespace sf
