/*
 * Checks the statue skins from the stored record to their effect in battle. The record is a piece
 * of JSON with the skin equipped and the skins bought; loading repairs it and writes it back, and
 * buying or equipping changes it. The last test measures the same quantity with the default skin
 * and with another, and compares the difference with the figures of that skin.
 */
#include "engine/platform/store.h"
#include "foundation/hooks.h"
#include "support/battle_test.h"
#include "units/statues/skin_statue_manager.h"

namespace sf {
namespace {

class StatueSkins : public BattleTest {
 protected:
  static SkinStatueManager& Wardrobe() { return *SkinStatueManager::Instance(); }
};

TEST_F(StatueSkins, ADamagedRecordIsCompletedAndKeepsWhatIsValid) {
  constexpr char kFresh[] = R"({"Equip":[1],"Bought":[1]})";
  // Stored text, the text expected after loading, and the skin then worn. Unreadable records
  // become a fresh one, and an entry of the wrong type is dropped while its neighbours stay. In
  // the last case the equipped 3 was not bought: the record keeps it, but skin 1 is worn.
  const std::tuple<std::string, std::string, int> kCases[]{
      {"", kFresh, 1},
      {"0", kFresh, 1},
      {"{oops", kFresh, 1},
      {R"({"Bought":[1,8]})", R"({"Equip":[1],"Bought":[1,8]})", 1},
      {R"({"Equip":[],"Bought":[1,"x",9]})", R"({"Equip":[1],"Bought":[1,9]})", 1},
      {R"({"Equip":[8],"Bought":[1,8]})", R"({"Equip":[8],"Bought":[1,8]})", 8},
      {R"({"Equip":[3],"Bought":[1]})", R"({"Equip":[3],"Bought":[1]})", 1}};
  for (const auto& [stored, completed, worn] : kCases) {
    // The text has to be in place before the load, which reads it and stores the completed form.
    Prefs().SetString(Sync::SKINSTATUE, stored);
    LoadGameData();
    EXPECT_EQ(Wardrobe().CURRENTSKIN()->ID, worn) << stored;
    EXPECT_EQ(Prefs().GetString(Sync::SKINSTATUE), completed);
  }
}

TEST_F(StatueSkins, APurchaseIsUploadedButEquippingIsNot) {
  std::vector<std::string> uploads;
  Hooks().UpdateUserData.Connect(&Scene(),
                                 [&](const CloudValues& sent) { uploads.push_back(sent.at("SKIN_STATUE_JSON")); });
  Wardrobe().Bought(8);
  Wardrobe().Equip(8);
  // The single upload still shows 1 as equipped, because it was sent by the purchase before the
  // change; the local record has both.
  EXPECT_EQ(uploads, std::vector<std::string>{R"({"Equip":[1],"Bought":[1,8]})"});
  EXPECT_EQ(Prefs().GetString(Sync::SKINSTATUE), R"({"Equip":[8],"Bought":[1,8]})");
}

TEST_F(StatueSkins, EachGivesItsBonusInBattle) {
  const auto gold = [] { return Side(kPlayer).commander->Gold(); };
  struct Case {
    int id;
    // How often the second figure is paid out while measuring. Skin 8 pays it twice in 10.5
    // seconds, on top of the first figure.
    int stat2Payments;
    std::function<float()> measure;
  };
  const Case kCases[]{{2, 0,
                       [&] {
                         State().EvtCounttime.Disconnect(Side(kPlayer).goal);
                         const float before = gold();
                         Put(UnitType::MINER, kPlayer, -5);
                         RunUntil([&] { return gold() > before; }, 40);
                         return gold() - before;
                       }},
                      {4, 0, [] { return Side(kPlayer).baseArchers[0]->attackRange; }},
                      {8, 2,
                       [&] {
                         // With the statue's regular income stopped, the gold that differs comes
                         // from the skin.
                         State().EvtCounttime.Disconnect(Side(kPlayer).goal);
                         RunFor(10.5f);
                         return gold();
                       }},
                      {9, 0, [] { return Side(kPlayer).commander->MAX_NUMBER_OF_UNIT; }},
                      {10, 0, [] { return Side(kPlayer).UnitsOf(UnitType::MINER).size(); }}};
  for (const Case& c : kCases) {
    const auto measureWith = [&](int id) {
      // Equipped before the arena starts, so that the battle is set up with the skin in place.
      Wardrobe().Equip(id);
      StartArena();
      return c.measure();
    };
    const float plain = measureWith(SkinStatueBase::kDefaultId);
    const SkinStatueBase& skin = *Wardrobe().GetSkinStatueByID(c.id);
    // With a bonus of zero, a skin that did nothing would pass the comparison below.
    EXPECT_GT(skin.stat1, 0);
    EXPECT_FLOAT_EQ(measureWith(c.id) - plain, skin.stat1 + c.stat2Payments * skin.stat2) << c.id;
  }
}

}  // namespace
}  // namespace sf
