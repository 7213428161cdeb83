/*
 * Passes typed values to and from the store and keeps a text copy of each in one list, with one
 * record per key. Reads are recorded as well as writes, so a key enters the list the first time it
 * is touched through a getter or setter. UploadData turns the list into one JSON text in the
 * store, and Init merges that text back in without replacing records already made.
 */
#include "online/account/prefs_online.h"

#include <fmt/ranges.h>

#include "engine/core/format.h"
#include "foundation/storage/stored_json.h"
#include "foundation/util/lists.h"

namespace sf {

bool PrefsOnline::HasKey(const std::string& key) { return Prefs().HasKey(key); }

int PrefsOnline::GetInt(const std::string& key, int fallback) {
  // If the key is missing, the fallback is what gets recorded: a read with fallback 5 leaves a
  // record of "5", though the store still has no such key.
  const int value = Prefs().GetInt(key, fallback);
  Record(key, ToText(value), ValueTypeEnum::INT);
  return value;
}

void PrefsOnline::SetInt(const std::string& key, int value) {
  Record(key, ToText(value), ValueTypeEnum::INT);
  Prefs().SetInt(key, value);
}

float PrefsOnline::GetFloat(const std::string& key, float fallback) {
  const float value = Prefs().GetFloat(key, fallback);
  Record(key, ToText(value), ValueTypeEnum::FLOAT);
  return value;
}

void PrefsOnline::SetFloat(const std::string& key, float value) {
  Record(key, ToText(value), ValueTypeEnum::FLOAT);
  Prefs().SetFloat(key, value);
}

std::string PrefsOnline::GetString(const std::string& key, std::string_view fallback) {
  std::string value = Prefs().GetString(key, fallback);
  Record(key, value, ValueTypeEnum::STRING);
  return value;
}

void PrefsOnline::SetString(const std::string& key, const std::string& value) {
  Record(key, value, ValueTypeEnum::STRING);
  Prefs().SetString(key, value);
}

void PrefsOnline::SetBool(const std::string& key, bool value) {
  Record(key, value ? "True" : "False", ValueTypeEnum::INT);
  // A bool is stored as 1 or 0, and GetBool compares the stored number with 1.
  Prefs().SetInt(key, value);
}

void PrefsOnline::Init() {
  const auto saved = ReadStoredJson(SAVEKEY_PrefsOnline, [](const Json& mirror) {
    return JsonList(mirror.at("Datas"), [](const Json& record) {
      return SaveDataObject{record.at("Key"), record.at("Value"), record.at("ValueType")};
    });
  });
  // If no list could be read, this goes on with an empty one.
  for (const SaveDataObject& record : saved.value_or(std::vector<SaveDataObject>())) {
    // The mirror must not contain itself, or each save would wrap the previous one and the text
    // would keep growing.
    if (record.Key == SAVEKEY_PrefsOnline) {
      Log::Error("The mirror holds a broken record of itself");
    } else if (FindBy(dataTemp_, &SaveDataObject::Key, record.Key)) {
      Log::Error("The mirror has a record of \"{}\" already", record.Key);
    } else {
      dataTemp_.push_back(record);
    }
  }
}

void PrefsOnline::UploadData() const {
  Json records = Json::array();
  std::vector<std::string> keys;
  for (const auto& [key, value, type] : dataTemp_) {
    if (key == SAVEKEY_PrefsOnline) continue;
    records.push_back({{"Key", key}, {"Value", value}, {"ValueType", type}});
    keys.push_back(key);
  }
  Log::Info("Mirroring {} keys: {}", keys.size(), fmt::join(keys, ", "));
  StoreJson(SAVEKEY_PrefsOnline, {{"Datas", records}});
}

void PrefsOnline::Record(const std::string& key, std::string value, ValueTypeEnum type) {
  // The pointer is used at once and not kept, because adding a record can move the whole list in
  // memory.
  SaveDataObject* record = FindBy(dataTemp_, &SaveDataObject::Key, key);
  if (!record) record = &dataTemp_.emplace_back();
  *record = {key, std::move(value), std::string(NameOf(type))};
}

}  // namespace sf
