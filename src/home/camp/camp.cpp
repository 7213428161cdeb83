#include "home/camp/camp.h"

#include "battle/scenery/background.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/widget.h"
#include "foundation/game_data.h"
#include "home/camp/figure_showcase.h"
#include "home/camp/guest.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

constexpr int kMeadowTheme = 0;
/// How far the meadow's clouds drift before they come round again.
constexpr float kSkyReach = 20;
/// Keeps the windmill from behind the tents and the buttons.
constexpr float kMeadowShift = -6.8f;
constexpr float kSoldierScale = 0.3f;
/// Visitors come and go beyond the edges of the usual screens.
constexpr float kRoadEnd = 12.5f;

struct Prop {
  const char* image;
  Vec2 place;
};

constexpr Prop kProps[] = {
    {"camp/palisade", {-10.2f, -0.5f}},    {"camp/palisade", {-5.1f, -0.5f}}, {"camp/palisade", {0, -0.5f}},
    {"camp/palisade", {5.1f, -0.5f}},      {"camp/palisade", {10.2f, -0.5f}}, {"camp/watchtower", {6.3f, -0.62f}},
    {"camp/great_tent", {-3.9f, -0.85f}},  {"camp/tent", {3.5f, -0.8f}},      {"camp/tent", {-8.3f, -0.9f}},
    {"camp/tent", {9.6f, -0.85f}},         {"camp/banner", {-1.55f, -0.7f}},  {"camp/banner", {1.55f, -0.7f}},
    {"camp/weapon_rack", {-6.3f, -1.05f}}, {"camp/supplies", {5.2f, -1.1f}},  {"camp/cauldron", {-3.1f, -2.5f}},
    {"camp/target", {-8.7f, -2.5f}},       {"camp/dummy", {2.75f, -2.6f}},    {"camp/supplies", {-11.2f, -2.6f}},
};

struct Soldier {
  UnitType type;
  const char* animation;
  Vec2 place;
  /// Negative faces left.
  float size;
};

constexpr Soldier kSoldiers[] = {
    {UnitType::MINER, "Miner/mine", {-0.35f, -2.85f}, -1}, {UnitType::SWORD, "Swordman/atk1", {1.45f, -2.62f}, 1},
    {UnitType::ARCHER, "Archer/atk", {-6.2f, -2.55f}, -1}, {UnitType::SPEAR, "Spearman/defend_idle", {-2.3f, -1.2f}, 1},
    {UnitType::MAGE, "Mage/idle", {2.2f, -1.25f}, -1},     {UnitType::GIANT, "Chung/idle", {7.9f, -1.15f}, -1.7f},
};

/// Stands a node on the ground, in front of whatever is further up.
void Stand(Node* node, Vec2 place) {
  node->position = place;
  node->order = static_cast<int>(-place.y * kPixelsPerUnit);
}

void AddGuest(Node& camp, Vec2 home, Guest::CharacterType character, float left, float right) {
  Node* beat = camp.Add();
  Stand(beat, home);
  beat->Add<Guest>(character, left, right);
}

}  // namespace

Camp::Camp() {
  Add<Camera>();
  Add<Background>(kSkyReach)->position.x = kMeadowShift;
  Background::SetTheme(kMeadowTheme);
  for (const Prop& prop : kProps) Stand(Add<Sprite>(prop.image), prop.place);
  Stand(Add<Particles>("fx/fire"), {-3.1f, -2.52f});

  auto* statue = Add<FigureShowcase>("statue", std::vector<std::string>{"tuong_main3"}, "idle", kPlayerTint);
  statue->scale = {-0.8f, 0.8f};
  Stand(statue, {0, -1.05f});
  Sprite* gold = Add<Sprite>("field/gold_pile");
  gold->scale = Vec2(0.5f);
  Stand(gold, {-1.4f, -2.8f});

  for (const Soldier& soldier : kSoldiers) {
    if (!DataManager::Instance()->Character(soldier.type).IsUnlocked()) continue;
    const UnitSkin skin = UnitUpgrade::Instance()->GetEquipSkinOf(soldier.type);
    auto* figure = Add<FigureShowcase>(soldier.type, skin, soldier.animation);
    figure->scale = Vec2(soldier.size, std::abs(soldier.size)) * kSoldierScale;
    Stand(figure, soldier.place);
  }

  AddGuest(*this, {-4.35f, -2.4f}, Guest::CharacterType::Chef, -0.7f, 0.2f);
  AddGuest(*this, {4.3f, -1.4f}, Guest::CharacterType::Engineer, -1.2f, 1.8f);
  AddGuest(*this, {0, -1.75f}, Guest::CharacterType::Guest, -kRoadEnd, kRoadEnd);
  AddGuest(*this, {0, -2}, Guest::CharacterType::Guest, -kRoadEnd, kRoadEnd);
}

// A world unit is a hundred pixels of the interface on every screen, so the camp keeps its place among the buttons.
void Camp::LateUpdate() { Camera::Instance()->halfHeight = CanvasSize().y / kPixelsPerUnit / 2; }

}  // namespace sf
