#pragma once

#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/engine.h"
#include "services/reply.h"

namespace sf {

enum class ServiceKind { Social, Backend, Analytics, Adverts, Store };

/// Thrown inside a stand-in to answer a request with an error.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The line between the game and the stand-ins: it makes their answers come late, and lets them break down.
class LocalNetwork final : public System {
 public:
  static constexpr float kLatency = 0.05f;

  /// These refuse every request, as all do while the Device is offline.
  std::set<ServiceKind> failing;
  /// How many requests each service has been sent, whether it could answer them or not.
  std::map<ServiceKind, int> requests;

  /// Why the service cannot be reached; empty if it can.
  std::string Outage(ServiceKind service) const;
  /// Runs `action` after so many real seconds, and never in this frame.
  void Later(Action action, float seconds = kLatency);

  /// Does `work` now, and answers later with what it gives or throws. An outage at either moment is an error.
  template <class T, class Work>
  void Request(ServiceKind service, OnReply<T> done, Work work) {
    ++requests[service];
    Reply<T> reply{.error = Outage(service)};
    try {
      if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
        if (reply.Ok()) work();
      } else {
        if (reply.Ok()) reply.value = work();
      }
    } catch (const std::runtime_error& error) {
      reply.error = error.what();
    }
    if (!done) return;
    Later([this, service, done = std::move(done), reply = std::move(reply)] {
      const std::string outage = Outage(service);
      done(outage.empty() ? reply : Reply<T>{.error = outage});
    });
  }

 private:
  void BeginFrame() override;

  /// By the real time at which they are due; equals stay in order.
  std::multimap<double, Action> pending_;
};

inline LocalNetwork& Network() { return Service<LocalNetwork>(); }

}  // namespace sf
