/*
 * Loads the texts of every language into one map at construction, picks the starting language and
 * then answers lookups by key. Labels reach it through the Translations service, which is given
 * the lookup function here. A change of language moves one pointer into kLanguages, stores the
 * code, raises the revision and fires the signal; no table is loaded again.
 */
#include "foundation/language/game_language.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/ui/label.h"
#include "foundation/tables/table.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

constexpr char kLanguageKey[] = "SETTING_LANG";

// The texts are put in the order of kLanguages, because Get uses a language's position there as
// the index.
auto ReadTexts(const Row& row) {
  std::array<std::string, kLanguages.size()> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = row.Text(kLanguages[i].lang_code);
  return std::pair(row.Text("KEY"), std::move(texts));
}

const LanguageAsset& StartingLanguage() {
  // A stored code that matches no language is passed over, and the device's language is tried
  // next.
  if (const auto* stored = FindBy(kLanguages, &LanguageAsset::lang_code, Prefs().GetString(kLanguageKey))) {
    return *stored;
  }
  const std::string& deviceLanguage = Service<Device>().language;
  Log::Info("System Language: {}", deviceLanguage);
  const auto* spoken = FindBy(kLanguages, &LanguageAsset::deviceLanguage, deviceLanguage);
  return spoken ? *spoken : kLanguages.front();
}

}  // namespace

GameLanguage::GameLanguage() : Singleton("GameLanguage") {
  for (const std::string& feature : ListResources("data/language", ".txt")) {
    // insert leaves an existing key alone, which is what makes the first file win.
    for (auto& entry : LoadTable("language/" + feature + ".txt", ReadTexts)) texts_.insert(std::move(entry));
  }
  Service<Translations>().lookUp = [](std::string_view key) { return Get(key); };
  // This also stores the choice, so a language taken from the device at the first start holds at
  // later starts, even if the device's language changes.
  SetLanguage(StartingLanguage().lang_code);
}

std::string GameLanguage::Get(std::string_view key) {
  if (const GameLanguage* language = Instance()) {
    const auto found = language->texts_.find(key);
    // The distance from the start of kLanguages is the text's index: "BR" is the third entry and
    // reads index 2.
    if (found != language->texts_.end()) return found->second[language->current_ - kLanguages.data()];
  }
  ReportMissing("text", key);
  return "empty!!";
}

bool GameLanguage::Has(std::string_view key) { return Instance() && Instance()->texts_.contains(key); }

std::string GameLanguage::LocalizeUnitName(UnitSkin skin, UnitType type) {
  // The skin is passed in both cases; the pattern without {1} leaves it out.
  return Get(ToLower(Format(skin == UnitSkin::NONE ? "home_{0}" : "home_{0}_{1}", NameOf(type), NameOf(skin))));
}

void GameLanguage::SetLanguage(std::string_view lang_code) {
  const LanguageAsset* language = FindBy(kLanguages, &LanguageAsset::lang_code, lang_code);
  if (!language) return;
  current_ = language;
  Prefs().SetString(kLanguageKey, CurrLangCode());
  // The revision goes up before the signal, so listeners already see the new number.
  ++Service<Translations>().revision;
  evtChangeFont();
}

}  // namespace sf
