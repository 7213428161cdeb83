#pragma once

#include <future>
#include <map>
#include <memory>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace sf {

/// The assets of one kind, each read once per launch: `Service<AssetCache<T>>()`. T has a `kKind` for messages and a
/// `static T Load(name)` that throws a FileError.
///
/// An asset that it hands out is never freed or changed while the engine runs, even once Keep puts another under its
/// name. The caches of drawing (the raster cache, kept regions, the pose shelf) know assets by their address and rely
/// on that: a cache that freed assets, or read one anew in place, would have them show another's pictures or poses.
template <class T>
class AssetCache {
 public:
  /// Null, and reported as missing, if it is absent or malformed. One that is being read ahead is waited for.
  T* Find(std::string_view name) {
    if (const auto known = assets_.find(name); known != assets_.end()) return known->second;
    const auto ahead = ahead_.find(name);
    try {
      if (ahead == ahead_.end()) return Keep(std::string(name), T::Load(std::string(name)));
      std::future<T> reading = std::move(ahead->second);
      ahead_.erase(ahead);
      return Keep(std::string(name), reading.get());
    } catch (const FileError& error) {
      ReportMissing(T::kKind, fmt::format("{} ({})", name, error.what()));
      return assets_[std::string(name)] = nullptr;
    }
  }

  /// Starts reading an asset on another thread, for a scene that will want it soon and should not wait for it then.
  /// T::Load must then touch nothing but its files.
  void ReadAhead(std::string_view name) {
    if (assets_.contains(name) || ahead_.contains(name)) return;
    ahead_.emplace(name, std::async(std::launch::async, [name = std::string(name)] { return T::Load(name); }));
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
  std::map<std::string, std::future<T>, std::less<>> ahead_;
  std::vector<std::unique_ptr<T>> owned_;
};

}  // namespace sf
