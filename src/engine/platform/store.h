#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <variant>

#include "engine/core/engine.h"

namespace sf {

class StoreFile;

/// The store cannot be opened or written. The message is meant for the player.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The player's saved keys, in the device's home folder. All writes of one frame reach the disk together at its end.
/// A key holds one type; asked for as another, it gives the fallback.
class Store final : public System {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Opens the store of the running engine's home folder.
  Store();
  ~Store() override;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();
  const Values& All() const { return values_; }

 private:
  void Set(std::string_view key, Value value);
  void EndFrame() override;

  Values values_;
  std::set<std::string> changed_;  // in this frame
  std::unique_ptr<StoreFile> file_;
};

inline Store& Prefs() { return Service<Store>(); }

}  // namespace sf
