#pragma once

#include <optional>

#include "engine/core/node.h"
#include "foundation/army/character_data.h"
#include "foundation/army/player.h"
#include "foundation/army/skin_data.h"
#include "foundation/army/talent_table.h"
#include "foundation/levels/campaign_data.h"
#include "foundation/rewards/powerup_data.h"

namespace sf {

/// The hub of the game's tables: it owns them and hands out their records.
class DataManager : public Singleton<DataManager> {
 public:
  DataManager();

  /// The campaign level at an index, or the nearest one; null only if the table is empty. There is one difficulty.
  sf::Level* Level(int index) { return campaign_data.GetLevel(index); }
  const sf::Character& Character(UnitType type) const { return character_data->GetData(type); }
  sf::Statue Statue() const { return character_data->Statue(); }

  /// Null for an id, or a position, that the table lacks.
  sf::Powerup* Powerup(int id) { return powerup_data.GetData(id); }
  sf::Powerup* Powerup(PowerupName name) { return Powerup(ToInt(name)); }
  sf::Powerup* PowerupInList(int position) { return powerup_data.GetDataInList(position); }

  /// Null for an empty or locked slot's value, and for whatever else the table lacks.
  const TalentData* talentDatabyID(int id) const { return talent_data.GetTalentDataByID(id); }
  const TalentData* talentDatabyIndexType(UnitType type, int index) const {
    return talent_data.GetTalentDatabyIndexType(type, index);
  }
  int talentSourceIndex(const TalentData& talent) const { return talent_data.GetSourceIndex(talent); }

  SkinData& SKIN() { return skin_data; }

  // In the order they load: the campaign's unlock list needs the characters.
  CharacterData* const character_data;
  TalentGSheet talent_data;
  SkinData skin_data;
  PowerupData powerup_data;
  CampaignData campaign_data;

  /// The opponent of the coming or running PvP battle, set by the opponent generator. Enemy stats are read from it.
  std::optional<Player> pvpOpponentData;
};

}  // namespace sf
