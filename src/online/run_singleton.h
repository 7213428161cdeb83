#pragma once

#include "engine/core/engine.h"

namespace sf {

/// A manager that is made when it is first asked for, and lasts for the whole run: through scene loads, and through
/// the reload of the game's data after a download or a wipe.
template <class T>
class RunSingleton : public Singleton<T> {
 public:
  static T* Instance() {
    T* existing = Singleton<T>::Instance();
    return existing ? existing : Persistent().Add<T>();
  }

 protected:
  explicit RunSingleton(std::string name) : Singleton<T>(std::move(name)) {}
};

}  // namespace sf
