#pragma once

#include <memory>
#include <string>

namespace sf {

class BaseArcher;
class Commander;
class Goal;
class Miner;
class Row;

/// A look for a side's statue, with the bonus that it gives the side. By itself it is the plain statue, which gives
/// none.
class SkinStatueBase {
 public:
  static constexpr int kDefaultId = 1;

  /// The skin that a row of the table describes; null if no skin has the row's id.
  static std::unique_ptr<SkinStatueBase> FromRow(const Row& row);
  virtual ~SkinStatueBase() = default;

  int ID = kDefaultId;
  int goldPrice = 0;
  int shardPrice = 0;
  /// The size of the bonus; they fill the description's two placeholders.
  int stat1 = 0;
  int stat2 = 0;
  /// Text keys.
  std::string statueName;
  std::string description;
  /// A skin of the skeleton "statue".
  std::string skeletonSkinName = "tuong_main0";

  // Each is called as that part of the skin's side is set up.
  virtual void UpdateGoal(Goal&) const {}
  virtual void UpdatePlayerControl(Commander&) const {}
  virtual void UpdateEnemyControl(Commander&) const {}
  virtual void UpdateMiner(Miner&) const {}
  virtual void UpdateBaseArcher(BaseArcher&) const {}
};

}  // namespace sf
