/*
 * Searches the catalogue by id; the pointer it returns lasts only as long as that list stays
 * unchanged.
 */
#include "services/store_service.h"

#include <algorithm>

namespace sf {

const Product* StoreService::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(Products(), id, &Product::id);
  return found == Products().end() ? nullptr : &*found;
}

}  // namespace sf
