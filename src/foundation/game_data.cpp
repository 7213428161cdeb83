#include "foundation/game_data.h"

#include "engine/core/engine.h"

namespace sf {
namespace {

/// The parent of the data managers. Each reads its data as it is made, and may use the ones before it.
class GameData : public Singleton<GameData> {
 public:
  GameData() : Singleton("GameData") {
    Add<GlobalSetting>();
    Add<AppConfig>();
    Add<SettingData>();
    Add<GameLanguage>();
    Add<PlayerData>();
    Add<UnitUpgrade>();
    Add<DataManager>();
    Add<DailyChallengesDataManager>();
    Add<Achievement>();
  }
};

}  // namespace

void LoadGameData() {
  if (GameData* old = GameData::Instance()) old->Destroy();
  Persistent().Add<GameData>();
}

}  // namespace sf
