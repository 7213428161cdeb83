/*
 * Holds the statue skins read from the table, together with the player's purchases and choice. The
 * constructor loads the skins first, then the stored record, and each later change is written back
 * at once. Skins are owned here and handed out as plain pointers.
 */
#include "units/statues/skin_statue_manager.h"

#include "foundation/data_manager.h"
#include "foundation/hooks.h"
#include "foundation/settings/global_setting.h"
#include "foundation/storage/keys.h"
#include "foundation/storage/stored_json.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

constexpr char EQUIP[] = "Equip";
constexpr char BOUGHT[] = "Bought";

/// The ids in one list of the stored record. Whatever else it holds is passed over, and no id means the plain statue's.
std::vector<int> StoredIds(const char* list) {
  const auto ids = ReadStoredJson(Sync::SKINSTATUE, [list](const Json& record) {
    std::vector<int> found;
    for (const Json& id : record.at(list)) {
      if (id.is_number_integer()) found.push_back(id.get<int>());
    }
    return found;
  });
  // A record that can't be used, or a list without whole numbers, gives {1}. The result is
  // therefore never empty, and front() may be called on it.
  return ids && !ids->empty() ? *ids : std::vector{SkinStatueBase::kDefaultId};
}

}  // namespace

SkinStatueManager::SkinStatueManager()
    : Singleton("SkinStatueManager"), skins_(LoadTable("SkinStatueData.txt", &SkinStatueBase::FromRow)) {
  // FromRow gives null for a row whose id has no design. Those go first, and a plain statue then
  // fills an empty list, because GetSkinStatueByID falls back on the first entry.
  std::erase(skins_, nullptr);
  if (skins_.empty()) skins_.push_back(std::make_unique<SkinStatueBase>());
  LoadPlayerSkinStatue();
}

SkinStatueManager* SkinStatueManager::Instance() {
  SkinStatueManager* existing = Singleton::Instance();
  return existing ? existing : DataManager::Instance()->Add<SkinStatueManager>();
}

SkinStatueBase* SkinStatueManager::GetSkinStatueByID(int id) const {
  const auto* found = FindBy(skins_, &SkinStatueBase::ID, id);
  return (found ? *found : skins_.front()).get();
}

bool SkinStatueManager::HasBought(int id) const { return Contains(bought_, id); }

void SkinStatueManager::Bought(int id) {
  bought_.push_back(id);
  SavePlayerSkinStatue();
  // The upload sends the string read back from the preferences, so the purchase must be saved
  // before this.
  Hooks().UpdateUserData({{Const::SKIN_STATUE_JSON, Prefs().GetString(Sync::SKINSTATUE)}});
}

void SkinStatueManager::Equip(int id) {
  equipped_ = id;
  SavePlayerSkinStatue();
}

void SkinStatueManager::LoadPlayerSkinStatue() {
  equipped_ = StoredIds(EQUIP).front();
  bought_ = StoredIds(BOUGHT);
  // Writing back at once puts any defaults that were filled in into the record.
  SavePlayerSkinStatue();
}

void SkinStatueManager::SavePlayerSkinStatue() const {
  // The single equipped id is stored as a list, so that StoredIds can read both entries alike.
  StoreJson(Sync::SKINSTATUE, {{EQUIP, Json::array({equipped_})}, {BOUGHT, bought_}});
}

// Null for an enemy outside a PVP battle, so callers must test for it. In PVP an unknown id gives
// the first skin instead.
SkinStatueBase* StatueSkinOf(bool isEnemy) {
  const SkinStatueManager& manager = *SkinStatueManager::Instance();
  if (!isEnemy) return manager.CURRENTSKIN();
  const std::optional<Player>& opponent = DataManager::Instance()->pvpOpponentData;
  const bool isPvp = opponent && GlobalSetting::Instance()->CheckMode(PLAY_MODE::PVP);
  return isPvp ? manager.GetSkinStatueByID(opponent->skinStatue) : nullptr;
}

}  // namespace sf
