/*
 * Translates between the device's store and the cloud save, with one table pairing the key names
 * for both directions. LocalValues reads the store and profile as text for an upload, and
 * DownloadKeys lists what a restore asks for. PlanRestore turns the reply into a complete set of
 * changes without touching the store, and gives nothing if a part is unusable. Apply then carries
 * out such a plan, so a bad download leaves the store as it was.
 */
#include "online/account/cloud_save.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "foundation/game_data.h"
#include "foundation/util/lists.h"
#include "online/account/key_ownership.h"
#include "online/account/progress_blob.h"

namespace sf {
namespace {

enum class Form { Integer, Text, Json };

/// A key of the cloud save that is a copy of a stored one.
struct MirroredKey {
  std::string_view cloud;
  std::string_view stored;
  Form form;
  /// Restored when the cloud has nothing; if this is empty, the key is as if never stored.
  std::string_view fallback;
};

constexpr char kLimitedPackKey[] = "BOUGHT_PACK_1";
constexpr int kLimitedPackGoldRate = 2;

// An Integer row needs a fallback that parses as a number, because LocalValue unwraps it
// unchecked. A new row takes part in upload lookup, download and restore alike.
constexpr MirroredKey kMirroredKeys[] = {
    {Const::HIGHEST_LEVEL, "highest_level", Form::Integer, "0"},
    {Const::HIGHEST_ENDLESS_LEVEL, "highest_endless_level", Form::Integer, "0"},
    {Const::TECHNOLOGY, Const::TECHNOLOGY, Form::Json, ""},
    {Const::TECHNOLOGY_COUNT, "amount_upgrade_technology", Form::Integer, "0"},
    {Const::GEM, "key_gem", Form::Integer, "0"},
    {Const::GOLD, "key_gold", Form::Integer, "0"},
    {Const::SHARD, "key_shard", Form::Integer, "0"},
    {Const::ACHIEVEMENT_JSON, Const::ACHIEVEMENT, Form::Json, ""},
    {Const::UNIT_SKIN, UnitUpgrade::KEY_SKIN, Form::Text, "0_0_0_0_0_0_0"},
    {Const::UNIT_LEVEL, UnitUpgrade::KEY_UNIT_UPGRADE, Form::Text, "0_0_0_0_0_0_0_0"},
    {Const::UNIT_TALENT, UnitUpgrade::KEY_UNIT_TALENT, Form::Text,
     "0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1"},
    {Const::STATUE_LEVEL, UnitUpgrade::KEY_STATUE_UPGRADE, Form::Text, "0"},
    {Const::SKIN_STATUE_JSON, Sync::SKINSTATUE, Form::Json, ""},
    {Const::INTER_AD_COUNT, Const::INTER_AD_COUNT, Form::Integer, "0"},
    {Const::REMOVE_ADS, Const::SHOW_AD, Form::Integer, "1"},
    {Const::SKIN_UNIT_JSON, Sync::SKINUNIT, Form::Json, ""},
    {Const::BOOSTER_JSON, Const::POWER_UP, Form::Json, "[0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
    {Const::LIMITED_PACK, kLimitedPackKey, Form::Integer, "0"},
    {Const::STARTER_PACK, "BOUGHT_PACK_2", Form::Integer, "0"},
    {Const::STAR_COUNT, "STAR_LEVEL_COUNT", Form::Integer, "0"},
    {Const::RANK_POINT, Const::RANK_POINT, Form::Integer, "0"},
    {Const::SYNC_PROGRESS_JSON, Sync::DATA, Form::Json, ""},
    {Const::TIME_PROGRESS_JSON, Sync::TIMEDATA, Form::Json, ""},
};

std::string LocalValue(std::string_view cloudKey) {
  const PlayerData& profile = *PlayerData::Instance();
  if (cloudKey == Const::POWER_SCORE) return ToText(profile.POWER());
  // Answered before the table is searched; its row there still serves the restore.
  if (cloudKey == Const::HIGHEST_LEVEL) return ToText(profile.HighestLevel());  // The oldest saves do not store it.
  // Stored as an integer but not in the table, so the text lookup below would not fit it.
  if (cloudKey == Const::REWARD_VIDEO_COUNT) return ToText(Prefs().GetInt(cloudKey));

  const MirroredKey* key = FindBy(kMirroredKeys, &MirroredKey::cloud, cloudKey);
  if (!key) return Prefs().GetString(cloudKey);
  if (key->form != Form::Integer) return Prefs().GetString(key->stored);
  // A key never stored is reported by its fallback: Const::SHOW_AD reads as 1, the gem count as 0.
  return ToText(Prefs().GetInt(key->stored, ParseInt(key->fallback).value()));
}

// Gives the text to restore for one key. A unit level of "0" becomes "0_0_0_0_0_0_0_0", while an
// Integer "0" is taken as the number it is.
std::string RestoredText(const CloudValues& download, const MirroredKey& key) {
  const auto found = download.find(std::string(key.cloud));
  // Blank texts are sent as "0".
  const bool blank =
      found == download.end() || found->second.empty() || (key.form != Form::Integer && found->second == "0");
  return blank ? std::string(key.fallback) : found->second;
}

/// Nothing if the text is not of that form.
std::optional<Store::Value> Parse(const std::string& text, Form form) {
  if (form == Form::Integer) return ParseInt(text);
  // Text that does not parse becomes a null Json, which is not structured either, so only objects
  // and arrays pass.
  if (form == Form::Json && !ParseJson(text).value_or(Json()).is_structured()) return std::nullopt;
  return text;
}

/// Plans to store a progress record's entries, and the record without those it has no right to. False if it is garbage.
template <class Value>
bool PlanBlob(StoreChanges& changes, const char* blobKey, bool (*mayWrite)(std::string_view)) {
  // The record's own key must be planned already, or `at` throws; PlanRestore runs its table loop
  // first for this.
  std::optional<Store::Value>& text = changes.at(blobKey);
  // The record itself is to be removed, so it has no entries to plan.
  if (!text) return true;
  auto blob = ParseBlob<Value>(std::get<std::string>(*text));
  if (!blob) return false;
  std::erase_if(*blob, [&](const auto& entry) { return !mayWrite(entry.first); });
  // Written back after the filtering, so that the refused entries do not linger in the stored
  // record.
  text = BlobText(*blob);
  for (const auto& [key, value] : *blob) changes[key] = value;
  return true;
}

}  // namespace

CloudValues LocalValues(const std::vector<std::string>& cloudKeys) {
  CloudValues values;
  for (const std::string& key : cloudKeys) values[key] = LocalValue(key);
  return values;
}

std::vector<std::string> DownloadKeys() {
  std::vector<std::string> keys;
  for (const MirroredKey& key : kMirroredKeys) keys.emplace_back(key.cloud);
  return keys;
}

std::optional<StoreChanges> PlanRestore(const CloudValues& download) {
  StoreChanges changes;
  for (const MirroredKey& key : kMirroredKeys) {
    const std::string text = RestoredText(download, key);
    // Indexing creates the entry without a value, so an empty text leaves a planned removal.
    std::optional<Store::Value>& value = changes[std::string(key.stored)];
    // The assignment inside the test is meant: it stores the parsed value and checks that there is
    // one.
    if (!text.empty() && !(value = Parse(text, key.form))) return std::nullopt;
  }
  if (!PlanBlob<int>(changes, Sync::DATA, IsSyncedInteger)) return std::nullopt;
  if (!PlanBlob<std::string>(changes, Sync::TIMEDATA, IsSyncedText)) return std::nullopt;

  // The rate is not in the table and is derived from the pack: 2 if its restored value is 1,
  // otherwise 1.
  changes[Const::GOLD_EARN_RATE] = changes[kLimitedPackKey] == Store::Value(1) ? kLimitedPackGoldRate : 1;
  // When the achievements are removed, this key goes with them.
  if (!changes[Const::ACHIEVEMENT]) changes["UpdateMisson"] = std::nullopt;
  return changes;
}

void Apply(const StoreChanges& changes) {
  for (const auto& [key, value] : changes) {
    if (!value) {
      Prefs().DeleteKey(key);
    } else if (const int* number = std::get_if<int>(&*value)) {
      Prefs().SetInt(key, *number);
    } else {
      Prefs().SetString(key, std::get<std::string>(*value));
    }
  }
}

}  // namespace sf
