#pragma once

#include <string>
#include <vector>

#include "foundation/types/enum_names.h"

namespace sf {

enum class ValueTypeEnum { INT, STRING, FLOAT };

template <>
inline constexpr auto kEnumNames<ValueTypeEnum> = std::to_array<std::string_view>({"INT", "STRING", "FLOAT"});

/// A stored value as text, with the name of its type.
struct SaveDataObject {
  std::string Key;
  std::string Value;
  std::string ValueType;
};

/// A layer over the store that records every value passing through it, and can save the records as one JSON text: the
/// raw material for an online copy of the store. `Service<PrefsOnline>()`. The cloud save does not go through it.
class PrefsOnline {
 public:
  static constexpr char SAVEKEY_PrefsOnline[] = "SAVEKEY_PrefsOnline";

  static bool HasKey(const std::string& key);
  int GetInt(const std::string& key, int fallback = 0);
  void SetInt(const std::string& key, int value);
  float GetFloat(const std::string& key, float fallback = 0);
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, std::string_view fallback = {});
  void SetString(const std::string& key, const std::string& value);
  bool GetBool(const std::string& key, bool fallback = false) { return GetInt(key, fallback) == 1; }
  void SetBool(const std::string& key, bool value);

  /// Adds the saved records of keys that have none yet.
  void Init();
  /// Saves the records in the store. Nothing leaves the device.
  void UploadData() const;

 private:
  void Record(const std::string& key, std::string value, ValueTypeEnum type);

  /// In the order in which their keys were first seen.
  std::vector<SaveDataObject> dataTemp_;
};

}  // namespace sf
