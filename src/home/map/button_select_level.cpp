/*
 * Works out the state of each campaign node and builds its look from it. TypeOfNode turns the
 * count of won levels into a type, which SelecLevelManager passes to the constructor. The
 * constructor weighs that type against the saved progress to choose the pole, flag, statue, swords
 * and stars, since the last level can be both won and Playing. Later only the pole's colour,
 * through SetPressed, and the footsteps, through ShowStepWalk, change here.
 */
#include "home/map/button_select_level.h"

#include "engine/render/collider.h"
#include "engine/render/sprite.h"
#include "foundation/game_data.h"
#include "foundation/kit/palette.h"
#include "home/camp/figure_showcase.h"
#include "home/map/campaign_progress.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

constexpr Color kGreyed = Color::Hex(0x9a96a8);
const Rect kTouchArea{{-0.85f, -0.7f}, {0.85f, 1.1f}};
const Vec2 kPoleFoot{0.72f, 0.12f};

constexpr float kWalkDelay = 1;
/// After a first win, the star flies first.
constexpr float kWalkDelayAfterWin = 3.5f;

// The time for the whole trail, not for one step: 4 steps take 0.5 s, 8 take 1 s, and 10 or more
// take 1.5 s.
float WalkSeconds(size_t steps) { return steps < 5 ? 0.5f : steps < 10 ? 1 : 1.5f; }

Sprite* AddPicture(Node& parent, Image image, Vec2 place, float size = 1) {
  Sprite* sprite = parent.Add<Sprite>(image);
  sprite->position = place;
  sprite->scale = Vec2(size);
  return sprite;
}

}  // namespace

// The Playing test comes first, so that it wins over End on the last node. With 10 nodes and 3
// wins, 0 to 2 are Won, 3 is Playing, 4 to 8 are None and 9 is End. With 10 wins the clamp gives
// 9, which stays Playing. nodeCount must be at least 1, or the clamp's bounds cross.
TypeButton TypeOfNode(int id, int highestLevel, int nodeCount) {
  const int last = nodeCount - 1;
  if (id == std::clamp(highestLevel, 0, last)) return TypeButton::Playing;
  if (id == last) return TypeButton::End;
  return id < highestLevel ? TypeButton::Won : TypeButton::None;
}

ButtonSelectLevel::ButtonSelectLevel(int levelIndex, TypeButton type, const MapStop& stop)
    : Node(Format("level_{0}", levelIndex + 1)), id(levelIndex), typeButton(type) {
  position = stop.place;
  order = 2;
  Add<Collider>(kTouchArea);
  AddFootsteps(stop);

  // The last node stays the one to play when it has been won, too.
  const bool isWon = id < PlayerData::Instance()->HighestLevel();
  // Covers the unwon Playing node and the End node, which get the red pole and the swords.
  const bool isContested = !isWon && type != TypeButton::None;
  if (type == TypeButton::Playing) {
    AddPicture(*this, "map/halo", {})->ScaleTo(1.2f, 0.8f, Ease::InOutSine).Loops(kForever, LoopMode::Yoyo);
  }
  if (stop.hasStatue) AddStatue(isWon);
  flagPole_ = AddPicture(*this, isContested ? "map/pole_red" : "map/pole", kPoleFoot);
  // Needs flagPole_, so it follows the line that sets it. Nodes of type None stay greyed, as only
  // reached nodes are ever pressed and released.
  SetPressed(type == TypeButton::None);
  if (isWon) AddPicture(*this, "map/flag", kPoleFoot);
  AddPicture(*this, isWon ? "map/node_won" : IsReached() ? "map/node_next" : "map/node_locked", {});

  TextStyle number = kOutlinedStyle;
  number.size = 58;
  Add<WorldText>(number, std::to_string(id + 1))->position = {0, 0.06f};
  if (isContested || (stop.hasStatue && !isWon)) AddSwords();
  if (IsReached()) AddStars(isWon);
}

void ButtonSelectLevel::SetPressed(bool pressed) { flagPole_->color = pressed ? kGreyed : kWhite; }

Task ButtonSelectLevel::ShowStepWalk() {
  const std::vector<Node*> steps = steps_->Children();
  for (Node* step : steps) step->SetActive(false);
  co_await Seconds(PlayerData::Instance()->isNewLevel ? kWalkDelayAfterWin : kWalkDelay);
  for (Node* step : steps) {
    // Splits the total evenly: 8 steps share 1 s, so one appears every 0.125 s. Without steps the
    // loop does not run, and nothing is divided by zero.
    co_await Seconds(WalkSeconds(steps.size()) / static_cast<float>(steps.size()));
    step->SetActive(true);
  }
}

void ButtonSelectLevel::AddFootsteps(const MapStop& stop) {
  steps_->order = -1;
  steps_->SetActive(typeButton == TypeButton::Won);
  for (const MapStop::Footstep& step : stop.footsteps) {
    AddPicture(*steps_, "map/footstep", step.place)->rotation = step.degrees;
  }
}

void ButtonSelectLevel::AddStatue(bool hasFallen) {
  const std::vector skin{DataManager::Instance()->Level(id)->enemy_statue};
  auto* statue = Add<FigureShowcase>("statue", skin, "idle", kEnemyTint);
  statue->position = {-0.78f, 0.42f};
  statue->scale = Vec2(0.3f);
  if (!hasFallen) return;
  statue->Play("collapse");
  // Jumps to the end of the collapse, so that a beaten statue already lies there when the map
  // opens.
  statue->SetTrackTime(statue->Duration("collapse"));
}

void ButtonSelectLevel::AddSwords() {
  const bool isNext = typeButton == TypeButton::Playing;
  Sprite* swords = AddPicture(*this, "icons/swords", {0, isNext ? 1.05f : 0.85f}, isNext ? 0.8f : 0.5f);
  if (isNext) swords->MoveBy({0, 0.18f}, 0.55f, Ease::InOutSine).Loops(kForever, LoopMode::Yoyo);
}

void ButtonSelectLevel::AddStars(bool isWon) {
  const auto add = [this](bool isEarned, Vec2 place, float size) {
    AddPicture(*this, isEarned ? "icons/star" : "icons/star_empty", place, size)->name = isEarned ? "star" : "no_star";
  };
  add(HasPassKey(id, 1), {-0.46f, -0.52f}, 0.3f);
  add(HasPassKey(id, 2), {0.46f, -0.52f}, 0.3f);
  // The large middle star follows the count of won levels, while the two small ones follow the
  // pass keys of difficulties 1 and 2.
  add(isWon, {0, -0.58f}, 0.48f);
}

}  // namespace sf
