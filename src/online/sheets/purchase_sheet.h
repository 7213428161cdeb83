#pragma once

#include "online/sheets/service_sheet.h"
#include "services/store_service.h"

namespace sf {

/// Asks the player to confirm a purchase, and says that it costs nothing.
class PurchaseSheet : public ServiceSheet<bool> {
 public:
  PurchaseSheet(const Product& product, std::function<void(bool bought)> done);
};

}  // namespace sf
