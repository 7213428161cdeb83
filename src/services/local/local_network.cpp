/*
 * Holds delayed answers by due time and runs them as frames begin.
 */
#include "services/local/local_network.h"

#include "engine/platform/device.h"

namespace sf {

std::string LocalNetwork::Outage(ServiceKind service) const {
  if (!Service<Device>().online) return "The device is offline";
  return failing.contains(service) ? "The service is unavailable" : "";
}

void LocalNetwork::Later(Action action, float seconds) {
  // At least one step ahead, even for a delay of 0.
  pending_.emplace(Time::RealNow() + std::max(seconds, Time::kStep), std::move(action));
}

void LocalNetwork::BeginFrame() {
  while (!pending_.empty() && pending_.begin()->first <= Time::RealNow() + Time::kTolerance) {
    // Taken out before it runs, so the action may itself call Later.
    pending_.extract(pending_.begin()).mapped()();
  }
}

}  // namespace sf
