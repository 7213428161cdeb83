#pragma once

#include <list>

#include "engine/core/handle.h"

namespace sf {

/// Calls its listeners in the order they connected. Listeners may connect, disconnect and end during a raise; one that
/// connects then hears the next raise.
template <class... Args>
class Signal {
 public:
  /// `listener` is a callable or a method of `owner`, taking the arguments or none. The connection ends with `owner`.
  template <std::derived_from<Object> Owner, class Listener>
  void Connect(Owner* owner, Listener listener) {
    DropBroken();
    connections_.push_back({Tie(owner), [owner, listener = std::move(listener)](const Args&... args) mutable {
                              CallFor(owner, listener, args...);
                            }});
  }

  void Disconnect(const Object* owner) {
    for (Connection& connection : connections_) {
      if (connection.tie.IsTo(owner)) connection.tie.Break();
    }
  }

  void DisconnectAll() {
    for (Connection& connection : connections_) connection.tie.Break();
  }

  bool HasListeners() const {
    for (const Connection& connection : connections_) {
      if (connection.tie.Holds()) return true;
    }
    return false;
  }

  void operator()(Args... args) {
    ++raises_;
    auto connection = connections_.begin();
    for (size_t left = connections_.size(); left > 0; --left, ++connection) {
      if (connection->tie.Holds()) connection->call(args...);
    }
    --raises_;
    DropBroken();
  }

 private:
  struct Connection {
    Tie tie;
    std::function<void(const Args&...)> call;
  };

  void DropBroken() {
    if (raises_ == 0) connections_.remove_if([](const Connection& connection) { return connection.tie.IsBroken(); });
  }

  std::list<Connection> connections_;
  int raises_ = 0;
};

}  // namespace sf
