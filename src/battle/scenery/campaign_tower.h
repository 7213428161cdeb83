#pragma once

#include "engine/render/sprite.h"

namespace sf {

/// The keep behind the player's statue, with the statue archers on its roof. It stands in endless battles only.
class CampaignTower : public Sprite {
 public:
  CampaignTower();
};

}  // namespace sf
