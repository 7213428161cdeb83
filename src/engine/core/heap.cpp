#include "engine/core/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sf::heap {

#if defined(__GLIBC__)
void KeepBigBuffersApart() {
  constexpr int kBigBuffer = 1 << 20;
  // Setting the threshold also stops the library from raising it each time that such a buffer is freed.
  mallopt(M_MMAP_THRESHOLD, kBigBuffer);
}

void GiveBackFreeMemory() { malloc_trim(0); }
#else
void KeepBigBuffersApart() {}
void GiveBackFreeMemory() {}
#endif

}  // namespace sf::heap
