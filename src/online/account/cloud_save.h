#pragma once

#include <optional>

#include "engine/platform/store.h"
#include "foundation/hooks.h"

namespace sf {

/// What the device's profile holds for these cloud keys.
CloudValues LocalValues(const std::vector<std::string>& cloudKeys);

/// The keys that a download asks for.
std::vector<std::string> DownloadKeys();

/// Changes to the store. No value removes the key.
using StoreChanges = std::map<std::string, std::optional<Store::Value>>;

/// What the store must become to hold a downloaded save. Nothing if any of the download is unusable.
std::optional<StoreChanges> PlanRestore(const CloudValues& download);
void Apply(const StoreChanges& changes);

}  // namespace sf
