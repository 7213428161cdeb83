/*
 * Answers reads from memory and sends only changed keys to the disk. Setters and deletions alter
 * values_ at once and note the key in changed_, which EndFrame hands to the StoreFile. Without a
 * home folder there is no file, and the values end with this object.
 */
#include "engine/platform/store.h"

#include "engine/platform/store_file.h"

namespace sf {
namespace {

template <class T>
T Get(const Store::Values& values, std::string_view key, T fallback) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

Store::Store() {
  const std::filesystem::path& folder = Engine::Current().Config().homeFolder;
  if (!folder.empty()) file_ = std::make_unique<StoreFile>(folder, values_);
}

// Defined here because destroying file_ needs the full StoreFile type.
Store::~Store() = default;

int Store::GetInt(std::string_view key, int fallback) const { return Get(values_, key, fallback); }
float Store::GetFloat(std::string_view key, float fallback) const { return Get(values_, key, fallback); }
std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  return Get(values_, key, std::string(fallback));
}

void Store::SetInt(std::string_view key, int value) { Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set(key, value); }
void Store::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Store::Set(std::string_view key, Value value) {
  // A new entry starts as the int 0, so isNew is needed to have a first 0 saved too.
  const auto [entry, isNew] = values_.try_emplace(std::string(key));
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  changed_.insert(entry->first);
}

void Store::DeleteKey(std::string_view key) {
  const std::string name(key);
  if (values_.erase(name)) changed_.insert(name);
}

void Store::DeleteAll() {
  // Noted before the clear, since Save deletes the noted keys that it no longer finds in values_.
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

void Store::EndFrame() {
  // If Save throws, changed_ keeps its keys.
  if (file_ && !changed_.empty()) file_->Save(changed_, values_);
  changed_.clear();
}

}  // namespace sf
