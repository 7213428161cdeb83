/*
 * Multiplies the resident page count from Linux's statm by the page size; an unreadable file gives
 * 0.
 */
#include "engine/platform/counters.h"

#include <unistd.h>

#include <fstream>

namespace sf {

size_t ResidentBytes() {
  size_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace sf
