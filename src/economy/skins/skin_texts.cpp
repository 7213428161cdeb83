/*
 * Builds the rich texts of the skins screen from the game data and the current language. GetInfo
 * gathers three numbers for each stat (the present value, the worn skin's part in it and the
 * previewed skin's part) and lets SkinnedStat turn them into a bracketed bonus or an arrow. The
 * stat texts put one stat on a line, in the order in which the screen lays out its icons, so lines
 * and icons have to change together.
 */
#include "economy/skins/skin_texts.h"

#include "foundation/game_data.h"
#include "units/statues/skin_statue.h"

namespace sf {
namespace {

std::string Green(std::string_view text) { return Format("<color=#17FF00>{0}</color>", text); }
std::string Red(std::string_view text) { return Format("<color=#DE0000>{0}</color>", text); }
std::string Stat(std::string_view key, const auto& value) { return Format("{0}: {1}", GameLanguage::Get(key), value); }

/// One stat of a unit, with the part that each of two skins has in it.
struct SkinnedStat {
  // The present value, with wornShare already in it; Preview subtracts that share to get the bare
  // stat.
  float value;
  float wornShare;
  float previewedShare;
  /// 1 if more is better, -1 if less is.
  int sense;

  /// Green if the previewed skin helps at all; red if it only takes the worn one's help away.
  std::string Preview(std::string_view arrow) const {
    // With a value of 120 and a worn share of 20, the bare stat is 100. A previewed share of 30
    // gives a green 130; a share of 0 gives a red 100. If the worn share is 0 too, nothing is lost
    // and the text is empty.
    const int bare = RoundToInt(value - wornShare);
    if (previewedShare * sense > 0) return Green(Format(arrow, RoundToInt(previewedShare + value - wornShare)));
    return bare * sense < RoundToInt(value) * sense ? Red(Format(arrow, bare)) : "";
  }

  // A share of 20 in health reads +20. A price share of -10 brings its own sign, so no plus is put
  // before it.
  std::string Bonus(std::string_view brackets) const {
    if (wornShare * sense <= 0) return "";
    return Format(brackets, Green(Format(sense > 0 ? "+{0}" : "{0}", RoundToInt(wornShare))));
  }
};

// skinShare decides whether there are brackets, and shownShare is what they hold. The text ends
// its own line.
std::string MinionLine(std::string_view key, float value, float skinShare, float shownShare) {
  return Stat(key, value) + (skinShare > 0 ? Format(" ({0})\n", Green(Format("+{0:0.0}", shownShare))) : "\n");
}

}  // namespace

std::string SkinTitle(UnitType unit, UnitSkin skin) {
  // Depends on the order of the enum: skins before DRAGON have a full name for each unit, while
  // the later ones join the unit's name and the skin's.
  if (skin < UnitSkin::DRAGON) return GameLanguage::LocalizeUnitName(skin, unit);
  return GameLanguage::Get("home_" + ToLower(NameOf(unit))) + " " +
         GameLanguage::Get("skin_name_" + ToLower(NameOf(skin)));
}

std::string SkinPriceText(const SkinProperty& row) {
  // Sprite 1 stands beside a price in gems, sprite 0 beside one in gold.
  return Format("{0} <sprite={1}>", row.price, row.gemUnlock ? 1 : 0);
}

std::string StatuePriceText(const SkinStatueBase& skin) {
  return Format("{0} <sprite=0>\n{1}  <sprite=19>", skin.goldPrice, skin.shardPrice);
}

std::string GetInfo(UnitType unit, UnitSkin skin, bool owned) {
  const Character& record = DataManager::Instance()->Character(unit);
  const SkinProperty& row = DataManager::Instance()->SKIN().GetSkinProperty(skin);
  // Turns the skin's percentage into points of the stat: 15 percent of a base of 200 is 30.
  const auto share = [&](TalentEffect effect, float base) { return row.Percent(effect) * base / 100; };
  const SkinnedStat health{record.FinalHP(), record.HpSkin(), share(TalentEffect::HP, record.HpForCalculate()), 1};
  const SkinnedStat attack{record.FinalDamage(), record.DamageSkin(),
                           share(TalentEffect::ATK, record.DamageForCaculate()), 1};
  const SkinnedStat price{static_cast<float>(record.Price()), record.Price_Skin(),
                          share(TalentEffect::TRAINCOST, static_cast<float>(record.price)), -1};

  std::string text = Stat("unit_stats_hp", RoundToInt(health.value)) + " ";
  text += (owned ? health.Bonus("({0})") : health.Preview("> {0}")) + "\n";
  text += Stat(unit == UnitType::MINER ? "unit_stats_mining_speed" : "unit_stats_atk_damage", RoundToInt(attack.value));
  text += (owned ? attack.Bonus(" ({0})") : attack.Preview(" > {0}")) + "\n";
  text += Stat("unit_stats_price", record.Price());
  // The one way out without a closing line break. The price is the last line, so a reader that
  // splits the text still finds three.
  if (owned && price.wornShare < 0) return text + price.Bonus(" ({0})");
  return text + (owned ? "" : price.Preview(" > {0}")) + "\n";
}

std::string GetMinionInfo() {
  const Character& minion = DataManager::Instance()->Character(UnitType::MINION);
  // Health shows its share without the fraction, attack with it: a share of 12.7 reads +12.0 for
  // health and +12.7 for attack.
  return MinionLine("unit_stats_minion_hp", minion.FinalHP(), minion.HpSkin(), std::trunc(minion.HpSkin())) +
         MinionLine("unit_stats_minion_atk_damage", minion.FinalDamage(), minion.DamageSkin(), minion.DamageSkin());
}

std::string GetStatueStat() {
  const Statue statue = DataManager::Instance()->Statue();
  // The statue's archers are a unit type of their own, so their damage comes from that record and
  // not from the statue.
  const float archerDamage = DataManager::Instance()->Character(UnitType::BASE_ARCHER).FinalDamage();
  return Format("{0}\n{1}\n{2} {3}", Stat("unit_stats_hp", statue.HP()),
                Stat("unit_stats_statue_archer_atk_damage", RoundToInt(archerDamage)),
                Stat("unit_stats_bonus_gold", statue.GoldPerSec()), GameLanguage::Get("unit_stats_gold_per_second"));
}

}  // namespace sf
