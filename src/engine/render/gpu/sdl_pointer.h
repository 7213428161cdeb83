#pragma once

#include <memory>

namespace sf {

template <auto Free>
struct SdlDeleter {
  void operator()(auto* object) const { Free(object); }
};

/// Owns something that SDL made: `SdlPointer<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;

}  // namespace sf
