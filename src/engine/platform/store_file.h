#pragma once

#include <cstdio>
#include <set>

#include "engine/platform/database.h"
#include "engine/platform/store.h"

namespace sf {

/// The store on the disk: `save.db`, its spare copy, and the lock that keeps a second running game out. Every failure
/// throws a StoreError.
class StoreFile {
 public:
  /// Fills `values` from the file or, if that is damaged or gone, from the spare.
  StoreFile(std::filesystem::path folder, Store::Values& values);

  /// Writes these keys together. One that `values` lacks is deleted.
  void Save(const std::set<std::string>& keys, const Store::Values& values);

 private:
  void Lock();
  Store::Values Open();
  [[noreturn]] void Fail(std::string_view verb, std::string_view reason) const;

  std::filesystem::path folder_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_{nullptr, std::fclose};
  std::optional<Database> database_;
};

}  // namespace sf
