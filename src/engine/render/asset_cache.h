#pragma once

#include <map>
#include <memory>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace sf {

/// The assets of one kind, each read once per launch: `Service<AssetCache<T>>()`. T has a `kKind` for messages and a
/// `static T Load(name)` that throws a FileError.
template <class T>
class AssetCache {
 public:
  /// Null, and reported as missing, if it is absent or malformed.
  T* Find(std::string_view name) {
    if (const auto known = assets_.find(name); known != assets_.end()) return known->second;
    try {
      return Keep(std::string(name), T::Load(std::string(name)));
    } catch (const FileError& error) {
      ReportMissing(T::kKind, fmt::format("{} ({})", name, error.what()));
      return assets_[std::string(name)] = nullptr;
    }
  }

  /// Only what is in memory already.
  T* Peek(std::string_view name) const {
    const auto known = assets_.find(name);
    return known != assets_.end() ? known->second : nullptr;
  }

  /// An asset that had the name before stays valid for those who hold it.
  T* Keep(std::string name, T asset) {
    return assets_[std::move(name)] = owned_.emplace_back(std::make_unique<T>(std::move(asset))).get();
  }

 private:
  std::map<std::string, T*, std::less<>> assets_;
  std::vector<std::unique_ptr<T>> owned_;
};

}  // namespace sf
