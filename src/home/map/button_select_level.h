#pragma once

#include "home/map/map_scenery.h"

namespace sf {

class Sprite;

/// Not yet reached, passed, the one to play next, or the last one while it is not yet reached.
enum class TypeButton { None, Won, Playing, End };

/// The state of the node at an index, when so many of the map's levels are won.
TypeButton TypeOfNode(int id, int highestLevel, int nodeCount);

/// One level on the campaign map: its number, its flag, its stars, and the footsteps that lead on from it.
class ButtonSelectLevel : public Node {
 public:
  ButtonSelectLevel(int levelIndex, TypeButton type, const MapStop& stop);

  /// Whether the map's lock applies to it. The others never take a press.
  bool IsReached() const { return typeButton == TypeButton::Won || typeButton == TypeButton::Playing; }
  /// Darkens the flag pole.
  void SetPressed(bool pressed);
  /// Hides its footsteps, and lets them appear one by one.
  Task ShowStepWalk();

  const int id;
  const TypeButton typeButton;
  bool canClick = false;

 private:
  void AddFootsteps(const MapStop& stop);
  void AddStatue(bool hasFallen);
  void AddSwords();
  void AddStars(bool isWon);

  Node* const steps_ = Add("Footsteps");
  Handle<Sprite> flagPole_;
};

}  // namespace sf
