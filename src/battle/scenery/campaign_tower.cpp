#include "battle/scenery/campaign_tower.h"

#include "engine/render/particles.h"

namespace sf {
namespace {

// It stands just behind depth 4, the deepest post of the archers that it carries.
constexpr Vec2 kFoot{-21.5f, -2.04f};
constexpr int kOrder = 595;
constexpr Vec2 kBraziers[] = {{-1.4f, 1.85f}, {1.4f, 1.85f}};

}  // namespace

CampaignTower::CampaignTower() : Sprite("field/tower", kOrder) {
  position = kFoot;
  for (const Vec2& brazier : kBraziers) Add<Particles>("fx/fire")->position = brazier;
}

}  // namespace sf
