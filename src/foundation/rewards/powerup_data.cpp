/*
 * Builds the boosters from their table and keeps the owned counts in the store. The constructor
 * loads the rows first and the counts second, because a count has no id and finds its booster by
 * position alone. A later SetAmount on one booster goes through DataManager to store the counts of
 * all.
 */
#include "foundation/rewards/powerup_data.h"

#include "foundation/data_manager.h"
#include "foundation/language/game_language.h"
#include "foundation/storage/keys.h"
#include "foundation/storage/stored_json.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"

namespace sf {

Powerup::Powerup(const Row& row)
    : id(row.Int("Booster")),
      name(row.Text("Name")),
      description(row.Text("Description")),
      avatar(GameReward::Booster(Kind()).Icon()),
      stringSprite(row.Text("Icon")),
      price(row.Int("Price")),
      rank(row.Int("Rank")),
      duration(row.Int("Duration")) {}

std::string Powerup::LocalizedName() const { return GameLanguage::Get(Format("home_booster_{0}_name", id)); }

std::string Powerup::LocalizedDescription() const { return GameLanguage::Get(Format("home_booster_{0}", id)); }

void Powerup::SetAmount(int amount) {
  amount_ = amount;
  DataManager::Instance()->powerup_data.SavePowerUp();
}

PowerupData::PowerupData() : Powerups(LoadTable<Powerup>("PowerupData.txt")) { LoadPowerUp(); }

Powerup* PowerupData::GetData(int id) { return FindBy(Powerups, &Powerup::id, id); }

Powerup* PowerupData::GetDataInList(int position) { return ElementAt(Powerups, position); }

void PowerupData::SavePowerUp() const { StoreList(Const::POWER_UP, Powerups, &Powerup::Amount); }

void PowerupData::LoadPowerUp() {
  const std::vector<int> amounts = ReadStoredList(Const::POWER_UP, JsonInt);
  if (amounts.empty() || Powerups.empty()) return;
  // The shorter length bounds the loop, so rows beyond the stored counts keep 0, and a negative
  // count becomes 0.
  for (size_t i = 0; i < std::min(amounts.size(), Powerups.size()); ++i) Powerups[i].amount_ = std::max(0, amounts[i]);
  // Stores one count per row again: with three rows, a stored [3,-1] becomes [3,0,0].
  SavePowerUp();
}

}  // namespace sf
