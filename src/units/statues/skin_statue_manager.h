#pragma once

#include "engine/core/node.h"
#include "units/statues/skin_statue.h"

namespace sf {

/// The statue skins, and which of them the player owns and has equipped.
class SkinStatueManager : public Singleton<SkinStatueManager> {
 public:
  SkinStatueManager();
  /// Made on first use; it ends with the rest of the game's data.
  static SkinStatueManager* Instance();

  /// In the table's order; never empty.
  const std::vector<std::unique_ptr<SkinStatueBase>>& GetAllSkinStatue() const { return skins_; }
  /// The first skin, if none has that id.
  SkinStatueBase* GetSkinStatueByID(int id) const;
  SkinStatueBase* CURRENTSKIN() const { return GetSkinStatueByID(equipped_); }

  bool HasBought(int id) const;
  /// Stores and uploads the purchase.
  void Bought(int id);
  /// Stores the choice. The cloud learns of it with the next purchase.
  void Equip(int id);

 private:
  void LoadPlayerSkinStatue();
  void SavePlayerSkinStatue() const;

  std::vector<std::unique_ptr<SkinStatueBase>> skins_;
  int equipped_ = SkinStatueBase::kDefaultId;
  std::vector<int> bought_{SkinStatueBase::kDefaultId};
};

/// The skin whose bonus a side has in the present battle. An enemy has one only if it stands for another player.
SkinStatueBase* StatueSkinOf(bool isEnemy);

}  // namespace sf
