#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/format.h"
#include "engine/core/node.h"
#include "foundation/types/unit_types.h"

namespace sf {

/// A language that the player can choose.
struct LanguageAsset {
  /// Its column in the language tables.
  std::string_view lang_code;
  /// What it calls itself.
  std::string_view name;
  /// The device language that starts in it.
  std::string_view deviceLanguage;
};

/// The first is the default.
inline constexpr std::array<LanguageAsset, 5> kLanguages{{{"EN", "English", "en"},
                                                          {"ID", "Bahasa Indonesia", "id"},
                                                          {"BR", "Português", "pt"},
                                                          {"MX", "Español", "es"},
                                                          {"VI", "Tiếng Việt", "vi"}}};

/// Every text that the player reads, by key. All tables in data/language/ are loaded, one for each feature; of two rows
/// with one key, the first in file-name order holds.
class GameLanguage : public Singleton<GameLanguage> {
 public:
  /// Starts in the stored language, else the device's, else the default.
  GameLanguage();

  /// The text in the current language. A missing key is reported and gives "empty!!".
  static std::string Get(std::string_view key);
  /// The same, with its numbered placeholders filled in.
  template <class First, class... Rest>
  static std::string Get(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Get(key), first, rest...);
  }
  static bool Has(std::string_view key);

  /// Such as "Archer", or "Ice Archer" with a skin.
  static std::string LocalizeUnitName(UnitSkin skin, UnitType type);

  /// Applies and stores a code of kLanguages; any other changes nothing.
  void SetLanguage(std::string_view lang_code);
  const LanguageAsset& Current() const { return *current_; }
  std::string CurrLangCode() const { return std::string(current_->lang_code); }

  /// The language has been set: labels read their keys again.
  Signal<> evtChangeFont;

 private:
  using Texts = std::array<std::string, kLanguages.size()>;

  std::map<std::string, Texts, std::less<>> texts_;
  const LanguageAsset* current_ = kLanguages.data();
};

}  // namespace sf
